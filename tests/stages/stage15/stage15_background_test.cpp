// Stage 15's spell backgrounds: the midboss's veil, the boss's layers and
// the two glows whose drift carries on from one fight to the next.
#include "platform/kit.h"
#include "play/pause_menu.h"
#include "stages/stage15/stage15.h"
#include "tests/stages/stage_fixture.h"

#include <vector>

namespace {

class Stage15BackgroundTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 15;
        KitTraceClear();
    }
};

TEST_F(Stage15BackgroundTest, MidbossVeilScrollsDownInTwoCopiesAndWraps)
{
    // The veil belongs to the kind MIDDLE; the next test shows MIDDLE1 drawing nothing.
    gBoss.Start(5, 3, 0, "MIDDLE", "x");
    gBoss.spellBackScroll = 10.0;
    Stage15DrawSpellBackground(gBoss);
    // Of the three image draws, the last two are the veil's copies, 512 apart: at -486 and 26 for
    // a scroll of 10.
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[1].IntArg(1), -486);
    EXPECT_EQ(draws[2].IntArg(1), 26);
    EXPECT_EQ(draws[1].state.blend, KitBlendMultiplyAlpha);
    EXPECT_EQ(gBoss.spellBackLoaded, 1);
    EXPECT_EQ(gBoss.spellBackScroll, 11.0);
    // From 511 the step of 1 reaches 512, and the scroll goes back to 0.0.
    gBoss.spellBackScroll = 511.0;
    Stage15DrawSpellBackground(gBoss);
    EXPECT_EQ(gBoss.spellBackScroll, 0.0);
}

TEST_F(Stage15BackgroundTest, OtherKindsDrawNothing)
{
    gBoss.Start(5, 3, 0, "MIDDLE1", "x");
    Stage15DrawSpellBackground(gBoss);
    EXPECT_TRUE(Calls(KitOp::GfxDrawImage).empty());
    EXPECT_EQ(gBoss.spellBackLoaded, 0);
}

TEST_F(Stage15BackgroundTest, BossGlowsKeepTheirDriftFromOneFightToTheNextAndStandWhilePaused)
{
    // The drifts live outside the boss, so a new Start leaves them as they are; they are zeroed
    // here by hand.
    gStage15SpellDriftA = 0.0;
    gStage15SpellDriftB = 0.0;
    gBoss.Start(10, 6, 0, "BOSS", "x");
    for (int32_t i = 0; i < 4; ++i)
        Stage15DrawSpellBackground(gBoss);
    // Four draws leave drift A at 3.0 and drift B at 4.0, and turn the background by 0.00625 each.
    EXPECT_EQ(gStage15SpellDriftA, 3.0);
    EXPECT_EQ(gStage15SpellDriftB, 4.0);
    EXPECT_NEAR(gBoss.spellBackAngle, 4 * 0.00625, 1e-7);
    gBoss.Start(10, 6, 0, "BOSS", "x");
    EXPECT_EQ(gBoss.spellBackScroll, 0.0);
    KitTraceClear();
    // Paused, the draw still makes its seven image calls but leaves drift A where it was.
    gPauseMenu.paused = 1;
    Stage15DrawSpellBackground(gBoss);
    gPauseMenu.paused = 0;
    EXPECT_EQ(gStage15SpellDriftA, 3.0);
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(draws.size(), 7u);
    // The glows are drawn at 32 and 544 less drift A, then at 32 less drift B.
    EXPECT_EQ(draws[3].IntArg(0), 29);   // 32 - 3
    EXPECT_EQ(draws[4].IntArg(0), 541);  // 544 - 3
    EXPECT_EQ(draws[5].IntArg(0), 28);   // 32 - 4
    EXPECT_EQ(draws[3].state.blend, KitBlendAdd);
    // The next step carries drift A past its wrap, and it returns to exactly 0.0 rather than
    // keeping a remainder.
    gStage15SpellDriftA = 511.5;
    Stage15DrawSpellBackground(gBoss);
    EXPECT_EQ(gStage15SpellDriftA, 0.0);
}

}  // namespace
