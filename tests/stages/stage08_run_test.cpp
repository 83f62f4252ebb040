// A whole play of stage 8, headless: an invulnerable player holding Shot
// from the first wave through the midboss and the boss to the stage clear.
// The fights end at once here.
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/save_file.h"
#include "tests/stages/stage_fixture.h"

#include <string>

namespace {

class Stage08RunTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 8;
    }
};

TEST_F(Stage08RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    struct Case {
        uint8_t lapTwo;
        int32_t cell;
    };
    for (const Case c : {Case{0, 7}, Case{1, 25}}) {
        for (const char* name : {"Score", "Flags", "System"})
            dir->WriteFile(std::string("SAVEDATA/") + name + ".svd", "");
        Release();
        const RunResult r = PlayWholeStage(c.lapTwo, 3280);
        const std::string lap = "LAP " + std::to_string(c.lapTwo + 1);
        ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd) << lap;
        EXPECT_EQ(r.midbossClock, 600) << lap;
        EXPECT_EQ(r.bossClock, 3000) << lap;
        EXPECT_EQ(r.clearBonus, 23000000) << lap;
        EXPECT_EQ(gStageState.stageClock, 3400) << lap;
        EXPECT_EQ(gFrontEnd.screen, FrontEndScreenSaveReplayQuestion) << lap;
        EXPECT_EQ(gInputState.replayFile, nullptr) << lap;
        EXPECT_EQ(gSaveFile.ReadInt(kFlagsFile, c.cell), 1) << lap;
        EXPECT_EQ(gSaveFile.ReadInt64(kScoreFile, c.cell), r.score) << lap;
        // The clock's 1951 steps (two jumps skip 1449 values) and 3320
        // more frames held by the waves.
        EXPECT_GT(r.frames, 1951 + 3320) << lap;
        // The dialogue reads how long Shot and Skip have been held: each
        // play starts from released keys.
        Release();
        const RunResult again = PlayWholeStage(c.lapTwo, 3280);
        EXPECT_EQ(again.frames, r.frames) << lap;
        EXPECT_EQ(again.score, r.score) << lap;
    }
}

}  // namespace
