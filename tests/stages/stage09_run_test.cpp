// A whole play of stage 9, headless: an invulnerable player holding Shot
// from the first wave through the fight to the stage clear. The fight ends
// at once here.
#include "services/front_end.h"
#include "services/game.h"
#include "services/save_file.h"
#include "tests/stages/stage_fixture.h"

#include <string>

namespace {

class Stage09RunTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 9;
    }
};

TEST_F(Stage09RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    struct Case {
        uint8_t lapTwo;
        int32_t cell;
    };
    for (const Case c : {Case{0, 8}, Case{1, 26}}) {
        Release();
        const RunResult r = PlayWholeStage(c.lapTwo, 3280, 30000);
        const std::string lap = "LAP " + std::to_string(c.lapTwo + 1);
        ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd) << lap;
        EXPECT_EQ(r.midbossClock, -1) << lap;
        EXPECT_EQ(r.bossClock, 3000) << lap;
        EXPECT_EQ(r.clearBonus, 23000000) << lap;
        EXPECT_EQ(gStageState.stageClock, 3400) << lap;
        EXPECT_EQ(gSaveFile.ReadInt(kFlagsFile, c.cell), 1) << lap;
        // The two waves hold the clock for 2671 and 1681 frames, and the
        // clock skips 70 + 1960 values.
        EXPECT_GT(r.frames, 3400 + 2670 + 1680 - 2030) << lap;
        Release();
        const RunResult again = PlayWholeStage(c.lapTwo, 3280, 30000);
        EXPECT_EQ(again.frames, r.frames) << lap;
        EXPECT_EQ(again.score, r.score) << lap;
    }
}

}  // namespace
