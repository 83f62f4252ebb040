/*
 * Plays a stage to its clear on lap 1, then on lap 2, checking where each play ends. Each lap is
 * played twice with the same inputs, and the replay must match the first play's frames and score.
 * The lap picks the save cell where the clear flag and score must be written. LapChecks lets a
 * stage add its own checks after the first play of each lap.
 */
#include "tests/stages/stage_run_fixture.h"

#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/save_file.h"

void StageRunTest::ExpectBothLapsReachTheClear(const WholeStageRun& run, const LapChecks& more)
{
    // lapTwo is 0 then 1, and it also indexes run.cells.
    for (const uint8_t lapTwo : {uint8_t{0}, uint8_t{1}}) {
        const int32_t cell = run.cells[lapTwo];
        // Emptied before each lap, so the second lap does not see the flag and score the first one
        // saved.
        if (run.emptySaves) {
            for (const char* name : {"Score", "Flags", "System"})
                dir->WriteFile(std::string("SAVEDATA/") + name + ".svd", "");
        }
        if (run.releaseKeys)
            Release();
        // Set before each play because PlayWholeStage plays whatever stage is current.
        gStageState.stage = run.stage;
        const RunResult r = PlayWholeStage(lapTwo, run.clearClock, run.frameLimit);
        const std::string lap = "LAP " + std::to_string(lapTwo + 1);
        // An assertion: if the play did not reach the front end, the rest of the checks, and lap
        // 2, are skipped.
        ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd) << lap;
        EXPECT_EQ(r.midbossClock, run.midbossClock) << lap;
        EXPECT_EQ(r.bossClock, run.bossClock) << lap;
        EXPECT_EQ(r.clearBonus, 23000000) << lap;
        EXPECT_EQ(gStageState.stageClock, run.stageClock) << lap;
        EXPECT_EQ(gFrontEnd.screen, FrontEndScreenSaveReplayQuestion) << lap;
        EXPECT_EQ(gInputState.replayFile, nullptr) << lap;
        EXPECT_EQ(gSaveFile.ReadInt(kFlagsFile, cell), 1) << lap;
        EXPECT_EQ(gSaveFile.ReadInt64(kScoreFile, cell), r.score) << lap;
        EXPECT_GT(r.frames, run.moreFramesThan) << lap;
        EXPECT_LT(r.frames, run.fewerFramesThan) << lap;
        if (more)
            more(r, lap);
        // The same seed and input play the same stage again.
        if (run.releaseKeys)
            Release();
        gStageState.stage = run.stage;
        // Releasing the keys again first gives the replay the same held-Skip history as the first
        // play.
        const RunResult again = PlayWholeStage(lapTwo, run.clearClock, run.frameLimit);
        EXPECT_EQ(again.frames, r.frames) << lap;
        EXPECT_EQ(again.score, r.score) << lap;
    }
}
