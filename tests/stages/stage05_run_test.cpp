// A whole play of stage 5, headless: an invulnerable player holding Shot
// from the first wave past both robots and the boss to the stage clear. The
// fights end at once here.
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/save_file.h"
#include "tests/stages/stage_fixture.h"

#include <string>

namespace {

class Stage05RunTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 5;
    }
};

TEST_F(Stage05RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    struct Case {
        uint8_t lapTwo;
        int32_t cell;
    };
    for (const Case c : {Case{0, 4}, Case{1, 22}}) {
        for (const char* name : {"Score", "Flags", "System"})
            dir->WriteFile(std::string("SAVEDATA/") + name + ".svd", "");
        Release();  // Skip's hold count paces the dialogue: each play holds it from 0
        const RunResult r = PlayWholeStage(c.lapTwo, 7020);
        const std::string lap = "LAP " + std::to_string(c.lapTwo + 1);
        ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd) << lap;
        EXPECT_EQ(r.bossClock, 6800) << lap;
        EXPECT_EQ(r.clearBonus, 23000000) << lap;
        EXPECT_EQ(gStageState.stageClock, 7140) << lap;
        EXPECT_EQ(gFrontEnd.screen, FrontEndScreenSaveReplayQuestion) << lap;
        EXPECT_EQ(gInputState.replayFile, nullptr) << lap;
        EXPECT_EQ(gSaveFile.ReadInt(kFlagsFile, c.cell), 1) << lap;
        EXPECT_EQ(gSaveFile.ReadInt64(kScoreFile, c.cell), r.score) << lap;
        // The clock jumps 60 + 300 + 120 + 300 past held waves of 481, 301,
        // 600, 600 and 300 frames.
        EXPECT_GT(r.frames, 7140 - 780 + 480 + 300 + 599 + 599 + 299) << lap;
        Release();
        const RunResult again = PlayWholeStage(c.lapTwo, 7020);
        EXPECT_EQ(again.frames, r.frames) << lap;
        EXPECT_EQ(again.score, r.score) << lap;
    }
}

}  // namespace
