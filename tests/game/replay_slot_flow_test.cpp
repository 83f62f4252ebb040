// A play kept as a replay and played back from the replay list, all through
// the game's menus: stage 1 until the game-over menu, back to the title,
// the recording saved into slot 3, then slot 3 chosen and played to its end.
#include "platform/base/fs_write.h"
#include "play/game_status.h"
#include "play/pause_menu.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "tests/game/game_flow_fixture.h"
#include "tests/support/full_disk.h"
#include "tests/support/read_only_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace GamePasses;

namespace {

constexpr int64_t kLongestPlay = 60 * 60 * 20;

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ReplaySlotFlowTest : public GameFlowTest {
protected:
    bool On(int32_t screen) const
    {
        return gGame.sceneState == SceneState::FrontEnd && gFrontEnd.screen == screen;
    }

    // The cursor of a two-row question brought onto the first row.
    void AnswerYes(int32_t* cursor)
    {
        if (*cursor != 0)
            Tap("UP");
        ASSERT_EQ(*cursor, 0);
        Tap("Z");
    }

    // The play goes on until the game over; back to the title, its replay
    // is kept into slot 3 twice, and the slots are left.
    void KeepInSlotThreeTwiceAfterTheGameOver()
    {
        PlayUntilLeft(kLongestPlay, nullptr, [] { return gPauseMenu.gameOver != 0; });
        ASSERT_EQ(gPauseMenu.gameOver, 1);
        Wait(kMenuLockPasses);
        Tap("Z");
        Wait(kMenuLockPasses);
        AnswerYes(&gPauseMenu.cursor);
        ASSERT_TRUE(On(FrontEndScreenSaveReplayQuestion));
        Wait(kMenuLockPasses);
        AnswerYes(&gFrontEnd.cursor);
        ASSERT_TRUE(On(FrontEndScreenReplaySave));
        for (int32_t i = 0; i < 2; ++i) {
            Wait(kMenuLockPasses);
            Tap("DOWN");
        }
        Tap("Z");
        Wait(kMenuLockPasses);
        Tap("Z");  // again
        Wait(kMenuLockPasses);
        Tap("X");
        ASSERT_TRUE(On(FrontEndScreenStageSelect));
    }
};

std::vector<std::string> Lines(const std::string& text)
{
    std::istringstream lines(text);
    std::vector<std::string> each;
    for (std::string line; std::getline(lines, line);)
        each.push_back(line);
    return each;
}

}  // namespace

TEST_F(ReplaySlotFlowTest, AGameOverKeptInSlotThreePlaysBackToTheSameStates)
{
    ReachTitle();
    StartFromTitle(0, 0);
    ASSERT_FALSE(HasFatalFailure());

    // The player stands still until the last life is lost.
    std::vector<uint64_t> recorded;
    PlayUntilLeft(kLongestPlay, &recorded, [] { return gPauseMenu.gameOver != 0; });
    ASSERT_EQ(gPauseMenu.gameOver, 1) << "no game over within " << kLongestPlay << " passes"
        << " (lives " << gGameStatus.lives << ")";
    ASSERT_GT(recorded.size(), 600u);

    // The game-over menu: "title", then "yes".
    Wait(kMenuLockPasses);
    ASSERT_EQ(gPauseMenu.cursor, 0);
    Tap("Z");
    Wait(kMenuLockPasses);
    AnswerYes(&gPauseMenu.cursor);
    ASSERT_TRUE(On(FrontEndScreenSaveReplayQuestion));
    const std::string recording = FileBytes("SAVEDATA/Replay.svd");
    ASSERT_GT(recording.size(), 16u);

    // Keep it: the save list, slot 3.
    Wait(kMenuLockPasses);
    AnswerYes(&gFrontEnd.cursor);
    ASSERT_TRUE(On(FrontEndScreenReplaySave));
    Wait(kMenuLockPasses);
    Tap("DOWN");
    Wait(kMenuLockPasses);
    Tap("DOWN");
    ASSERT_EQ(gFrontEnd.cursor, 2);
    Tap("Z");
    EXPECT_EQ(FileBytes("Replay/Replay3.rpy"), recording);
    EXPECT_FALSE(std::filesystem::exists("Replay/Replay1.rpy"));

    // Leaving the save list drops the recording; back to the title.
    Wait(kMenuLockPasses);
    Tap("X");
    ASSERT_TRUE(On(FrontEndScreenStageSelect));
    EXPECT_FALSE(std::filesystem::exists("SAVEDATA/Replay.svd"));
    BackToTitleFromAreaSelect();
    ASSERT_FALSE(HasFatalFailure());

    // The replay list, slot 3.
    for (int32_t i = 0; i < TitleMenuReplay; ++i) {
        Tap("DOWN");
        Wait(kMenuLockPasses);
    }
    ASSERT_EQ(gFrontEnd.cursor, TitleMenuReplay);
    Tap("Z");
    ASSERT_TRUE(PassUntil([this] { return On(FrontEndScreenReplaySelect); }, 80));
    EXPECT_NE(gFrontEnd.replaySlotLines[2].find("TEAM-A　LAP-1　STAGE1"), std::string::npos)
        << gFrontEnd.replaySlotLines[2];
    EXPECT_EQ(gFrontEnd.replaySlotLines[0], "--/--/--　--:--　------　-----　------");
    Wait(kMenuLockPasses);
    Tap("DOWN");
    Wait(kMenuLockPasses);
    Tap("DOWN");
    ASSERT_EQ(gFrontEnd.cursor, 2);
    Wait(kMenuLockPasses);
    Tap("Z");
    ASSERT_TRUE(PassUntil([] { return gGame.sceneState == SceneState::Play; }, 5))
        << "the playback did not start";
    ASSERT_EQ(gGameStatus.replaying, 1);

    std::vector<uint64_t> played;
    HoldKeys({});
    PlayUntilLeft(kLongestPlay, &played);
    ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd) << "the playback did not end";
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenTitle);
    EXPECT_EQ(gGameStatus.replaying, 0);
    ASSERT_EQ(played.size(), recorded.size());
    for (size_t f = 0; f < played.size(); ++f)
        ASSERT_EQ(played[f], recorded[f]) << "the playback left the recorded play at frame " << f;
}

// A full disk, through the menus: the disk fills as a play begins. Each
// file that cannot be written is said once, never every frame; the cut
// recording is not kept (slot 3 keeps its old replay, nothing is left
// beside it), and every other save file is whole.
TEST_F(ReplaySlotFlowTest, APlayOnAFullDiskSaysSoAndLeavesEveryOtherSaveFileWhole)
{
    ReachTitle();
    const std::vector<int32_t> oldCells = {1, 3, 0, 1, 42, 25, 6, 7, 8, 9, 100, 4, 1, -1};
    const std::string old(reinterpret_cast<const char*>(oldCells.data()), 4 * oldCells.size());
    dir->WriteFile("Replay/Replay3.rpy", old);
    StartFromTitle(0, 0);
    ASSERT_FALSE(HasFatalFailure());

    std::map<std::string, std::string> saved;
    for (const auto& entry : std::filesystem::directory_iterator("SAVEDATA"))
        if (entry.path().filename() != "Replay.svd")
            saved[entry.path().filename()] = FileBytes(entry.path());
    ASSERT_GE(saved.size(), 7u);

    FullDisk disk(0);
    ASSERT_NE(gInputState.replayFile, nullptr);
    std::fclose(gInputState.replayFile);  // what the play wrote so far is in
    gInputState.replayFile = disk.Stream("SAVEDATA/Replay.svd");
    ASSERT_NE(gInputState.replayFile, nullptr);
    testing::internal::CaptureStderr();

    KeepInSlotThreeTwiceAfterTheGameOver();
    ASSERT_FALSE(HasFatalFailure());
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(FileBytes("Replay/Replay3.rpy"), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("Replay"), std::filesystem::directory_iterator()), 1);
    // Every cell this play had to add was refused whole; none was rewritten.
    for (const auto& [name, bytes] : saved)
        EXPECT_EQ(FileBytes("SAVEDATA/" + name), bytes) << name;
    std::vector<std::string> each = Lines(said);
    EXPECT_EQ(std::count(each.begin(), each.end(),
                         "Velmoria could not write SAVEDATA/Replay.svd: No space left on device; "
                         "this play's replay is cut short and cannot be kept"),
              1)
        << said;
    EXPECT_EQ(std::count(each.begin(), each.end(),
                         "Velmoria could not write SAVEDATA/Replay.svd: No space left on device; this play's "
                         "recording was cut short, so the slot keeps what it held"),
              1)
        << said;
    std::sort(each.begin(), each.end());
    EXPECT_EQ(std::adjacent_find(each.begin(), each.end()), each.end()) << "a line said twice:\n" << said;
}

// A save folder that cannot be written (a read-only disk, no permission),
// empty as on a first start, through the menus: each save file is said
// once with the system's reason, never every frame, the play goes on, and
// keeping its replay is refused for that reason, slot 3 keeping its old
// replay.
TEST_F(ReplaySlotFlowTest, APlayInAReadOnlySaveFolderSaysWhyOncePerFile)
{
    const std::vector<std::string> saveFiles = {"SAVEDATA/Config.svd", "SAVEDATA/Flags.svd",    "SAVEDATA/Music.svd",
                                                "SAVEDATA/PadConfig.svd", "SAVEDATA/Replay.svd", "SAVEDATA/Score.svd",
                                                "SAVEDATA/Spells.svd", "SAVEDATA/SpellsSP.svd", "SAVEDATA/System.svd"};
    // Whatever an earlier test left failing is said anew, and this one's
    // failures are not left to the next.
    const auto sayAnew = [&saveFiles] {
        for (const std::string& file : saveFiles)
            FsWriteWentThrough(file);
        FsWriteWentThrough("Replay/Replay3.rpy");
    };
    sayAnew();
    const std::string old(56, '\x01');
    dir->WriteFile("Replay/Replay3.rpy", old);
    testing::internal::CaptureStderr();
    {
        ReadOnlyFolder readOnly(dir->Path(), "SAVEDATA");
        ReachTitle();
        StartFromTitle(0, 0);
        KeepInSlotThreeTwiceAfterTheGameOver();
    }
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(HasFatalFailure()) << said;

    std::vector<std::string> expected;
    for (const std::string& file : saveFiles)
        expected.push_back("Velmoria could not write " + file + ": Permission denied");
    expected.push_back("Velmoria could not write SAVEDATA/Replay.svd: Permission denied; this play's recording was "
                       "cut short, so the slot keeps what it held");
    std::vector<std::string> each = Lines(said);
    std::sort(each.begin(), each.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(each, expected) << said;
    EXPECT_TRUE(std::filesystem::is_empty("SAVEDATA"));
    EXPECT_EQ(FileBytes("Replay/Replay3.rpy"), old);
    sayAnew();
}
