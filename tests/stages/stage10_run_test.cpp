// A whole play of stage 10, headless: an invulnerable player holding Shot
// from the first wave through both fights to the stage clear. The fights
// end at once here.
#include "services/front_end.h"
#include "services/game.h"
#include "services/save_file.h"
#include "tests/stages/stage_fixture.h"

#include <string>

namespace {

class Stage10RunTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 10;
    }
};

TEST_F(Stage10RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    struct Case {
        uint8_t lapTwo;
        int32_t cell;
    };
    for (const Case c : {Case{0, 9}, Case{1, 27}}) {
        Release();
        const RunResult r = PlayWholeStage(c.lapTwo, 3280, 30000);
        const std::string lap = "LAP " + std::to_string(c.lapTwo + 1);
        ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd) << lap;
        EXPECT_EQ(r.midbossClock, 920) << lap;
        EXPECT_EQ(r.bossClock, 3000) << lap;
        EXPECT_EQ(r.clearBonus, 23000000) << lap;
        EXPECT_EQ(gStageState.stageClock, 3400) << lap;
        EXPECT_EQ(gFrontEnd.screen, FrontEndScreenSaveReplayQuestion) << lap;
        EXPECT_EQ(gSaveFile.ReadInt(kFlagsFile, c.cell), 1) << lap;
        // The three waves hold the clock for 2280 frames; the jump skips 1280.
        EXPECT_GT(r.frames, 3400 - 1280 + 2280) << lap;
        // The held keys count from 1 again, as in the first play.
        Release();
        const RunResult again = PlayWholeStage(c.lapTwo, 3280, 30000);
        EXPECT_EQ(again.frames, r.frames) << lap;
        EXPECT_EQ(again.score, r.score) << lap;
    }
}

}  // namespace
