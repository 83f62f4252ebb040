// The stage effects of stages 1 to 3: the lights of the stage-1 boss, the
// anchor trail of stage 2 and the boss's sister of stage 3.
#include "play/boss.h"
#include "play/player.h"
#include "play/stage_state.h"
#include "play/talk.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "tests/play/effect_kind_fixture.h"

#include <cmath>

namespace {

class StageLightEffectTest : public EffectKindTest {
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        gBoss.spellActive = 1;
    }

    std::vector<int32_t> Alphas(KitOp op) const
    {
        std::vector<int32_t> alphas;
        for (const TraceRecord& r : Calls(op))
            alphas.push_back(r.state.blendParam);
        return alphas;
    }
};

// Fixed lives after three paused runs (which leave the counter alone); none
// of these kinds draws a random number.
TEST_F(StageLightEffectTest, FixedLifetimes)
{
    const LifetimeCase cases[] = {
        {"LIGHT1", 7, 180, 180}, {"LIGHT1", 7, 90, 90}, {"LIGHT1", 7, 20, 20},
        {"LIGHT2", 7, 0, 31},    {"ANCHOR", 2, 45, 32},
    };
    for (const LifetimeCase& c : cases) {
        EXPECT_EQ(DrawsMadeBy([&] { ExpectLifetimeAfterStoppedRuns(c, gPauseMenu.paused); }), 0)
            << c.kind;
    }
}

// The radius of the closing lights and the flash: 200 on LAP 2, 100 on LAP
// 1 and in the overdrive mode (also on LAP 2).
TEST_F(StageLightEffectTest, LightRadiusByLapAndOverdrive)
{
    struct Case {
        uint8_t lapTwo, overdrive;
        int32_t radius;
    };
    for (const Case& c : {Case{0, 0, 100}, Case{1, 0, 200}, Case{1, 1, 100}, Case{0, 1, 100}}) {
        KitTraceClear();
        gEffectManager.Clear();
        gStageState.lapTwo = c.lapTwo;
        gStageState.overdrive = c.overdrive;
        Spawn("LIGHT1", 7, 180, 0, 200, 300);
        Spawn("LIGHT2", 7, 0, 0, 120.7, 80.2);
        Run(7);
        const auto circles = Calls(KitOp::GfxDrawCircle);
        ASSERT_EQ(circles.size(), 4u);
        for (const TraceRecord& r : circles)
            EXPECT_EQ(r.IntArg(2), c.radius);
        EXPECT_EQ(circles[3].IntArg(0), 120);
        EXPECT_EQ(circles[3].IntArg(1), 80);
        EXPECT_EQ(static_cast<uint32_t>(circles[0].Arg(3)), GfxColor(255, 255, 0));
        EXPECT_EQ(circles[0].state.blend, KitBlendAdd);
    }
}

// Three circles 120 degrees apart close on the point from 100 pixels,
// turning 2 degrees a frame; the light fades in over 31 frames and out
// over the last 30; the end of the spell takes it at once.
TEST_F(StageLightEffectTest, ClosingLightsTurnInAndFade)
{
    Spawn("LIGHT1", 7, 100, 0, 200, 300);
    Run(7, 11);
    const auto circles = Calls(KitOp::GfxDrawCircle);
    ASSERT_EQ(circles.size(), 33u);
    EXPECT_EQ(circles[0].IntArg(0), 300);
    EXPECT_EQ(circles[0].IntArg(1), 300);
    const double distance = 100 - 10 * 3.33;
    const double a = (240 + 20) * kDegToRad;
    EXPECT_NEAR(circles[32].IntArg(0), std::cos(a) * distance + 200, 1.0);
    EXPECT_NEAR(circles[32].IntArg(1), std::sin(a) * distance + 300, 1.0);
    Run(7, 89);
    EXPECT_EQ(Find("LIGHT1"), nullptr);
    const std::vector<int32_t> alpha = Alphas(KitOp::GfxDrawCircle);
    EXPECT_EQ(alpha[3 * 31], 69);       // 31 x 2.25 = 69.75 at its brightest
    EXPECT_EQ(alpha[3 * 70], 69);       // held until frame param - 30
    EXPECT_EQ(alpha[3 * 71], 67);
    EXPECT_EQ(alpha.back(), ToInt32(69.75 - 29 * 2.25));

    gEffectManager.Clear();
    Spawn("LIGHT1", 7, 100, 0, 200, 300);
    Run(7, 5);
    gBoss.spellActive = 0;
    Run(7);
    EXPECT_EQ(Find("LIGHT1"), nullptr);
}

// Paused at frame 5 the flash keeps brightening 17 a run; after the pause
// it falls from that higher value.
TEST_F(StageLightEffectTest, FlashBrightensWhilePaused)
{
    Spawn("LIGHT2", 7, 0, 0, 100, 100);
    Run(7, 5);
    gPauseMenu.paused = 1;
    Run(7, 4);
    gPauseMenu.paused = 0;
    Run(7, 26);
    EXPECT_EQ(Find("LIGHT2"), nullptr);
    // The values asked for (the kit holds them at 255).
    std::vector<int32_t> alpha;
    for (const TraceRecord& r : Calls(KitOp::GfxSetBlendMode))
        if (r.IntArg(0) == KitBlendAdd)
            alpha.push_back(r.IntArg(1));
    ASSERT_EQ(alpha.size(), 35u);
    EXPECT_EQ(alpha[5], 85);
    EXPECT_EQ(alpha[8], 136);
    EXPECT_EQ(alpha[18], 17 * 18);  // frame 14, the last rise
    EXPECT_EQ(alpha[19], 17 * 19);
    EXPECT_EQ(alpha.back(), 17 * 19 - 17 * 15);
}

// The search lights circle (224, 240) at 150 pixels, 0.8 degrees a frame in
// opposite directions, at whole pixels. From frame 31 (paused runs too)
// each writes whether the player is within 100 + the hit radius into boss
// variable 6 or 7, whatever its drawn radius.
TEST_F(StageLightEffectTest, SearchLightsTellWhetherThePlayerIsInside)
{
    gPlayer.hitRadius = 0.75;
    gBoss.SetVar(6, -5);
    gBoss.SetVar(7, -5);
    Spawn("LIGHT3", 7, 0);
    Spawn("LIGHT3", 7, 1);
    Run(7, 31);
    EXPECT_EQ(gBoss.GetVar(6), -5);
    EXPECT_EQ(gBoss.GetVar(7), -5);
    const auto place = [](double sign, double offset, int32_t frame) {
        const double a = (sign < 0 ? -0.8 * frame : 0.8 * frame + 180) * kDegToRad;
        return std::pair<int32_t, int32_t>{ToInt32(std::cos(a) * 150 + 224),
                                           ToInt32(std::sin(a) * 150 + 240)};
    };
    const auto light0 = place(-1, 0, 31);
    const auto light1 = place(1, 0, 31);
    gPlayer.x = light0.first + 99;
    gPlayer.y = light0.second;
    gPauseMenu.paused = 1;
    Run(7);
    EXPECT_EQ(gBoss.GetVar(6), 1.0);
    EXPECT_EQ(gBoss.GetVar(7), 0.0);
    EXPECT_EQ(gEffectManager.effects[0].x, light0.first);
    EXPECT_EQ(gEffectManager.effects[1].y, light1.second);
    gPlayer.x = light0.first + 101;
    Run(7);
    EXPECT_EQ(gBoss.GetVar(6), 0.0);
    gPlayer.x = light1.first;
    gPlayer.y = light1.second - 100.5;
    Run(7);
    EXPECT_EQ(gBoss.GetVar(7), 1.0);
    const auto circles = Calls(KitOp::GfxDrawCircle);
    EXPECT_EQ(circles[0].IntArg(2), 0);
    EXPECT_EQ(circles.back().IntArg(2), 103);  // 31 x 3.33, no longer growing past 100
    EXPECT_EQ(circles.back().state.blendParam, 155);
    gBoss.spellActive = 0;
    Run(7);
    EXPECT_TRUE(gEffectManager.effects.Empty());
}

// An anchor's imprint: turned to its heading, fading 8.5 a run, also paused.
TEST_F(StageLightEffectTest, AnchorTrailFades)
{
    Spawn("ANCHOR", 2, 135, 44, 100.9, 50.2);
    Run(2, 2);
    gPauseMenu.paused = 1;
    Run(2, 2);
    const auto draws = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].IntArg(0), 100);
    EXPECT_EQ(draws[0].IntArg(1), 50);
    EXPECT_DOUBLE_EQ(draws[0].Arg(2), 1.0);
    EXPECT_EQ(draws[0].Arg(3), static_cast<float>(45 * kDegToRad));
    EXPECT_EQ(draws[0].IntArg(4), 44);
    EXPECT_EQ(Alphas(KitOp::GfxDrawImageRotated), (std::vector<int32_t>{255, 246, 238, 229}));
}

// Spawned once the dialogue is over, the sister moves down 4 pixels once
// and stops; she starts the fade to black in her second run and the fade
// back in her 121st, where she leaves.
TEST_F(StageLightEffectTest, SisterLeavesThroughBlackAfterTheDialogue)
{
    gTalk.active = 0;
    Spawn("BRUN1", 1, 0, 33, 320, -150);
    Run(1, 3);
    EXPECT_DOUBLE_EQ(Find("BRUN1")->y, -146);
    EXPECT_DOUBLE_EQ(Find("BRUN1")->x, 320);
    EXPECT_EQ(Count("FADEOUT"), 1);
    EXPECT_EQ(Find("FADEOUT")->param, 120);
    EXPECT_EQ(Find("FADEOUT")->layer, 8);
    EXPECT_EQ(RunsUntilGone("BRUN1", 1), 118);
    EXPECT_EQ(Count("FADEIN"), 1);
    EXPECT_EQ(Find("FADEIN")->param, 120);
}

// During the dialogue she walks 4 pixels a frame, slowing after 50 frames
// and stopping at 80; drawn bobbing from row 0 of her sheet.
TEST_F(StageLightEffectTest, SisterWalksInDuringTheDialogue)
{
    gTalk.active = 1;
    Spawn("BRUN1", 1, 0, 33, 320, -150);
    Run(1, 50);
    EXPECT_DOUBLE_EQ(Find("BRUN1")->y, -150 + 4 * 50);
    Run(1, 100);
    const double stopped = Find("BRUN1")->y;
    EXPECT_LT(stopped, -150 + 4 * 80);
    EXPECT_GT(stopped, -150 + 4 * 60);
    EXPECT_EQ(Count("FADEOUT"), 0);
    const auto cells = Calls(KitOp::GfxDrawImagePart);
    ASSERT_EQ(cells.size(), 150u);
    EXPECT_EQ(cells[0].IntArg(0), 320 - 43);
    EXPECT_EQ(cells[0].IntArg(1), -150 + 4 - 43);  // the first step comes before the drawing
    EXPECT_EQ(cells[45].IntArg(1), ToInt32(1.0 * 7.5 + (-150 + 4 * 46 - 43)));
    EXPECT_EQ(cells[0].IntArg(3), 0);
    EXPECT_EQ(cells[0].IntArg(4), 86);
    EXPECT_EQ(cells[0].IntArg(6), 33);
    EXPECT_EQ(cells[0].state.filter, KitFilterBilinear);
    // Columns by animation step (one step each 15 frames): 0 1 2, then in
    // place of 3 column 1, or 3 every third time.
    std::vector<int32_t> columns;
    for (int32_t step = 0; step < 12; ++step)
        columns.push_back(cells[step * 15 + 1 < 150 ? step * 15 + 1 : 149].IntArg(2) / 86);
    EXPECT_EQ(std::vector<int32_t>(columns.begin(), columns.begin() + 9),
              (std::vector<int32_t>{0, 1, 2, 3, 0, 1, 2, 1, 0}));
}

// Beside the boss: idle in row 0 for 300 frames, then row 3, cells 0, 1, 2
// for 15 frames each, the last held. Paused at a multiple of 15 the idle
// steps on every run. The boss's defeat leaves a break ring and takes her.
TEST_F(StageLightEffectTest, SisterBesideTheBossPosesAndBreaks)
{
    gImageRegistry.Register("BOSSBREAK", 61);
    Spawn("BRUN2", 3, 0, 33, 224, 116);
    Run(3, 15);
    gPauseMenu.paused = 1;
    Run(3, 3);
    EXPECT_DOUBLE_EQ(Find("BRUN2")->scratch[2], 4);
    gPauseMenu.paused = 0;
    Run(3, 285);
    KitTraceClear();
    Run(3, 50);
    const auto cells = Calls(KitOp::GfxDrawImagePart);
    ASSERT_EQ(cells.size(), 50u);
    EXPECT_EQ(cells[0].IntArg(3), 3 * 86);
    EXPECT_EQ(cells[0].IntArg(2), 0);
    EXPECT_EQ(cells[14].IntArg(2), 0);
    EXPECT_EQ(cells[15].IntArg(2), 86);
    EXPECT_EQ(cells[30].IntArg(2), 172);
    EXPECT_EQ(cells[49].IntArg(2), 172);
    EXPECT_EQ(cells[0].IntArg(0), 224 - 43);
    gBoss.defeated = 1;
    Run(3);
    EXPECT_EQ(Find("BRUN2"), nullptr);
    const Effect* ring = Find("BOSSBREAKB");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->image, 61);
    EXPECT_EQ(ring->layer, 8);
    EXPECT_DOUBLE_EQ(ring->x, 224);
    EXPECT_DOUBLE_EQ(ring->y, 116);
}

}  // namespace
