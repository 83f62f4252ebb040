// Stage 15's boss effects: the sparkle's draws (also while paused) and
// life, the edge bars by the boss's switches, the boss's machine with its
// charges, satellites and jets, and the jet's life.
#include "play/boss.h"
#include "play/pause_menu.h"
#include "services/registries.h"
#include "services/rng.h"
#include "tests/play/effect_kind_fixture.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <vector>

namespace {

constexpr int32_t kPointLayer = 7;
constexpr int32_t kEdgeLayer = 2;
constexpr int32_t kMachineLayer = 5;
constexpr int32_t kJetLayer = 12;

class Stage15BossEffectTest : public EffectKindTest {
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        RegisterTestSounds();
        gBoss.x = 224;
        gBoss.y = 166;
        gBoss.phasesLeft = 8;
        gBoss.spellActive = 0;
        for (double& v : gBoss.vars)
            v = 0.0;
        int32_t handle = 9501;
        for (const char* key : {"WENDARO01", "WENDARO02", "WENDARO022", "WENDARO03", "WENDARO04"})
            gImageRegistry.Register(key, handle++);
    }

    void TearDown() override
    {
        gPauseMenu.paused = 0;
        EffectKindTest::TearDown();
    }

    static int32_t DrawsOf(KitOp op, const char* imageKey, int arg)
    {
        return CallsOn(op, gImageRegistry.Get(imageKey), arg);
    }
};

// Five dots a run, each offset drawn y first, then x; also while paused,
// when its frame stands. It lasts param + 1 runs.
TEST_F(Stage15BossEffectTest, PointDrawsTenNumbersARunAndLastsParamPlusOneFrames)
{
    Spawn("POINT", kPointLayer, 10.0, 0, 100.0, 200.0);
    RngSeed(12);
    Run(kPointLayer);
    EXPECT_EQ(RngDrawCount(), 10u);
    const auto dots = Calls(KitOp::GfxDrawCircle);
    ASSERT_EQ(dots.size(), 5u);
    const std::vector<int32_t> draws = SeededDraws(12, 6, 2);
    EXPECT_EQ(dots[0].IntArg(0), draws[1] + 100 - 3);
    EXPECT_EQ(dots[0].IntArg(1), draws[0] + 200 - 3);
    EXPECT_EQ(dots[0].IntArg(2), 10);
    EXPECT_EQ(dots[0].state.blend, KitBlendAdd);
    gPauseMenu.paused = 1;
    EXPECT_EQ(RandomDrawsMadeBy([] { Run(kPointLayer, 3); }), 30);
    EXPECT_EQ(Find("POINT")->frame, 1);
    gPauseMenu.paused = 0;
    EXPECT_EQ(RunsUntilGone("POINT", kPointLayer), 10);
}

// Red bars on the sides while the boss's vars 0 is 1, blue ones top and
// bottom while vars 1 is 1; gone once a card is declared.
TEST_F(Stage15BossEffectTest, EdgeBarsFollowTheSwitchesUntilACard)
{
    struct Case {
        double sides, ends;
        size_t red, blue;
    };
    const Case cases[] = {{0, 0, 0, 0}, {1, 0, 2, 0}, {0, 1, 0, 2}, {1, 1, 2, 2}};
    Spawn("AREAEDGE", kEdgeLayer);
    for (const Case& c : cases) {
        KitTraceClear();
        gBoss.vars[0] = c.sides;
        gBoss.vars[1] = c.ends;
        Run(kEdgeLayer);
        size_t red = 0, blue = 0;
        for (const TraceRecord& r : Calls(KitOp::GfxDrawBox)) {
            red += static_cast<uint32_t>(r.Arg(4)) == GfxColor(255, 0, 0) ? 1 : 0;
            blue += static_cast<uint32_t>(r.Arg(4)) == GfxColor(0, 0, 255) ? 1 : 0;
        }
        EXPECT_EQ(red, c.red) << c.sides << c.ends;
        EXPECT_EQ(blue, c.blue) << c.sides << c.ends;
    }
    gBoss.spellActive = 1;
    Run(kEdgeLayer);
    EXPECT_EQ(Find("AREAEDGE"), nullptr);
}

// The machine follows the boss; seven charges at frames 60, 65, ..., 90
// bring out the satellites, the sixth drawn once seven are counted; six
// jets on every even frame from 105; it turns from frame 121 and is gone
// when the phase changes.
TEST_F(Stage15BossEffectTest, MachineChargesSatellitesJetsAndEndsWithItsPhase)
{
    Spawn("WENDAROEFFECT", kMachineLayer, 8.0);
    Run(kMachineLayer, 60);
    EXPECT_EQ(Count("POWER"), 0);
    const Effect* m = Find("WENDAROEFFECT");
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->scratch[0], 30 * 0.03, 1e-5);
    EXPECT_NEAR(m->scratch[1], 30 * 0.03, 1e-5);
    Run(kMachineLayer, 31);  // frames 60 .. 90
    EXPECT_EQ(Count("POWER"), 7);
    EXPECT_EQ(m->scratch[3], 7.0);
    KitTraceClear();
    gBoss.x = 100;
    Run(kMachineLayer, 14);  // frames 91 .. 104
    EXPECT_EQ(m->x, 100.0);
    EXPECT_EQ(Count("JET"), 0);
    EXPECT_EQ(DrawsOf(KitOp::GfxDrawImageRotated, "WENDARO03", 4), 6 * 14);
    Run(kMachineLayer, 2);  // 105, 106 (odd frames fire none)
    EXPECT_EQ(Count("JET"), 6);
    const Effect* jet = Find("JET");
    EXPECT_EQ(jet->layer, kJetLayer);
    EXPECT_EQ(jet->image, gImageRegistry.Get("WENDARO04"));
    EXPECT_NEAR(jet->y, std::sin(30 * 0.01745329238474369) * 110 + 166 + 25, 1e-6);
    Run(kMachineLayer, 15);  // to frame 121, the first turned
    EXPECT_EQ(m->scratch[2], 1.0);
    gBoss.phasesLeft = 7;
    Run(kMachineLayer);
    EXPECT_EQ(Find("WENDAROEFFECT"), nullptr);
}

TEST_F(Stage15BossEffectTest, JetStretchesDownAndFadesOverTenFrames)
{
    Spawn("JET", kJetLayer, 0.0, gImageRegistry.Get("WENDARO04"), 100.0, 50.0);
    Run(kJetLayer, 2);
    const auto flames = Calls(KitOp::GfxDrawImageStretched);
    ASSERT_EQ(flames.size(), 2u);
    EXPECT_EQ(flames[1].IntArg(0), 82);
    EXPECT_EQ(flames[1].IntArg(2), 118);
    EXPECT_EQ(flames[1].IntArg(3), 65);
    EXPECT_EQ(flames[1].state.blendParam, 230);
    EXPECT_EQ(RunsUntilGone("JET", kJetLayer), 8);
}

}  // namespace
