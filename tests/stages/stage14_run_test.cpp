// A whole play of stage 14, headless: an invulnerable player holding Shot
// from the midboss through the obstacle course and the boss to the stage
// clear. The fights end at once here.
#include "services/front_end.h"
#include "services/game.h"
#include "services/save_file.h"
#include "tests/stages/stage_fixture.h"

#include <string>

namespace {

class Stage14RunTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 14;
    }
};

TEST_F(Stage14RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    struct Case {
        uint8_t lapTwo;
        int32_t cell;
    };
    for (const Case c : {Case{0, 13}, Case{1, 31}}) {
        Release();
        const RunResult r = PlayWholeStage(c.lapTwo, 11280, 30000);
        const std::string lap = "LAP " + std::to_string(c.lapTwo + 1);
        ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd) << lap;
        EXPECT_EQ(r.midbossClock, 120) << lap;
        EXPECT_EQ(r.bossClock, 11000) << lap;
        EXPECT_EQ(gStageState.stageClock, 11400) << lap;
        EXPECT_EQ(gSaveFile.ReadInt(kFlagsFile, c.cell), 1) << lap;
        // The two jumps skip 600 and 1099 frames of the clock; the
        // dialogues and the end hold it for a few hundred.
        EXPECT_LT(r.frames, 11400 - 600 - 1099 + 600) << lap;
        Release();
        const RunResult again = PlayWholeStage(c.lapTwo, 11280, 30000);
        EXPECT_EQ(again.frames, r.frames) << lap;
        EXPECT_EQ(again.score, r.score) << lap;
    }
}

}  // namespace
