// The script steps every stage shares: waves, waits, the clear bonus and the
// end of a stage with its results.
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/save_file.h"
#include "services/sound_manager.h"
#include "platform/core/trace.h"
#include "stages/common/stage_movies.h"
#include "tests/stages/stage_fixture.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

using namespace StageScript;

// The stage clock each wave case starts at; the loop below runs until the clock leaves this value.
constexpr int32_t kWaveClock = 500;

class StageCommonTest : public StageTest {};

// A wave holds the clock for its length + 1 frames and spawns at t = 0,
// period, ... length; a jump at its end lands the next frame on J + 1.
TEST_F(StageCommonTest, WaveHoldsTheClockForItsLengthPlusOne)
{
    struct Case {
        int32_t length, period, jump;
        int32_t frames, spawns, nextClock;
    };
    // Worked: length 180, period 30 spawns at t = 0, 30, ..., 180, 7 times over 181 frames; length
    // 120, period 15 spawns 9 times. Length 60 with period 1000 spawns only at t = 0, and the jump
    // to 2999 plus the clock's advance gives 3000.
    const Case cases[] = {
        {180, 30, -1, 181, 7, kWaveClock + 1},
        {240, 30, -1, 241, 9, kWaveClock + 1},
        {120, 15, -1, 121, 9, kWaveClock + 1},
        {60, 1000, 2999, 61, 1, 3000},
        {0, 1, -1, 1, 1, kWaveClock + 1},
    };
    for (const Case& c : cases) {
        StageState s;
        s.stageClock = kWaveClock;
        int32_t frames = 0;
        int32_t spawns = 0;
        // The 1000-frame limit ends a case whose wave never releases the clock.
        while (s.stageClock == kWaveClock && frames < 1000) {
            ++frames;
            // RunWave returns true in the wave's last frame; only then may the case jump the
            // clock.
            if (RunWave(s, c.length, [&](int32_t t) { spawns += Every(t, c.period) ? 1 : 0; }) && c.jump >= 0)
                s.stageClock = c.jump;
            AdvanceStageClock(s);
        }
        EXPECT_EQ(frames, c.frames) << c.length;
        EXPECT_EQ(spawns, c.spawns) << c.length;
        EXPECT_EQ(s.stageClock, c.nextClock) << c.length;
        // Both the wave timer and the hold flag must be clear once the wave is over.
        EXPECT_EQ(s.waveTimer, 0);
        EXPECT_EQ(s.holdClock, 0);
    }
}

TEST_F(StageCommonTest, WaitsHoldWhileAnEnemyLivesOrTheBossStands)
{
    StageState s;
    gEnemyManager.Spawn(0, 0, "NOSHOT", 0, 0, 0, 0, 0, 0);
    // One living enemy makes WaitForEnemies hold the clock; once the enemies are cleared it lets
    // go.
    WaitForEnemies(s);
    EXPECT_EQ(s.holdClock, 1);
    gEnemyManager.Clear();
    WaitForEnemies(s);
    EXPECT_EQ(s.holdClock, 0);
    // The boss is not yet defeated here, so the clock holds until gBoss.defeated is set.
    WaitForBoss(s);
    EXPECT_EQ(s.holdClock, 1);
    gBoss.defeated = 1;
    WaitForBoss(s);
    EXPECT_EQ(s.holdClock, 0);
}

TEST_F(StageCommonTest, ClearBonusCountsLivesBeyondTheFirstAndBombs)
{
    struct Case {
        int32_t lives, bombs;
        int64_t bonus;
    };
    // Worked: 5 lives and 3 bombs give 4 * 10000000 + 3 * 1000000 = 43000000; a single life with
    // no bombs gives nothing.
    for (const Case c : {Case{1, 0, 0}, Case{5, 3, 43000000}, Case{3, 2, 22000000}, Case{2, 0, 10000000}}) {
        gEffectManager.Clear();
        gGameStatus.score = 1234;
        gGameStatus.lives = c.lives;
        gGameStatus.bombs = c.bombs;
        AwardClearBonus();
        EXPECT_EQ(gGameStatus.score, 1234 + c.bonus) << c.lives << " " << c.bombs;
        const std::vector<const Effect*> caption = EffectsOfKind("STAGECLEAR");
        ASSERT_EQ(caption.size(), 1u);
        // One caption per award, on layer 8, carrying the bomb count.
        EXPECT_EQ(caption[0]->layer, 8);
        EXPECT_EQ(caption[0]->param, c.bombs);
    }
}

// Reads the bytes as int32 cells in memory order; up to three trailing bytes that do not fill a
// cell are dropped.
std::vector<int32_t> Cells32(const std::string& bytes)
{
    std::vector<int32_t> cells(bytes.size() / 4);
    if (!cells.empty())
        std::memcpy(cells.data(), bytes.data(), 4 * cells.size());
    return cells;
}

// The end entry runs for 121 frames: the fade-out spawned in the first, one
// music-fade step in each, and in the 121st the results (outside playback),
// the replay stream closed and the front end on the screen that suits.
TEST_F(StageCommonTest, EndOfStageWritesTheResultsInItsLastFrame)
{
    struct Case {
        const char* name;
        uint8_t lapTwo, replaying;
        int64_t hiScore;
        int32_t cell;         // -1: nothing written
        bool writesScore;
        int32_t screen;
    };
    // Lap one writes to cell 0 and lap two to cell 18. A score equal to the high score still
    // counts as new, while one below 9000 does not.
    const Case cases[] = {
        {"LAP 1, new high score", 0, 0, 5000, 0, true, FrontEndScreenSaveReplayQuestion},
        {"LAP 2, new high score", 1, 0, 5000, 18, true, FrontEndScreenSaveReplayQuestion},
        {"below the high score", 0, 0, 9000, 0, false, FrontEndScreenSaveReplayQuestion},
        {"playback", 1, 1, 5000, -1, false, FrontEndScreenReplaySelect},
    };
    // Registered in slot 0 so the music fade's volume calls can be counted by handle.
    constexpr int32_t kSlotHandle = 800;
    for (const Case& c : cases) {
        // Each case starts from empty save files, so one case's writes cannot satisfy the next.
        for (const char* name : {"Score", "Flags", "System"})
            dir->WriteFile(std::string("SAVEDATA/") + name + ".svd", "");
        gEffectManager.Clear();
        gGame.sceneState = SceneState::Play;
        gSoundManager = SoundManager();
        gSoundManager.SetSlot(kSlotHandle, 0);
        gFrontEnd.screen = FrontEndScreenLogo;
        // A real open stream, so the test can see the end of the stage close it and clear the
        // pointer.
        gInputState.replayFile = std::tmpfile();
        gStageState.lapTwo = c.lapTwo;
        gGameStatus.replaying = c.replaying;
        gGameStatus.score = 5000;
        gGameStatus.hiScore = c.hiScore;
        gGameStatus.playFrames = 777;
        StageState& s = gStageState;
        // The end must hold the clock where it stands, not advance it.
        s.stageClock = 2320;
        s.waveTimer = 0;
        KitTraceClear();
        // The first 120 calls fade and wait: no save writes, no scene change.
        for (int32_t frame = 1; frame <= 120; ++frame)
            FinishStage(s, false);
        // One fade step per frame.
        EXPECT_EQ(CallsOn(KitOp::SndSetVolume, kSlotHandle), 120) << c.name;
        EXPECT_EQ(EffectsOfKind("FADEOUT").size(), 1u) << c.name;
        EXPECT_EQ(EffectsOfKind("FADEOUT")[0]->param, 120.0) << c.name;
        EXPECT_EQ(gGame.sceneState, SceneState::Play) << c.name;
        EXPECT_TRUE(dir->ReadFile("SAVEDATA/Flags.svd").empty()) << c.name;
        // The 121st call does the whole end in one go.
        FinishStage(s, false);
        EXPECT_EQ(s.stageClock, 2320) << c.name;
        EXPECT_EQ(s.holdClock, 1) << c.name;
        EXPECT_EQ(gGame.sceneState, SceneState::FrontEnd) << c.name;
        EXPECT_EQ(gFrontEnd.screen, c.screen) << c.name;
        EXPECT_EQ(gInputState.replayFile, nullptr) << c.name;
        EXPECT_EQ(gGameStatus.replaying, 0) << c.name;
        const std::vector<int32_t> flags = Cells32(dir->ReadFile("SAVEDATA/Flags.svd"));
        const std::vector<int32_t> system = Cells32(dir->ReadFile("SAVEDATA/System.svd"));
        // Playback writes no results and reloads the title music instead.
        if (c.cell < 0) {
            EXPECT_TRUE(flags.empty()) << c.name;
            EXPECT_TRUE(system.empty()) << c.name;
            EXPECT_TRUE(dir->ReadFile("SAVEDATA/Score.svd").empty()) << c.name;
            const std::vector<TraceRecord> loads = Calls(KitOp::SndLoad);
            ASSERT_EQ(loads.size(), 1u) << c.name;
            EXPECT_EQ(loads[0].text, kTitleMusicPath);
            continue;
        }
        // The flags file grows just far enough to hold the cell set to 1.
        ASSERT_EQ(flags.size(), size_t(c.cell + 1)) << c.name;
        EXPECT_EQ(flags[c.cell], 1) << c.name;
        ASSERT_EQ(system.size(), 2u) << c.name;
        // Cell 1 of the system file receives the play's frame count.
        EXPECT_EQ(system[1], 777) << c.name;
        const int64_t score = gSaveFile.ReadInt64(kScoreFile, c.cell);
        EXPECT_EQ(score, c.writesScore ? 5000 : 0) << c.name;
        // Outside playback no music is loaded in this frame.
        EXPECT_TRUE(Calls(KitOp::SndLoad).empty()) << c.name;
    }
}

// A save file that cannot be opened is skipped; the rest of the end runs.
TEST_F(StageCommonTest, EndOfStageGoesOnWithoutAScoreFile)
{
    // With Score.svd gone, that file cannot be opened. A wave timer of 120 makes this single call
    // the last frame of the end.
    std::filesystem::remove(dir->Path() + "/SAVEDATA/Score.svd");
    gGameStatus.score = gGameStatus.hiScore = 100;
    gStageState.waveTimer = 120;
    KitTraceClear();
    FinishStage(gStageState, false);
    const std::vector<TraceRecord> prints = Calls(KitOp::SysDebugPrintf);
    ASSERT_EQ(prints.size(), 1u);
    // The failure is reported with one debug line, and the missing file is not recreated.
    EXPECT_EQ(prints[0].text, "W3 file not found\n");
    EXPECT_FALSE(std::filesystem::exists(dir->Path() + "/SAVEDATA/Score.svd"));
    // The flags file is still written.
    EXPECT_EQ(gSaveFile.ReadInt(kFlagsFile, 0), 1);
    EXPECT_EQ(gGame.sceneState, SceneState::FrontEnd);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenSaveReplayQuestion);
}

// Stages whose second boss theme plays in slot 2 stop slots 0 and 1 when
// the fade begins, before its first step.
TEST_F(StageCommonTest, EndOfStageCanLeaveTheSecondBossThemeToFadeAlone)
{
    // Handles 810 to 812 fill slots 0 to 2.
    for (int32_t slot = 0; slot < 3; ++slot)
        gSoundManager.SetSlot(810 + slot, slot);
    KitTraceClear();
    FinishStage(gStageState, true);
    std::vector<int32_t> stopped;
    // Only stops traced before the first fade step count.
    for (const TraceRecord& r : KitTrace()) {
        if (r.op == KitOp::SndSetVolume)
            break;
        if (r.op == KitOp::SndStop)
            stopped.push_back(r.IntArg(0));
    }
    EXPECT_EQ(stopped, (std::vector<int32_t>{810, 811}));
}

// The movie the start of play has opened ahead is the one each stage's
// background loads in the play's first drawing pass (stage clock 1); a stage
// whose background loads a still picture there, or nothing, has none.
TEST_F(StageCommonTest, TheMovieOpenedAheadIsTheOneTheBackgroundLoadsFirst)
{
    // Each stage is drawn from a fresh state at clock 1; the last .wmv loaded in that pass is the
    // movie it uses.
    for (int32_t stage = 1; stage <= kStageCount; ++stage) {
        gStageState = StageState();
        gStageState.stage = stage;
        gStageState.stageClock = 1;
        KitTraceClear();
        FindStageHooks(stage)->drawBackground(gStageState);
        std::string loadedMovie;
        for (const TraceRecord& r : KitTrace()) {
            const std::string path = r.text;
            if (r.op == KitOp::GfxLoadImage && path.size() > 4 && path.compare(path.size() - 4, 4, ".wmv") == 0)
                loadedMovie = path;
        }
        const char* ahead = StageStartMovie(stage);
        // A stage with no movie to open ahead must also load none.
        EXPECT_EQ(ahead ? ahead : "", loadedMovie) << "stage " << stage;
    }
}

}  // namespace
