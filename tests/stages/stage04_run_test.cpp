// A whole play of stage 4, headless: an invulnerable player holding Shot
// from the first wave through the boss to the stage clear. The fight ends at
// once here.
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/save_file.h"
#include "tests/stages/stage_fixture.h"

#include <string>

namespace {

class Stage04RunTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 4;
    }
};

TEST_F(Stage04RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    struct Case {
        uint8_t lapTwo;
        int32_t cell;
    };
    for (const Case c : {Case{0, 3}, Case{1, 21}}) {
        for (const char* name : {"Score", "Flags", "System"})
            dir->WriteFile(std::string("SAVEDATA/") + name + ".svd", "");
        const RunResult r = PlayWholeStage(c.lapTwo, 2520);
        const std::string lap = "LAP " + std::to_string(c.lapTwo + 1);
        ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd) << lap;
        EXPECT_EQ(r.midbossClock, -1) << lap;
        EXPECT_EQ(r.bossClock, 2230) << lap;
        EXPECT_EQ(r.clearBonus, 23000000) << lap;
        EXPECT_EQ(gStageState.stageClock, 2610) << lap;
        EXPECT_EQ(gFrontEnd.screen, FrontEndScreenSaveReplayQuestion) << lap;
        EXPECT_EQ(gInputState.replayFile, nullptr) << lap;
        EXPECT_EQ(gSaveFile.ReadInt(kFlagsFile, c.cell), 1) << lap;
        EXPECT_EQ(gSaveFile.ReadInt64(kScoreFile, c.cell), r.score) << lap;
        // The long wave alone holds the clock for 2161 frames.
        EXPECT_GT(r.frames, 2610 + 2160) << lap;
        const RunResult again = PlayWholeStage(c.lapTwo, 2520);
        EXPECT_EQ(again.frames, r.frames) << lap;
        EXPECT_EQ(again.score, r.score) << lap;
    }
}

}  // namespace
