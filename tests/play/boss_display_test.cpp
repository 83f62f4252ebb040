// The boss on the play screen: what shows under dialogue, pauses and for the
// robot midbosses, the ripple and the marker by position, the aura by
// sprite, the circles, the sprite's cells, the charge, the gauge, the timer
// and the stars.
#include "play/play_scene.h"
#include "tests/play/object_helpers.h"
#include "tests/play/screen_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

enum Handle : int32_t {
    kGlow = 9501, kMagicCircle, kLifeCircle, kSprite, kCharge, kMarker, kRobot1, kRobot2,
    kSpinner, kLarge, kPlain, kRippleShader,
};

class BossDisplayTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        RegisterKeys();
        gPlayer.y = 400;
    }

    static void RegisterKeys()
    {
        const std::pair<const char*, int32_t> keys[] = {
            {"RIPPLEAURA", kGlow}, {"MAGICCIRCLE", kMagicCircle}, {"LIFECIRCLE", kLifeCircle},
            {"FAYLINDOT", kSprite}, {"CHARGE", kCharge}, {"EMARKER", kMarker}, {"MB1DOT", kRobot1},
            {"MB2DOT", kRobot2}, {"ETORBDOT", kSpinner}, {"NARVDOT", kLarge}, {"SOLKADOT", kPlain},
        };
        for (const auto& [key, handle] : keys)
            gImageRegistry.Register(key, handle);
    }

    static void PlaceBoss(int32_t sprite, int32_t x = 200, int32_t y = 120)
    {
        Boss& b = gBoss;
        b.present = 1;
        b.spriteHandle = sprite;
        b.x = x;
        b.y = y;
        b.hp = 50;
        b.maxHp = 100;
        b.time = 20;
        b.displayName = "Boss";
        b.chargeLong = 1;
    }

    static int32_t TextCount(const std::string& text)
    {
        int32_t n = 0;
        for (const TraceRecord& r : KitTrace())
            n += (r.op == KitOp::FntDrawString || r.op == KitOp::FntDrawFormat) && r.text == text ? 1 : 0;
        return n;
    }

    static int32_t Ops(KitOp op)
    {
        int32_t n = 0;
        for (const TraceRecord& r : KitTrace())
            n += r.op == op ? 1 : 0;
        return n;
    }
};

// The robot midbosses have no glow, ripple, circles or aura, but their
// sprite, charge, name and marker; dialogue hides the circles and the
// figures; a hidden boss shows only its glow, sprite and charge; a pause
// stops the aura.
TEST_F(BossDisplayTest, WhatShowsWhen)
{
    struct Case {
        const char* name;
        int32_t sprite;
        uint8_t talk, hidden, paused;
        int32_t glow, ripple, circles, sprite_, charge, name_, marker, auraDraws;
    };
    const Case cases[] = {
        {"fight", kSprite, 0, 0, 0, 2, 1, 2, 1, 1, 1, 1, 2},
        {"robot 1", kRobot1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0},
        {"robot 2", kRobot2, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0},
        {"dialogue", kSprite, 1, 0, 0, 2, 1, 0, 1, 1, 0, 1, 0},
        {"hidden", kSprite, 0, 1, 0, 2, 1, 0, 1, 1, 0, 0, 0},
        {"paused", kSprite, 0, 0, 1, 2, 1, 2, 1, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        ResetPlayObjects();
        RegisterKeys();
        gRippleEnabled = 1;
        gStageState.rippleShader = kRippleShader;
        PlaceBoss(c.sprite);
        gTalk.active = c.talk;
        gBoss.hidden = c.hidden;
        gPauseMenu.paused = c.paused;
        KitTraceClear();
        // auraFrame 0: one of each aura kind, each with its random draw.
        EXPECT_EQ(DrawsMadeBy([] { DrawPlayScreen(); }), c.auraDraws) << c.name;
        EXPECT_EQ(int32_t(DrawsOf(kGlow).size()), c.glow) << c.name;
        EXPECT_EQ(Ops(KitOp::GfxDrawShaderPrimitives), c.ripple) << c.name;
        EXPECT_EQ(int32_t(DrawsOf(kMagicCircle).size() + DrawsOf(kLifeCircle).size()), c.circles) << c.name;
        EXPECT_EQ(int32_t(DrawsOf(c.sprite).size()), c.sprite_) << c.name;
        EXPECT_EQ(int32_t(DrawsOf(kCharge).size()), c.charge) << c.name;
        EXPECT_EQ(TextCount("Boss"), c.name_) << c.name;
        EXPECT_EQ(int32_t(DrawsOf(kMarker).size()), c.marker) << c.name;
        EXPECT_EQ(int32_t(EffectsOfKind("BOSSAURA").size() + EffectsOfKind("BOSSAURA2").size()), c.auraDraws)
            << c.name;
    }
}

// The ripple needs the setting and a boss over the field (32 <= x <= 416,
// y >= 0); its square keeps inside the screen. The marker follows x within
// 52..396.
TEST_F(BossDisplayTest, RippleAndMarkerByPosition)
{
    struct Case {
        int32_t x, y;
        uint8_t enabled;
        bool ripple;
        int32_t left, top, markerX;
    };
    const Case cases[] = {
        {20, 100, 1, false, 0, 0, 52},     {500, 100, 1, false, 0, 0, 396},
        {200, -10, 1, false, 0, 0, 200},   {200, 100, 0, false, 0, 0, 200},
        {32, 0, 1, true, 0, 0, 52},        {416, 400, 1, true, 192, 224, 396},
        {250, 200, 1, true, 122, 72, 250},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.x) + "," + std::to_string(c.y);
        gRippleEnabled = c.enabled;
        gStageState.rippleShader = kRippleShader;
        gStageState.LoadRippleShader();
        gStageState.rippleShader = kRippleShader;
        gStageState.rippleFrame = 0;
        gBoss.x = c.x;
        gBoss.y = c.y;
        KitTraceClear();
        gStageState.DrawRipple();
        gBoss.DrawMarker();
        const auto marker = DrawsOf(kMarker);
        ASSERT_EQ(marker.size(), 1u) << name;
        EXPECT_EQ(marker[0].IntArg(0), c.markerX) << name;
        EXPECT_EQ(marker[0].IntArg(1), 473) << name;
        EXPECT_EQ(marker[0].state.blend, KitBlendAdd) << name;
        const auto copies = Calls(KitOp::GfxCopyScreenToImage);
        ASSERT_EQ(copies.size(), c.ripple ? 1u : 0u) << name;
        EXPECT_EQ(gStageState.rippleFrame, c.ripple ? 1 : 0) << name;
        if (!c.ripple)
            continue;
        EXPECT_EQ((std::vector<int32_t>{copies[0].IntArg(0), copies[0].IntArg(1), copies[0].IntArg(2),
                                        copies[0].IntArg(3)}),
                  (std::vector<int32_t>{c.left, c.top, c.left + 256, c.top + 256}))
            << name;
        // The quad (0, 1, 2) (3, 2, 1) over the square.
        const ShaderVertex* v = gStageState.rippleVertices;
        const float xs[6] = {float(c.left), float(c.left + 256), float(c.left), float(c.left + 256),
                             float(c.left), float(c.left + 256)};
        const float ys[6] = {float(c.top), float(c.top), float(c.top + 256), float(c.top + 256),
                             float(c.top + 256), float(c.top)};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(v[i].x, xs[i]) << name << " vertex " << i;
            EXPECT_EQ(v[i].y, ys[i]) << name << " vertex " << i;
            EXPECT_EQ(v[i].u, i == 1 || i == 3 || i == 5 ? 1.0f : 0.0f) << name << " vertex " << i;
        }
        // The copy is made, bound, drawn through the shader and released.
        const int32_t image = Calls(KitOp::GfxCreateImage)[0].result;
        EXPECT_GT(image, 0);
        EXPECT_EQ(copies[0].IntArg(4), image);
        EXPECT_EQ(Calls(KitOp::GfxSetShaderTexture)[0].IntArg(1), image);
        EXPECT_EQ(Calls(KitOp::GfxSetPixelShader)[0].IntArg(0), kRippleShader);
        const auto draw = Calls(KitOp::GfxDrawShaderPrimitives);
        ASSERT_EQ(draw.size(), 1u);
        EXPECT_EQ(draw[0].IntArg(0), 6);
        EXPECT_EQ(draw[0].IntArg(1), KitPrimitiveTriangleList);
        EXPECT_EQ(Calls(KitOp::GfxDeleteHandle)[0].IntArg(0), image);
    }
}

// Register 0 is written twice: the strength alone, then with the wave
// number; at frame 1 these are 0.05 + 0.02 sin(pi/75) and
// (20 + 10 sin(pi/120)) pi.
TEST_F(BossDisplayTest, RippleConstants)
{
    gRippleEnabled = 1;
    gBoss.x = 200;
    gBoss.y = 200;
    gStageState.DrawRipple();
    const auto constants = Calls(KitOp::GfxSetShaderConstant);
    ASSERT_EQ(constants.size(), 2u);
    EXPECT_EQ(constants[0].IntArg(1), 1);
    EXPECT_EQ(constants[1].IntArg(1), 2);
    EXPECT_NEAR(constants[1].Arg(2), 0.0508375, 1e-6);
    EXPECT_NEAR(constants[1].Arg(3), 63.6542, 1e-3);
    EXPECT_EQ(constants[0].Arg(2), constants[1].Arg(2));

    // Paused, the frame stands: the same constants again.
    gPauseMenu.paused = 1;
    KitTraceClear();
    gStageState.DrawRipple();
    EXPECT_EQ(Calls(KitOp::GfxSetShaderConstant)[1].Arg(3), constants[1].Arg(3));
}

// The sprite's tint and its aura: one colour index each, a pause of the
// aura every 5 and 10 frames; NARVDOT is tinted but gives off no aura and
// draws no random number; a sprite not in the table leaves the tint alone.
TEST_F(BossDisplayTest, AuraBySprite)
{
    struct Case {
        int32_t sprite;
        int32_t r, g, b;
        int32_t draws;  // over 10 frames
        double colourIndex;
    };
    const Case cases[] = {
        {kSprite, 255, 255, 0, 3, 0.0},
        {kPlain, 255, 255, 255, 3, 3.0},
        {kLarge, 160, 96, 128, 0, 0.0},
        {9999, 10, 20, 30, 0, 0.0},
    };
    for (const Case& c : cases) {
        gEffectManager.Clear();
        PlaceBoss(c.sprite);
        gBoss.auraFrame = 0;
        GfxSetBright(10, 20, 30);
        KitTraceClear();
        gBoss.DrawAuraGlow();
        const auto glow = DrawsOf(kGlow);
        ASSERT_EQ(glow.size(), 2u);
        EXPECT_EQ((std::vector<int32_t>{glow[0].state.brightR, glow[0].state.brightG, glow[0].state.brightB}),
                  (std::vector<int32_t>{c.r, c.g, c.b}))
            << c.sprite;
        EXPECT_EQ(glow[0].Arg(2), 1.5);
        EXPECT_EQ(glow[1].state.blend, KitBlendSubtract);
        EXPECT_EQ(glow[1].state.blendParam, 96);
        EXPECT_EQ(glow[1].state.brightR, 254);
        EXPECT_EQ(DrawsMadeBy([] {
                      for (int i = 0; i < 10; ++i)
                          gBoss.EmitAura();
                  }),
                  c.draws)
            << c.sprite;
        EXPECT_EQ(gBoss.auraFrame, 10);
        for (const Effect* e : EffectsOfKind("BOSSAURA")) {
            EXPECT_EQ(e->param, c.colourIndex);
            EXPECT_EQ(e->layer, 5);
            EXPECT_TRUE(e->image >= 0 && e->image <= 20);
        }
    }
}

// The magic circle takes 31 draws of +0.03 to reach 0.9 (single precision:
// 30 steps make 0.8999996), paused or not; paused it does not turn, and
// once grown it pulses only while the game runs.
TEST_F(BossDisplayTest, MagicCircleGrowsThenPulses)
{
    PlaceBoss(kSprite);
    gPauseMenu.paused = 1;
    for (int i = 0; i < 30; ++i)
        gBoss.DrawMagicCircle();
    EXPECT_EQ(gBoss.circleGrown, 0);
    EXPECT_EQ(gBoss.circleAngle, 0.0);
    gBoss.DrawMagicCircle();
    EXPECT_EQ(gBoss.circleGrown, 1);

    gBoss.DrawMagicCircle();
    EXPECT_FLOAT_EQ(gBoss.circleScale, 0.9);
    EXPECT_EQ(gBoss.circlePulse, 0);
    gPauseMenu.paused = 0;
    gBoss.DrawMagicCircle();
    gBoss.DrawMagicCircle();
    EXPECT_EQ(gBoss.circlePulse, 2);
    EXPECT_EQ(gBoss.circleAngle, -10.0);
    EXPECT_NEAR(gBoss.circleScale, 0.9 + 0.1 * std::sin(0.05235987756666667), 1e-6);
    const auto draws = DrawsOf(kMagicCircle);
    EXPECT_NEAR(draws.back().Arg(3), -5.0 * 0.01745329238474369, 1e-7);
}

// The life circle's scale is hp / maxHp + 1; between phases (maxHp 0) it is
// not a number and the circle is left out, still turning.
TEST_F(BossDisplayTest, LifeCircleBetweenPhases)
{
    PlaceBoss(kSprite);
    gBoss.DrawLifeCircle();
    ASSERT_EQ(DrawsOf(kLifeCircle).size(), 1u);
    EXPECT_EQ(DrawsOf(kLifeCircle)[0].Arg(2), 1.5);
    EXPECT_EQ(DrawsOf(kLifeCircle)[0].state.blendParam, 64);

    for (int32_t hp : {0, 10}) {
        gBoss.hp = hp;
        gBoss.maxHp = 0;
        KitTraceClear();
        gBoss.DrawLifeCircle();
        EXPECT_TRUE(DrawsOf(kLifeCircle).empty()) << hp;
    }
    EXPECT_EQ(gBoss.lifeCircleAngle, -15.0);
    EXPECT_EQ(Calls(KitOp::GfxSetBlendMode).back().IntArg(0), KitBlendNone);
}

// The cell by facing, and which counters move. Standing bobs 7.5 pixels:
// at 45 bob frames the sine is 1.
TEST_F(BossDisplayTest, SpriteCells)
{
    struct Case {
        const char* name;
        int32_t sprite, facing, animFrame, turn, pose, bob;
        KitOp op;
        int32_t x, y, srcX, srcY, size;
        int32_t turnAfter, poseAfter, bobAfter;
    };
    const Case cases[] = {
        {"still, 4th column on a third frame", kSprite, 0, 3, 4, 4, 44, KitOp::GfxDrawImagePart, 157, 84, 258, 0, 86, 0, 0, 45},
        {"still, 4th column shown as 2nd", kSprite, 0, 7, 0, 0, 44, KitOp::GfxDrawImagePart, 157, 84, 86, 0, 86, 0, 0, 45},
        {"still, large sheet", kLarge, 0, 2, 0, 0, 44, KitOp::GfxDrawImagePart, 115, 42, 340, 0, 170, 0, 0, 45},
        {"right, turning", kSprite, 1, 0, 4, 9, 9, KitOp::GfxDrawImagePart, 157, 77, 0, 86, 86, 5, 0, 0},
        {"right, turned", kSprite, 1, 0, 10, 0, 0, KitOp::GfxDrawImagePart, 157, 77, 172, 86, 86, 11, 0, 0},
        {"left, spinning ball", kSpinner, 2, 0, 3, 9, 9, KitOp::GfxDrawImagePartRotated, 200, 120, 0, 172, 86, 3, 0, 0},
        {"pose 3", kSprite, 3, 0, 5, 7, 0, KitOp::GfxDrawImagePart, 157, 77, 86, 258, 86, 0, 8, 1},
        {"pose 4", kSprite, 4, 0, 0, 14, 0, KitOp::GfxDrawImagePart, 157, 77, 0, 258, 86, 0, 15, 1},
        {"long pose, row 4", kSprite, 5, 0, 0, 29, 9, KitOp::GfxDrawImagePart, 157, 77, 86, 344, 86, 0, 30, 0},
        {"long pose held", kSprite, 5, 0, 0, 60, 9, KitOp::GfxDrawImagePart, 157, 77, 172, 344, 86, 0, 61, 0},
        {"facing 6", kSprite, 6, 5, 2, 2, 2, KitOp::GfxDrawImagePart, 157, 77, 86, 0, 86, 2, 2, 2},
    };
    for (const Case& c : cases) {
        PlaceBoss(c.sprite);
        Boss& b = gBoss;
        b.facing = c.facing;
        b.animFrame = c.animFrame;
        b.rightTurnFrames = b.leftTurnFrames = c.turn;
        b.poseFrames = c.pose;
        b.bobFrames = c.bob;
        KitTraceClear();
        b.DrawSprite();
        const auto draws = DrawsOf(c.sprite);
        ASSERT_EQ(draws.size(), 1u) << c.name;
        const TraceRecord& r = draws[0];
        EXPECT_EQ(r.op, c.op) << c.name;
        EXPECT_EQ((std::vector<int32_t>{r.IntArg(0), r.IntArg(1), r.IntArg(2), r.IntArg(3), r.IntArg(4)}),
                  (std::vector<int32_t>{c.x, c.y, c.srcX, c.srcY, c.size}))
            << c.name;
        const int32_t turnAfter = c.facing == 2 ? b.leftTurnFrames : b.rightTurnFrames;
        EXPECT_EQ(turnAfter, c.turnAfter) << c.name;
        EXPECT_EQ(b.poseFrames, c.poseAfter) << c.name;
        EXPECT_EQ(b.bobFrames, c.bobAfter) << c.name;
    }
    // Any other facing draws nothing; the sprite tick still runs, a frame
    // every 15 ticks.
    gBoss.facing = 7;
    gBoss.animTick = 14;
    gBoss.animFrame = 0;
    KitTraceClear();
    gBoss.DrawSprite();
    EXPECT_TRUE(DrawsOf(kSprite).empty());
    EXPECT_EQ(gBoss.animFrame, 1);
}

// The short charge shrinks from 1.5 in 30 draws, the long one in 60; both
// stand still while paused.
TEST_F(BossDisplayTest, ChargeEnds)
{
    struct Case {
        uint8_t isShort;
        int32_t draws;
        double lastScale;
    };
    for (const Case& c : {Case{1, 30, 1.5 - 0.05 * 29}, Case{0, 60, 1.5 - 0.025 * 59}}) {
        PlaceBoss(kSprite);
        gBoss.chargeLong = c.isShort ? 0 : 1;
        gBoss.chargeShort = c.isShort;
        gPauseMenu.paused = 1;
        gBoss.DrawCharge();
        EXPECT_EQ(gBoss.chargeFrames, 0);
        gPauseMenu.paused = 0;
        KitTraceClear();
        for (int i = 0; i < 100; ++i)
            gBoss.DrawCharge();
        const auto draws = DrawsOf(kCharge);
        ASSERT_EQ(int32_t(draws.size()), c.draws) << int(c.isShort);
        EXPECT_EQ(draws[0].Arg(2), 1.5);
        EXPECT_NEAR(draws.back().Arg(2), c.lastScale, 1e-6);
        EXPECT_EQ(draws.back().state.blendParam, 192);
        EXPECT_EQ(gBoss.chargeLong + gBoss.chargeShort + gBoss.chargeFrames, 0);
    }
}

// The gauge's bars: a spell shows one bar, shortened to the hit points
// left; other phases show theirs and, full, the spell's to come; with no
// hit points only that second bar is left.
TEST_F(BossDisplayTest, LifeGauge)
{
    struct Case {
        const char* name;
        int32_t mode, hp, maxHp;
        std::vector<std::vector<int32_t>> bars;  // x1, x2, r, g, b
    };
    const Case cases[] = {
        {"spell", 2, 25, 100, {{300, 325, 128, 128, 255}}},
        {"spell out", 2, 0, 100, {}},
        {"attack", 1, 75, 100, {{40, 227, 255, 53, 53}, {300, 400, 128, 128, 255}}},
        {"attack out", 1, 0, 100, {{300, 400, 128, 128, 255}}},
        {"between phases", 1, 0, 0, {{300, 400, 128, 128, 255}}},
    };
    for (const Case& c : cases) {
        PlaceBoss(kSprite);
        gBoss.SetLifeGauge(40, 300, 20.7, 250, 100, 1, 2);
        gBoss.gaugeMode = c.mode;
        gBoss.hp = c.hp;
        gBoss.maxHp = c.maxHp;
        KitTraceClear();
        gBoss.DrawLifeGauge();
        std::vector<std::vector<int32_t>> bars;
        for (const TraceRecord& r : Calls(KitOp::GfxDrawBox)) {
            EXPECT_EQ(r.IntArg(1), 20) << c.name;
            EXPECT_EQ(r.IntArg(3), 22) << c.name;
            bars.push_back({r.IntArg(0), r.IntArg(2), r.state.brightR, r.state.brightG, r.state.brightB});
        }
        EXPECT_EQ(bars, c.bars) << c.name;
        const auto bright = Calls(KitOp::GfxSetBright);
        EXPECT_EQ(bright.back().IntArg(2), 255) << c.name;
    }
}

// The timer shows while the boss has hit points, whiter the more time is
// left; the figures fade to half while the player is near the top.
TEST_F(BossDisplayTest, TimerAndStars)
{
    struct Case {
        int32_t time, hp;
        double playerY;
        uint32_t colour;
        int32_t blend;
    };
    const Case cases[] = {
        {10, 5, 400, GfxColor(255, 255, 255), KitBlendNone},
        {9, 5, 400, GfxColor(255, 128, 128), KitBlendNone},
        {5, 5, 99, GfxColor(255, 128, 128), KitBlendAlpha},
        {4, 5, 400, GfxColor(255, 77, 77), KitBlendNone},
        {20, 0, 400, 0, KitBlendNone},
    };
    for (const Case& c : cases) {
        PlaceBoss(kSprite);
        gBoss.time = c.time;
        gBoss.hp = c.hp;
        gBoss.timerFraction = 42.9;
        gPlayer.y = c.playerY;
        KitTraceClear();
        gBoss.DrawTimer();
        const auto texts = Calls(KitOp::FntDrawFormat);
        if (c.hp == 0) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, std::to_string(c.time) + ".");
        EXPECT_EQ(texts[1].text, "42");
        EXPECT_EQ((std::vector<int32_t>{texts[0].IntArg(0), texts[0].IntArg(1), texts[1].IntArg(0),
                                        texts[1].IntArg(1)}),
                  (std::vector<int32_t>{360, 16, 395, 26}));
        EXPECT_EQ(static_cast<uint32_t>(texts[1].Arg(2)), c.colour) << c.time;
        EXPECT_EQ(texts[0].state.blend, c.blend) << c.time;
        EXPECT_EQ(Calls(KitOp::GfxSetBlendMode).back().IntArg(0), KitBlendNone);
    }

    for (int32_t spells : {0, 1, 3}) {
        gBoss.spellsLeft = spells;
        KitTraceClear();
        gBoss.DrawSpellStars();
        std::vector<int32_t> xs;
        for (const TraceRecord& r : Calls(KitOp::FntDrawString)) {
            EXPECT_EQ(r.text, "★");
            EXPECT_EQ(r.IntArg(1), 35);
            xs.push_back(r.IntArg(0));
        }
        EXPECT_EQ(xs, (spells == 3 ? std::vector<int32_t>{32, 42} : std::vector<int32_t>{})) << spells;
    }
}

}  // namespace
