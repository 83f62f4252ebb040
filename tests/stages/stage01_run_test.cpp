// A whole play of stage 1, headless: an invulnerable player holding Shot
// from the first wave through the midboss and the boss to the stage clear,
// every frame updated and drawn. The fights end at once here; their own
// tests drive them.
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/save_file.h"
#include "tests/stages/stage_fixture.h"

#include <string>

namespace {

using Stage01RunTest = StageTest;

TEST_F(Stage01RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    struct Case {
        uint8_t lapTwo;
        int32_t cell;
    };
    for (const Case c : {Case{0, 0}, Case{1, 18}}) {
        for (const char* name : {"Score", "Flags", "System"})
            dir->WriteFile(std::string("SAVEDATA/") + name + ".svd", "");
        const RunResult r = PlayWholeStage(c.lapTwo, 2230);
        const std::string lap = "LAP " + std::to_string(c.lapTwo + 1);
        ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd) << lap;
        EXPECT_EQ(r.midbossClock, 800) << lap;
        EXPECT_EQ(r.bossClock, 1999) << lap;
        // Three lives and three bombs at the clear.
        EXPECT_EQ(r.clearBonus, 23000000) << lap;
        EXPECT_EQ(gStageState.stageClock, 2320) << lap;
        EXPECT_EQ(gStageState.waveTimer, 121) << lap;
        EXPECT_EQ(gFrontEnd.screen, FrontEndScreenSaveReplayQuestion) << lap;
        EXPECT_EQ(gInputState.replayFile, nullptr) << lap;
        EXPECT_EQ(gSaveFile.ReadInt(kFlagsFile, c.cell), 1) << lap;
        EXPECT_EQ(gSaveFile.ReadInt64(kScoreFile, c.cell), r.score) << lap;
        // The play-time count of the last frame follows its script.
        EXPECT_EQ(gSaveFile.ReadInt(kSystemFile, 1), gGameStatus.playFrames - 1) << lap;
        EXPECT_GT(r.frames, 2320) << lap;
        // The same seed and input play the same stage again.
        const RunResult again = PlayWholeStage(c.lapTwo, 2230);
        EXPECT_EQ(again.frames, r.frames) << lap;
        EXPECT_EQ(again.score, r.score) << lap;
    }
}

}  // namespace
