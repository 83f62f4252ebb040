// Stage 15's mine flash and the midboss's target marks.
#include "play/boss.h"
#include "play/pause_menu.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "tests/play/effect_kind_fixture.h"

#include <cmath>

namespace {

constexpr int32_t kMarkLayer = 7;

class Stage15MineEffectTest : public EffectKindTest {
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        gBoss.spellActive = 1;
        gBoss.x = 224;
        gBoss.y = 166;
    }
};

// The flash swells by 2.5 and fades by 8.5 a run, drawn filled yellow
// before each step; it is gone after 30 runs, and paused runs leave it be.
TEST_F(Stage15MineEffectTest, MineFlashSwellsAndFadesOverThirtyFrames)
{
    EXPECT_EQ(DrawsMadeBy([&] { ExpectLifetimeAfterStoppedRuns({"MINEC", kMarkLayer, 0.0, 30}, gPauseMenu.paused); }),
              0);

    gEffectManager.Clear();
    KitTraceClear();
    Spawn("MINEC", kMarkLayer, 0.0, 0, 100.7, 200.2);
    Run(kMarkLayer, 30);
    const auto circles = Calls(KitOp::GfxDrawCircle);
    ASSERT_EQ(circles.size(), 30u);
    struct Case {
        int32_t run, radius, alpha;
    };
    for (const Case& c : {Case{0, 0, 255}, Case{1, 2, 246}, Case{2, 5, 238}, Case{29, 72, 8}}) {
        const TraceRecord& r = circles[c.run];
        EXPECT_EQ(r.IntArg(0), 100) << c.run;
        EXPECT_EQ(r.IntArg(1), 200) << c.run;
        EXPECT_EQ(r.IntArg(2), c.radius) << c.run;
        EXPECT_EQ(static_cast<uint32_t>(r.Arg(3)), GfxColor(255, 255, 0)) << c.run;
        EXPECT_EQ(r.IntArg(4), 1) << c.run;
        EXPECT_EQ(r.state.blend, KitBlendAlpha) << c.run;
        EXPECT_EQ(r.state.blendParam, c.alpha) << c.run;
    }
}

// The mark circles the midboss 96 pixels out at the fight's aim (vars 0
// and 1) plus its own offset, half size and filtered.
TEST_F(Stage15MineEffectTest, TargetMarkCirclesTheMidbossAtTheAimPlusItsOffset)
{
    const int32_t mark = gImageRegistry.Get("TARGET");
    struct Case {
        double aim, turn, offset;
    };
    const Case cases[] = {{0, 0, 0}, {30, -10, 180}, {-45.5, 3, 90}, {359, 0, 270}};
    for (const Case& c : cases) {
        gEffectManager.Clear();
        KitTraceClear();
        gBoss.vars[0] = c.aim;
        gBoss.vars[1] = c.turn;
        Spawn("TARGET", kMarkLayer, c.offset, mark, 0, 0);
        Run(kMarkLayer);
        const auto draws = Calls(KitOp::GfxDrawImageRotated);
        ASSERT_EQ(draws.size(), 1u) << c.offset;
        const double a = (c.turn + c.aim + c.offset) * 0.01745329238474369;
        EXPECT_EQ(draws[0].IntArg(0), ToInt32(std::cos(a) * 96.0 + 224)) << c.offset;
        EXPECT_EQ(draws[0].IntArg(1), ToInt32(std::sin(a) * 96.0 + 166)) << c.offset;
        EXPECT_EQ(draws[0].Arg(2), 0.5);
        EXPECT_EQ(draws[0].Arg(3), 0.0);
        EXPECT_EQ(draws[0].IntArg(4), mark);
        EXPECT_EQ(draws[0].state.filter, KitFilterBilinear);
    }
    EXPECT_EQ(Calls(KitOp::GfxSetFilterMode).back().IntArg(0), KitFilterNearest);
}

// The mark turns with the aim from run to run; it takes its offset in its
// first run even while paused.
TEST_F(Stage15MineEffectTest, TargetMarkFollowsTheAimAndTakesItsOffsetWhilePaused)
{
    gPauseMenu.paused = 1;
    Spawn("TARGET", kMarkLayer, 90.0, gImageRegistry.Get("TARGET"));
    Run(kMarkLayer);
    gPauseMenu.paused = 0;
    EXPECT_EQ(Find("TARGET")->frame, 0);
    EXPECT_EQ(Find("TARGET")->scratch[1], 90.0);
    gBoss.vars[0] = 45.0;
    gBoss.x = 100;
    Run(kMarkLayer);
    EXPECT_EQ(Find("TARGET")->scratch[0], 135.0);
    const TraceRecord last = Calls(KitOp::GfxDrawImageRotated).back();
    EXPECT_EQ(last.IntArg(0), ToInt32(std::cos(135.0 * 0.01745329238474369) * 96.0 + 100));
}

// It lives while the card runs and vars[3] is not 1; it dies in the run
// that sees either.
TEST_F(Stage15MineEffectTest, TargetMarkDiesWithItsCardOrWhenTheFightSaysSo)
{
    struct Case {
        uint8_t spellActive;
        double var3;
        bool lives;
    };
    for (const Case& c : {Case{1, 0, true}, Case{1, 2, true}, Case{1, 1, false}, Case{0, 0, false}}) {
        gEffectManager.Clear();
        gBoss.spellActive = 1;
        gBoss.vars[3] = 0.0;
        Spawn("TARGET", kMarkLayer, 0.0, gImageRegistry.Get("TARGET"));
        Run(kMarkLayer, 10);
        gBoss.spellActive = c.spellActive;
        gBoss.vars[3] = c.var3;
        Run(kMarkLayer);
        EXPECT_EQ(Find("TARGET") != nullptr, c.lives) << int(c.spellActive) << " " << c.var3;
    }
}

}  // namespace
