// A whole play of stage 3, headless: an invulnerable player holding Shot
// from the first wave through the boss pair to the stage clear.
#include "services/front_end.h"
#include "services/game.h"
#include "services/save_file.h"
#include "tests/stages/stage_fixture.h"

#include <string>

namespace {

using Stage03RunTest = StageTest;

TEST_F(Stage03RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    for (const uint8_t lapTwo : {0, 1}) {
        for (const char* name : {"Score", "Flags", "System"})
            dir->WriteFile(std::string("SAVEDATA/") + name + ".svd", "");
        gStageState.stage = 3;
        const RunResult r = PlayWholeStage(lapTwo, 2290);
        const std::string lap = "LAP " + std::to_string(lapTwo + 1);
        ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd) << lap;
        EXPECT_EQ(r.midbossClock, -1) << lap;
        EXPECT_EQ(r.bossClock, 2060) << lap;
        EXPECT_EQ(r.clearBonus, 23000000) << lap;
        EXPECT_EQ(gStageState.stageClock, 2380) << lap;
        EXPECT_EQ(gFrontEnd.screen, FrontEndScreenSaveReplayQuestion) << lap;
        EXPECT_EQ(gSaveFile.ReadInt(kMusicFile, 5), 1) << lap;
        // The waves and waits hold the clock well past its count.
        EXPECT_GT(r.frames, 2380 + 1000) << lap;
        gStageState.stage = 3;
        const RunResult again = PlayWholeStage(lapTwo, 2290);
        EXPECT_EQ(again.frames, r.frames) << lap;
        EXPECT_EQ(again.score, r.score) << lap;
    }
}

}  // namespace
