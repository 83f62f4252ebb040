// A whole play of stage 15, headless: an invulnerable player holding Shot
// from the first wave through both fights, the clear and the ending of
// team 0 back to the front end. The fights end at once here.
#include "services/front_end.h"
#include "services/game.h"
#include "services/save_file.h"
#include "tests/stages/stage_fixture.h"

#include <string>

namespace {

class Stage15RunTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 15;
    }
};

TEST_F(Stage15RunTest, InvulnerablePlayerHoldingShotReachesTheEndingAndTheFrontEnd)
{
    struct Case {
        uint8_t lapTwo;
        int32_t cell;
    };
    for (const Case c : {Case{0, 14}, Case{1, 32}}) {
        Release();
        const RunResult r = PlayWholeStage(c.lapTwo, 3280, 40000);
        const std::string lap = "LAP " + std::to_string(c.lapTwo + 1);
        ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd) << lap;
        EXPECT_EQ(r.midbossClock, 1500) << lap;
        EXPECT_EQ(r.bossClock, 3000) << lap;
        EXPECT_EQ(r.clearBonus, 23000000) << lap;
        EXPECT_EQ(gStageState.stageClock, 3406) << lap;
        EXPECT_EQ(gStageState.param[0], 0.0) << lap << ": the staff roll has ended";
        EXPECT_EQ(gFrontEnd.screen, FrontEndScreenSaveReplayQuestion) << lap;
        EXPECT_EQ(gSaveFile.ReadInt(kFlagsFile, c.cell), 1) << lap;
        Release();
        const RunResult again = PlayWholeStage(c.lapTwo, 3280, 40000);
        EXPECT_EQ(again.frames, r.frames) << lap;
        EXPECT_EQ(again.score, r.score) << lap;
    }
}

}  // namespace
