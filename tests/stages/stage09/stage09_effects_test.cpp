// The stage-9 boss's effects: the fire rings, the scanning lines and the
// winged object with its afterimages; how long each lives, how paused runs
// leave them, and how each ends with its spell or phase.
#include "play/boss.h"
#include "play/pause_menu.h"
#include "services/registries.h"
#include "tests/play/effect_kind_fixture.h"

#include <string>

namespace {

class Stage09EffectTest : public EffectKindTest {
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        gBoss.spellActive = 1;
        gBoss.phasesLeft = 4;
        gBoss.x = 224;
        gBoss.y = 136;
    }
};

// Paused runs move nothing; none of these kinds draws a random number.
TEST_F(Stage09EffectTest, FixedLifetimes)
{
    const LifetimeCase cases[] = {
        {"FIRERING", 8, 0, 62},    // frames 0 .. 61
        {"FIRELINE", 8, 0, 359},   // down 1.25 a run until past y 464
        {"FIRELINE2", 8, 0, 308},  // left 1.25 a run until past x 32
        {"FERATOBJS", 12, 0, 15},
    };
    for (const LifetimeCase& c : cases)
        EXPECT_EQ(DrawsMadeBy([&] { ExpectLifetimeAfterStoppedRuns(c, gPauseMenu.paused); }), 0) << c.kind;
}

TEST_F(Stage09EffectTest, EverythingButTheRingEndsWithTheSpell)
{
    struct Case {
        const char* kind;
        int32_t layer;
        double param;
        bool ends;
    };
    const Case cases[] = {
        {"FIRERING", 8, 0, false}, {"FIRELINE", 8, 0, true}, {"FIRELINE2", 8, 0, true},
        {"FERATOBJ", 5, 4, true},  {"FERATOBJS", 12, 0, true},
    };
    for (const Case& c : cases) {
        gEffectManager.Clear();
        gBoss.spellActive = 0;
        Spawn(c.kind, c.layer, c.param);
        Run(c.layer);
        EXPECT_EQ(Find(c.kind) == nullptr, c.ends) << c.kind;
        gBoss.spellActive = 1;
    }
}

// Drawn twice at the boss, scaled by boss variable 0 (param 0) or 7.
TEST_F(Stage09EffectTest, FireRingGrowsWithItsBossVariable)
{
    gBoss.vars[0] = 100.0;
    gBoss.vars[7] = 200.0;
    Spawn("FIRERING", 8, 0);
    Spawn("FIRERING", 8, 1);
    Run(8);
    const std::vector<TraceRecord> rings = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(rings.size(), 4u);
    EXPECT_EQ(rings[0].IntArg(0), 224);
    EXPECT_EQ(rings[0].IntArg(1), 136);
    EXPECT_NEAR(rings[0].Arg(2), 0.95, 1e-6);
    EXPECT_NEAR(rings[2].Arg(2), 1.9, 1e-6);
    EXPECT_EQ(rings[0].state.blend, KitBlendAdd);
}

// 20 runs for each stage: the body grows, the panel opens, the wings
// extend; then it hovers and sheds four afterimages every 5 frames.
TEST_F(Stage09EffectTest, WingedObjectUnfoldsThenShedsAfterimages)
{
    Spawn("FERATOBJ", 5, 4);
    Effect* e = Find("FERATOBJ");
    ASSERT_NE(e, nullptr);
    int32_t runs = 0;
    while (e->scratch[4] < 158.0 && runs < 100) {
        Run(5);
        ++runs;
    }
    EXPECT_EQ(runs, 60);
    EXPECT_NEAR(e->scratch[0], 1.0, 1e-5);
    EXPECT_NEAR(e->scratch[1], 255.0, 1e-3);
    EXPECT_NEAR(e->scratch[2], 314.0, 1e-3);
    EXPECT_EQ(e->scratch[3], 255.0);
    EXPECT_EQ(Count("FERATOBJS"), 0);
    EXPECT_EQ(e->frame, 0);
    Run(5);
    EXPECT_EQ(Count("FERATOBJS"), 4);
    EXPECT_EQ(e->frame, 1);
    gPauseMenu.paused = 1;
    Run(5, 10);
    gPauseMenu.paused = 0;
    EXPECT_EQ(Count("FERATOBJS"), 4);
    EXPECT_EQ(e->frame, 1);
    Run(5, 5);
    EXPECT_EQ(Count("FERATOBJS"), 8);
}

TEST_F(Stage09EffectTest, WingedObjectGoesWhenThePhaseChanges)
{
    Spawn("FERATOBJ", 5, 4);
    Run(5, 3);
    ASSERT_NE(Find("FERATOBJ"), nullptr);
    gBoss.phasesLeft = 3;
    Run(5);
    EXPECT_EQ(Find("FERATOBJ"), nullptr);
}

}  // namespace
