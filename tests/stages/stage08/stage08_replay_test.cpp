// A play of stage 8's LAP 2 survival card on the harness: the
// poison veil counts the bullets round the player while its stones fire,
// and hits her at a full count. Pauses while the veil is up (the menu's
// passes run it too) must leave the play as its playback, which has none,
// goes through it.
#include "play/boss_fight.h"
#include "play/game_status.h"
#include "stages/stage08/stage08.h"
#include "stages/stage08/stage08_boss.h"
#include "tests/play/play_harness.h"

#include <vector>

namespace {

// Shot held, standing still: the stones' fire gathers round her and the
// veil takes her lives. Two pauses while the veil counts.
constexpr const char* kInput =
    "0 Z\n"
    "560 Z ESC\n"
    "561 Z\n"
    "590 Z ESC\n"
    "591 Z\n"
    "700 Z ESC\n"
    "701 Z\n"
    "730 Z ESC\n"
    "731 Z\n";

// At clock 5 the boss starts straight at her survival card.
void StoneCardScript(StageState& stage)
{
    if (stage.stageClock == 5)
        StartBossFight(1, 1, 0, "BOSS", "");
    AdvanceStageClock(stage);
}

class Stage08ReplayTest : public PlayHarnessTest {
protected:
    void SetUp() override
    {
        PlayHarnessTest::SetUp();
        savedRow_ = gStageHooks[7];
    }

    void TearDown() override
    {
        PlayHarnessTest::TearDown();
        gStageHooks[7] = savedRow_;
    }

    static void UseStoneCardStage()
    {
        gStageHooks[7] = {Stage08UpdateBullet, EmptyStageHook,    StoneCardScript, EmptyStageHook,
                          EmptyStageHook,      Stage08UpdateZako, Stage08UpdateBoss};
    }

private:
    StageHooks savedRow_{};
};

TEST_F(Stage08ReplayTest, PausesUnderThePoisonVeilPlayBackAsPlayed)
{
    UseStoneCardStage();
    PlayCheckOptions options;
    options.stage = 8;
    options.lap = 2;
    options.fixedSeed = true;
    options.seed = 808;
    options.inputScript = kInput;
    StartPlay(options);
    const int32_t lives = gGameStatus.lives;
    Run(1500);
    const std::vector<uint64_t> recorded = digests;
    const int32_t livesLeft = gGameStatus.lives;
    EndPlay("Replay1.rpy");
    ASSERT_GT(recorded.size(), 700u);
    EXPECT_LT(livesLeft, lives);  // the veil hit her

    UseStoneCardStage();
    PlayCheckOptions back;
    back.playback = "Replay/Replay1.rpy";
    StartPlay(back);
    Run(static_cast<int64_t>(recorded.size()));
    EXPECT_EQ(digests, recorded);
    EXPECT_EQ(gGameStatus.lives, livesLeft);
}

}  // namespace
