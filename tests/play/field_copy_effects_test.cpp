// The effects that draw the play field back from a copy of itself, and the
// two that draw it through a pixel shader.
#include "play/boss.h"
#include "play/shader_effects.h"
#include "play/stage_state.h"
#include "services/numeric.h"
#include "tests/play/effect_kind_fixture.h"

#include <cmath>

namespace {

class FieldCopyEffectTest : public EffectKindTest {
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        gBoss.phasesLeft = 1;
        gBoss.spellActive = 1;
    }

    // The kit calls of one run, by operation, in order.
    std::vector<KitOp> Ops() const
    {
        std::vector<KitOp> ops;
        for (const TraceRecord& r : KitTrace())
            ops.push_back(r.op);
        return ops;
    }

    // The calls of the last run: the field copied into a new 384 x 448 image,
    // then `middle` (a clear or the inversion), `draw` drawing the copy
    // (its handle at argument imageArg) and the copy deleted. The draw.
    TraceRecord ExpectCopyDrawn(KitOp middle, KitOp draw, int imageArg) const
    {
        EXPECT_EQ(Ops(), (std::vector<KitOp>{KitOp::GfxCreateImage, KitOp::GfxCopyScreenToImage,
                                              middle, draw, KitOp::GfxDeleteHandle}));
        const auto created = Calls(KitOp::GfxCreateImage);
        const auto copies = Calls(KitOp::GfxCopyScreenToImage);
        const auto draws = Calls(draw);
        const auto deleted = Calls(KitOp::GfxDeleteHandle);
        if (created.size() != 1 || copies.size() != 1 || draws.size() != 1 || deleted.size() != 1) {
            ADD_FAILURE() << "not one copy drawn";
            return TraceRecord();
        }
        const int32_t copy = created[0].result;
        EXPECT_EQ(created[0].IntArg(0), 384);
        EXPECT_EQ(created[0].IntArg(1), 448);
        const int32_t field[5] = {32, 16, 416, 464, copy};
        for (int32_t i = 0; i < 5; ++i)
            EXPECT_EQ(copies[0].IntArg(i), field[i]);
        EXPECT_EQ(draws[0].IntArg(imageArg), copy);
        EXPECT_EQ(deleted[0].IntArg(0), copy);
        return draws[0];
    }
};

// EXTEND and TURN live through the boss's last phase, EXTENDANDROTA, MOSAIC
// and DIVE through the spell card, HANTEN 16 runs at most; none of them
// draws a random number.
TEST_F(FieldCopyEffectTest, LifetimesFollowTheBoss)
{
    struct Case {
        const char* kind;
        int32_t layer;
        bool endsWithPhase;
    };
    const Case cases[] = {{"EXTEND", 8, true},  {"TURN", 8, true},  {"EXTENDANDROTA", 8, false},
                          {"MOSAIC", 7, false}, {"DIVE", 7, false}, {"HANTEN", 8, false}};
    for (const Case& c : cases) {
        gEffectManager.Clear();
        gBoss.phasesLeft = 1;
        gBoss.spellActive = 1;
        EXPECT_EQ(DrawsMadeBy([&] {
                      Spawn(c.kind, c.layer);
                      Run(c.layer, 10);
                  }),
                  0)
            << c.kind;
        ASSERT_NE(Find(c.kind), nullptr) << c.kind;
        // The other end condition first: it leaves the effect running.
        void (*const endPhase)() = [] { gBoss.phasesLeft = 2; };
        void (*const endSpell)() = [] { gBoss.spellActive = 0; };
        (c.endsWithPhase ? endSpell : endPhase)();
        Run(c.layer);
        ASSERT_NE(Find(c.kind), nullptr) << c.kind;
        (c.endsWithPhase ? endPhase : endSpell)();
        Run(c.layer);
        EXPECT_EQ(Find(c.kind), nullptr) << c.kind;
        EXPECT_EQ(gEffectManager.layerCount[c.layer], 0) << c.kind;
    }
}

// On LAP 1 the amplitude stops growing at 0.25 after 125 frames, so the
// zoom swings between 0.75 and 1.25; on LAP 2 it reaches 0.5. Each run
// clears the screen and draws the copy about the field's centre, opaque.
TEST_F(FieldCopyEffectTest, ExtendBreathesUpToItsLapsAmplitude)
{
    for (const bool lapTwo : {false, true}) {
        gEffectManager.Clear();
        gStageState.lapTwo = lapTwo ? 1 : 0;
        Spawn("EXTEND", 8);
        Run(8, 124);
        EXPECT_LT(Find("EXTEND")->scratch[2], 0.25);
        Run(8, 1);
        EXPECT_NEAR(Find("EXTEND")->scratch[2], 0.25, 1e-5);
        Run(8, 200);
        EXPECT_NEAR(Find("EXTEND")->scratch[2], lapTwo ? 0.5 : 0.25, 0.0021);
        KitTraceClear();
        double lowest = 2, highest = 0;
        for (int32_t i = 0; i < 360; ++i) {
            Run(8);
            const double scale = Calls(KitOp::GfxDrawImageRotated).back().Arg(2);
            lowest = std::min(lowest, scale);
            highest = std::max(highest, scale);
        }
        const double amplitude = Find("EXTEND")->scratch[2];
        EXPECT_NEAR(lowest, 1 - amplitude, 1e-3);
        EXPECT_NEAR(highest, 1 + amplitude, 1e-3);
    }
    KitTraceClear();
    Run(8);
    const TraceRecord draw = ExpectCopyDrawn(KitOp::GfxClearScreen, KitOp::GfxDrawImageRotated, 4);
    EXPECT_EQ(draw.IntArg(0), 224);
    EXPECT_EQ(draw.IntArg(1), 240);
    EXPECT_DOUBLE_EQ(draw.Arg(3), 0.0);
    EXPECT_EQ(draw.IntArg(5), 0);
}

// Paused, the zoom holds; the rocking angle follows the phase a tenth as
// fast, a whole turn each way, and the amplitude stops at 0.3.
TEST_F(FieldCopyEffectTest, ExtendAndRotaRocks)
{
    Spawn("EXTENDANDROTA", 8);
    Run(8, 1000);
    Effect* e = Find("EXTENDANDROTA");
    EXPECT_NEAR(e->scratch[2], 0.3, 0.0021);
    EXPECT_DOUBLE_EQ(e->scratch[1], 1000);
    EXPECT_NEAR(e->scratch[3], std::sin(100 * kDegToRad) * 360, 1e-3);
    const double rock = e->scratch[3];
    gPauseMenu.paused = 1;
    KitTraceClear();
    Run(8, 3);
    EXPECT_DOUBLE_EQ(e->scratch[1], 1000);
    EXPECT_EQ(Calls(KitOp::GfxDrawImageRotated).size(), 3u);
    EXPECT_DOUBLE_EQ(Calls(KitOp::GfxDrawImageRotated)[0].Arg(3), -rock * kDegToRad);
}

// The inverted copy lands on the field at (32, 16) without a clear, and the
// flash ends after 16 runs even while the game is paused.
TEST_F(FieldCopyEffectTest, InvertFlashCountsPausedRuns)
{
    gPauseMenu.paused = 1;
    Spawn("HANTEN", 8);
    EXPECT_EQ(RunsUntilGone("HANTEN", 8), 16);
    gPauseMenu.paused = 0;
    gEffectManager.Clear();
    Spawn("HANTEN", 8);
    KitTraceClear();
    Run(8);
    const TraceRecord draw = ExpectCopyDrawn(KitOp::GfxFilterImage, KitOp::GfxDrawImage, 2);
    EXPECT_EQ(Calls(KitOp::GfxFilterImage)[0].IntArg(1), KitImageFilterInvert);
    EXPECT_EQ(draw.IntArg(0), 32);
    EXPECT_EQ(draw.IntArg(1), 16);
    EXPECT_EQ(draw.IntArg(3), 0);
}

// With boss variable 0 set for 360 frames on LAP 1 the half-width runs from
// 192 through 0 to -192: the copy ends turned over left-right; the height,
// whose variable is not set, stays.
TEST_F(FieldCopyEffectTest, TurnFlipsTheFieldWhileItsVariableIsSet)
{
    Spawn("TURN", 8);
    Run(8);
    gBoss.SetVar(0, 1);
    double narrowest = 192;
    for (int32_t i = 0; i < 360; ++i) {
        Run(8);
        narrowest = std::min(narrowest, std::fabs(Find("TURN")->scratch[0]));
    }
    EXPECT_LT(narrowest, 1.0);
    gBoss.SetVar(0, 0);
    KitTraceClear();
    Run(8, 2);
    const auto stretched = Calls(KitOp::GfxDrawImageStretched);
    ASSERT_EQ(stretched.size(), 2u);
    for (const TraceRecord& r : stretched) {
        EXPECT_EQ(r.IntArg(0), 415);  // trunc(224 + 191.99...)
        EXPECT_EQ(r.IntArg(2), 32);
        EXPECT_EQ(r.IntArg(1), 16);
        EXPECT_EQ(r.IntArg(3), 464);
        EXPECT_EQ(r.IntArg(5), 0);
    }
    EXPECT_EQ(Calls(KitOp::GfxClearScreen).size(), 2u);
    // LAP 2 turns faster: the top-bottom axis at 0.375 degrees a frame.
    gEffectManager.Clear();
    gStageState.lapTwo = 1;
    Spawn("TURN", 8);
    gBoss.SetVar(1, 1);
    Run(8, 201);
    EXPECT_NEAR(Find("TURN")->scratch[1], std::sin((0.375 * 200 + 90) * kDegToRad) * 224, 1e-3);
    EXPECT_DOUBLE_EQ(Find("TURN")->scratch[0], 192);
}

// Each MOSAIC loads the shader again in its first run and draws with the
// new handle: the copy bound to stage 0, one quad of 509 x 514 pixels from
// the field's corner, texture coordinates 0..1, white at vertex 0 only.
TEST_F(FieldCopyEffectTest, MosaicLoadsItsShaderAndDrawsTheQuad)
{
    dir->WriteFile("GAMEDATA/shader/Mosaic.pso", "void main() { fragColor = vec4(1.0); }\n");
    std::vector<int32_t> shaders;
    for (int32_t i = 0; i < 2; ++i) {
        gEffectManager.Clear();
        KitTraceClear();
        Spawn("MOSAIC", 7);
        Run(7, 2);
        const auto loads = Calls(KitOp::GfxLoadPixelShader);
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].text, "GAMEDATA//shader//Mosaic.pso");
        shaders.push_back(gMosaicShader);
        EXPECT_EQ(Calls(KitOp::GfxSetPixelShader).back().IntArg(0), gMosaicShader);
    }
    EXPECT_GT(shaders[0], 0);
    EXPECT_GT(shaders[1], shaders[0]);
    EXPECT_EQ(Calls(KitOp::GfxSetShaderConstant).size(), 0u);
    const TraceRecord draw = Calls(KitOp::GfxDrawShaderPrimitives).back();
    EXPECT_EQ(draw.IntArg(0), 6);
    EXPECT_EQ(draw.IntArg(1), KitPrimitiveTriangleList);
    EXPECT_EQ(draw.IntArg(3), Calls(KitOp::GfxCreateImage).back().result);
    EXPECT_EQ(Calls(KitOp::GfxSetShaderTexture).back().IntArg(0), 0);
    const ShaderQuad& q = gMosaicVertices;
    const float expected[6][4] = {{32, 16, 0, 0},   {541, 16, 1, 0}, {32, 530, 0, 1},
                                  {541, 530, 1, 1}, {32, 530, 0, 1}, {541, 16, 1, 0}};
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(q[i].x, expected[i][0]) << i;
        EXPECT_EQ(q[i].y, expected[i][1]) << i;
        EXPECT_EQ(q[i].u, expected[i][2]) << i;
        EXPECT_EQ(q[i].v, expected[i][3]) << i;
        EXPECT_EQ(q[i].su, q[i].u) << i;
        EXPECT_EQ(q[i].rhw, 1.0f) << i;
        EXPECT_EQ(q[i].diffuse, i == 0 ? GfxPackColor(255, 255, 255, 255) : 0u) << i;
    }
}

// Paused at its first frame it loads the shader again in every run; each
// load releases the handle it replaces, so only the last stays.
TEST_F(FieldCopyEffectTest, ShaderReloadsWhilePausedReleaseTheOldHandle)
{
    dir->WriteFile("GAMEDATA/shader/Gauss.pso", "void main() { fragColor = vec4(1.0); }\n");
    gPauseMenu.paused = 1;
    Spawn("DIVE", 7);
    Run(7, 3);
    std::vector<int32_t> loaded;
    for (const TraceRecord& r : Calls(KitOp::GfxLoadPixelShader))
        loaded.push_back(r.result);
    ASSERT_EQ(loaded.size(), 3u);
    EXPECT_EQ(gGaussShader, loaded[2]);
    std::vector<int32_t> released;
    for (const TraceRecord& r : Calls(KitOp::GfxDeleteHandle))
        if (r.IntArg(0) == loaded[0] || r.IntArg(0) == loaded[1] || r.IntArg(0) == loaded[2])
            released.push_back(r.IntArg(0));
    EXPECT_EQ(released, (std::vector<int32_t>{loaded[0], loaded[1]}));
    gPauseMenu.paused = 0;
    Run(7, 2);  // the first unpaused run is still at frame 0
    EXPECT_EQ(Calls(KitOp::GfxLoadPixelShader).size(), 4u);
    EXPECT_EQ(Find("DIVE")->frame, 2);
}

// DIVE writes its wave into constant register 0 twice a run: the strength
// alone, then strength and wave number, from the frame before its step.
TEST_F(FieldCopyEffectTest, DiveWritesItsWaveEveryRun)
{
    Spawn("DIVE", 7);
    Run(7, 46);
    KitTraceClear();
    Run(7);
    const auto constants = Calls(KitOp::GfxSetShaderConstant);
    ASSERT_EQ(constants.size(), 2u);
    volatile double pi = 3.141592654;  // worked out at run time, in the game's precision
    const float strength = static_cast<float>(std::sin(46 * pi / 90) * 0.015f + 0.05f);
    const float waves = static_cast<float>((std::sin(46 * pi / 150) * 10 + 20) * pi);
    EXPECT_EQ(constants[0].IntArg(1), 1);
    EXPECT_EQ(static_cast<float>(constants[0].Arg(2)), strength);
    EXPECT_EQ(constants[1].IntArg(1), 2);
    EXPECT_EQ(static_cast<float>(constants[1].Arg(2)), strength);
    EXPECT_EQ(static_cast<float>(constants[1].Arg(3)), waves);
    EXPECT_EQ(Calls(KitOp::GfxLoadPixelShader).size(), 0u);
    EXPECT_EQ(Calls(KitOp::GfxSetPixelShader).back().IntArg(0), gGaussShader);
    EXPECT_EQ(Ops().back(), KitOp::GfxDeleteHandle);
}

}  // namespace
