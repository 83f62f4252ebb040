// A whole play of stage 2, headless: an invulnerable player holding Shot
// and Skip from the first wave through the midboss, the long wave and the
// boss to the stage clear. The fights end at once here.
#include "services/front_end.h"
#include "services/game.h"
#include "services/save_file.h"
#include "services/stage_number.h"
#include "stages/stage_common.h"
#include "tests/stages/stage_fixture.h"

#include <string>

namespace {

using Stage02RunTest = StageTest;

TEST_F(Stage02RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    for (const uint8_t lapTwo : {uint8_t{0}, uint8_t{1}}) {
        for (const char* name : {"Score", "Flags", "System"})
            dir->WriteFile(std::string("SAVEDATA/") + name + ".svd", "");
        gStageState.stage = 2;
        const RunResult r = PlayWholeStage(lapTwo, 2140);
        const std::string lap = "LAP " + std::to_string(lapTwo + 1);
        ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd) << lap;
        EXPECT_EQ(r.midbossClock, 820) << lap;
        EXPECT_EQ(r.bossClock, 1960) << lap;
        EXPECT_EQ(r.clearBonus, 23000000) << lap;
        EXPECT_EQ(gStageState.stageClock, 2320) << lap;
        // The long wave alone holds the clock for 1861 frames.
        EXPECT_GT(r.frames, 2320 + 1860 - 180) << lap;
        const int32_t cell = StageScoreCell(2, lapTwo != 0);
        EXPECT_EQ(gSaveFile.ReadInt(kFlagsFile, cell), 1) << lap;
        EXPECT_EQ(gSaveFile.ReadInt64(kScoreFile, cell), r.score) << lap;
        EXPECT_EQ(gFrontEnd.screen, FrontEndScreenSaveReplayQuestion) << lap;
        gStageState.stage = 2;
        const RunResult again = PlayWholeStage(lapTwo, 2140);
        EXPECT_EQ(again.frames, r.frames) << lap;
        EXPECT_EQ(again.score, r.score) << lap;
    }
}

}  // namespace
