// Both endings through the game executable, driven from the title by the
// scripted keyboard as a player would go: with the final area opened by the
// clears of the earlier areas, team 0 plays stage 15 and team 1 stage 16 to
// the clear, through the ending dialogue and the staff roll, keeps the
// replay and leaves through QUIT; the results, the heard music and the
// unlocks are then read back through the game's own code. The kept replay,
// played back fast-forwarded from the replay list, is the play again frame
// by frame, ends on the list again and writes nothing.
#include "tests/frontend/front_end_fixture.h"
#include "tests/play/ending_run_game.h"

#include "play/player.h"
#include "play/spell_cards.h"
#include "services/front_end.h"
#include "services/replay_header.h"
#include "services/save_file.h"
#include "services/sound_manager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct Ending {
    const char* name;
    int32_t team;
    int32_t stage;
    // Play passes that cover the play, the ending and the staff roll with
    // Shot and Skip held whatever the seed (every card may run out its time;
    // a pass in the menus waiting for them costs little): the menus are
    // pressed after them.
    int32_t playPasses;
};

// The test's name in CTest's list.
void PrintTo(const Ending& e, std::ostream* os)
{
    *os << e.name;
}

constexpr Ending kEndings[] = {
    {"Team0Stage15", 0, 15, 150000},
    {"Team1Stage16", 1, 16, 150000},
};

// What the clears of areas 0 to 6 by both teams on LAP 1 left in the save
// files: their cleared flags, high scores, plays and play time, and the
// music heard up to the final area's theme (track 22).
constexpr int32_t kEarlierStages = 14;
constexpr int32_t kEarlierPlayFrames = 14 * 30000;
constexpr int32_t kFinalAreaTheme = 22;
constexpr int32_t kEndingTrack = 25;
constexpr int32_t kStaffRollTrack = 26;

// The title and the menus, pass by pass: the title is up after the logo at
// pass 211; GAME START waits 65 passes; each decide locks the next 14.
constexpr int32_t kPlayKeysFrom = 400;
constexpr int32_t kReplayKeysFrom = 290;
constexpr int32_t kFastForwardRounds = 4;
constexpr int32_t kRunTimeoutSeconds = 300;

void PrepareEarlierClears()
{
    // As the Load scene does before any play writes a cell.
    for (const char* file : {kFlagsFile, kScoreFile, kSystemFile, kMusicFile})
        gSaveFile.CreateIfMissing(file);
    for (int32_t cell = 0; cell < kEarlierStages; ++cell) {
        gSaveFile.WriteInt(kFlagsFile, cell, 1);
        gSaveFile.WriteInt64(kScoreFile, cell, 100000000LL * (cell + 1));
    }
    gSaveFile.WriteInt(kSystemFile, 0, kEarlierStages);
    gSaveFile.WriteInt(kSystemFile, 1, kEarlierPlayFrames);
    for (int32_t track = 0; track < kFinalAreaTheme; ++track)
        gSaveFile.WriteInt(kMusicFile, track, 1);
}

// GAME START, the team, Up to the highest open area (the final one), LAP 1;
// Shot and Skip held through the play, the ending dialogue and the staff
// roll; then "yes" to keeping the replay, slot 1, back out to the title and
// QUIT.
std::string PlayToTheEndingScript(const Ending& e)
{
    std::ostringstream s;
    s << "0\n230 Z\n232\n";
    if (e.team == 1)
        s << "305 RIGHT\n307\n";
    s << "320 Z\n322\n345 UP\n347\n365 Z\n367\n390 Z\n392\n";
    s << kPlayKeysFrom << " Z LCTRL\n";
    const int32_t m = kPlayKeysFrom + e.playPasses;
    s << m << "\n"
      << m + 20 << " Z\n" << m + 22 << "\n"     // keep the replay
      << m + 40 << " Z\n" << m + 42 << "\n"     // in slot 1
      << m + 60 << " X\n" << m + 62 << "\n"     // to the area select
      << m + 80 << " X\n" << m + 82 << "\n"     // the team select
      << m + 100 << " X\n" << m + 102 << "\n"   // the title
      << m + 200 << " UP\n" << m + 202 << "\n"  // QUIT
      << m + 220 << " Z\n" << m + 222 << "\n";
    return s.str();
}

// REPLAY, slot 1, Skip held to fast-forward the playback; from the replay
// list it returns to, back to the title and QUIT. Only the replay list that
// the playback's clear opens leaves the title's cursor on REPLAY, four moves
// from QUIT: a playback that ends any other way never quits.
std::string PlayBackScript(const Ending& e)
{
    std::ostringstream s;
    s << "0\n230 DOWN\n232\n240 DOWN\n242\n250 DOWN\n252\n270 Z\n272\n";
    s << kReplayKeysFrom << " Z LCTRL\n" << kReplayKeysFrom + 2 << " LCTRL\n";
    const int32_t m = kReplayKeysFrom + e.playPasses / kFastForwardRounds + 300;
    s << m << "\n" << m + 20 << " X\n" << m + 22 << "\n";
    for (int32_t i = 0; i < 4; ++i)
        s << m + 40 + 10 * i << " DOWN\n" << m + 42 + 10 * i << "\n";
    s << m + 100 << " Z\n" << m + 102 << "\n";
    return s.str();
}

void ExpectCleanExit(const GameRunResult& run, const char* what)
{
    EXPECT_TRUE(run.exited) << what << ": the game did not leave through QUIT in time\n" << run.stderrText;
    EXPECT_EQ(run.status, 0) << what << "\n" << run.stderrText;
    for (const char* error : {"シーケンスエラー", "ハンドルエラー", "file not found"})
        EXPECT_EQ(run.stderrText.find(error), std::string::npos) << what << " reported " << error;
}

std::vector<std::string> ReadLines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

ReplayHeader ReadReplayHeader(const char* path)
{
    ReplayHeader h;
    h.team = gSaveFile.ReadInt(path, 0);
    h.stage = gSaveFile.ReadInt(path, 1);
    h.lap = gSaveFile.ReadInt(path, 2);
    h.mode = gSaveFile.ReadInt(path, 3);
    return h;
}

// The stage's LAP 1 cards, each attempted once at least in the run.
void ExpectCardsAttempted(int32_t stage)
{
    for (int32_t k = 0; k < kRegularSpellCardCount; ++k) {
        const SpellCard* card = SpellCardAt(k);
        if (card && card->stage == stage && card->lap == SpellCardLap1) {
            EXPECT_GE(gSaveFile.ReadInt(kSpellsFile, 2 * k), 1) << "card " << k << " not attempted";
        }
    }
}

// The results that the clear wrote, and what the ending marked heard.
void ExpectResultsOfTheClear(const Ending& e)
{
    const int32_t cell = e.stage - 1;
    EXPECT_EQ(gSaveFile.ReadInt(kFlagsFile, cell), 1) << "the clear's flag";
    EXPECT_EQ(gSaveFile.ReadInt(kFlagsFile, e.stage + 17), 0) << "LAP 2 was not played";
    const int32_t otherTeamsStage = e.team == 0 ? e.stage + 1 : e.stage - 1;
    EXPECT_EQ(gSaveFile.ReadInt(kFlagsFile, otherTeamsStage - 1), 0) << "the other team's final area";
    EXPECT_GT(gSaveFile.ReadInt64(kScoreFile, cell), 0) << "the run's score is the stage's high score";
    for (int32_t c = 0; c < kEarlierStages; ++c)
        EXPECT_EQ(gSaveFile.ReadInt64(kScoreFile, c), 100000000LL * (c + 1)) << "Score cell " << c;
    EXPECT_EQ(gSaveFile.ReadInt(kSystemFile, 0), kEarlierStages + 1) << "plays started";
    EXPECT_GT(gSaveFile.ReadInt(kSystemFile, 1), kEarlierPlayFrames) << "play time";
    for (int32_t track : {kFinalAreaTheme, kEndingTrack, kStaffRollTrack})
        EXPECT_EQ(gSaveFile.ReadInt(kMusicFile, track), 1) << "Music cell " << track;
    ExpectCardsAttempted(e.stage);
}

void ExpectReplayKept(const Ending& e)
{
    EXPECT_EQ(gSaveFile.Exists("SAVEDATA\\Replay.svd"), -1) << "the recording is removed on the way out";
    ASSERT_EQ(gSaveFile.Exists(".\\Replay\\Replay1.rpy"), 0) << "the replay was kept in slot 1";
    const ReplayHeader h = ReadReplayHeader(".\\Replay\\Replay1.rpy");
    EXPECT_EQ(h.team, e.team);
    EXPECT_EQ(h.stage, e.stage);
    EXPECT_EQ(h.lap, 0);
    EXPECT_EQ(h.mode, 1);
}

// The playback is the play: the same digests after every play frame.
void ExpectSameFrames(const std::string& played, const std::string& playedBack)
{
    const std::vector<std::string> a = ReadLines(played), b = ReadLines(playedBack);
    ASSERT_GT(a.size(), 1000u) << "the play wrote no digests";
    const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    EXPECT_TRUE(left == a.end() && right == b.end())
        << "the playback leaves the play at frame " << left - a.begin() << " of " << a.size() << " ("
        << b.size() << " played back)";
}

class EndingRunTest : public FrontEndTest, public testing::WithParamInterface<Ending> {
protected:
    // The save files and the front end's texts of the run, in the
    // fixture's directory, for the front end to open its screens on.
    void TakeSaveFilesOf(const GameDataDir& data) const
    {
        for (const char* sub : {"SAVEDATA", "GameData/texts"}) {
            fs::create_directories(fs::path(dir->Path()) / sub);
            fs::copy(fs::path(data.Path()) / sub, fs::path(dir->Path()) / sub,
                     fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        }
    }

    void ChooseTitleEntry(int32_t entry)
    {
        gFrontEnd.screen = FrontEndScreenTitle;
        gFrontEnd.cursor = entry;
        Idle(20);
        Tap(InputAction::Shot);
    }

    // The LAP 2 row is reached from LAP 1 in the final area only once the
    // team has cleared it.
    bool LapTwoOpens(int32_t team)
    {
        gPlayer.SetTeam(team);
        gFrontEnd.screen = FrontEndScreenLapSelect;
        gFrontEnd.cursor = 7;
        gFrontEnd.subCursor = 0;
        Idle(20);
        Tap(InputAction::Up);
        return gFrontEnd.subCursor == 1;
    }
};

TEST_P(EndingRunTest, PlaysFromTheTitleThroughTheEndingAndItsReplayWritesNothing)
{
    const Ending& e = GetParam();
    GameDataDir data;
    ASSERT_TRUE(data.Built());
    {
        InDirectory in(data.Path());
        PrepareEarlierClears();
    }

    const GameRunResult run =
        RunGameHeadless(data.Path(), PlayToTheEndingScript(e), kRunTimeoutSeconds, "played.txt");
    ExpectCleanExit(run, "the play to the ending");
    {
        InDirectory in(data.Path());
        ExpectResultsOfTheClear(e);
        ExpectReplayKept(e);
    }

    const SaveSnapshot before = SnapshotSaveFiles(data.Path());
    const GameRunResult playback =
        RunGameHeadless(data.Path(), PlayBackScript(e), kRunTimeoutSeconds, "played-back.txt");
    ExpectCleanExit(playback, "the playback");
    ExpectSameFrames(data.Path() + "/played.txt", data.Path() + "/played-back.txt");
    const SaveSnapshot after = SnapshotSaveFiles(data.Path());
    for (const auto& [path, state] : after) {
        const auto was = before.find(path);
        EXPECT_TRUE(was != before.end() && was->second == state) << "the playback wrote " << path;
    }
    EXPECT_EQ(after.size(), before.size());

    // The music room lists the ending's two tracks; the gallery opens only
    // on OVERDRIVE captures in practice, which no ending gives; LAP 2 of
    // the final area opens for the team that cleared it.
    TakeSaveFilesOf(data);
    ChooseTitleEntry(TitleMenuMusicRoom);
    ASSERT_EQ(gFrontEnd.screen, FrontEndScreenMusicRoom);
    EXPECT_TRUE(gSoundManager.unlockedMusic.test(kEndingTrack + 1));
    EXPECT_TRUE(gSoundManager.unlockedMusic.test(kStaffRollTrack + 1));
    const std::string* rows = gFrontEnd.musicPath;
    const std::string* end = rows + gFrontEnd.musicLastRow + 1;
    EXPECT_NE(std::find(rows, end, "GameData/music/ending.ogg"), end);
    EXPECT_NE(std::find(rows, end, "GameData/music/staffroll.ogg"), end);

    ChooseTitleEntry(TitleMenuGallery);
    ASSERT_EQ(gFrontEnd.screen, FrontEndScreenGallery);
    EXPECT_EQ(gFrontEnd.galleryUnlocked, 0u);

    EXPECT_TRUE(LapTwoOpens(e.team));
    EXPECT_FALSE(LapTwoOpens(1 - e.team));
}

INSTANTIATE_TEST_SUITE_P(Endings, EndingRunTest, testing::ValuesIn(kEndings),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
