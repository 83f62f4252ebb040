#include "platform/kit.h"
#include "services/registries.h"
#include "tests/play/object_helpers.h"

#include <cmath>

namespace {

class BulletDrawTest : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        image = GfxCreateImage(256, 128, 0);
        gPlayer.Reset();
        gPlayer.x = 0.0;
        gPlayer.y = 0.0;
    }

    Bullet& Add(double x = 100.0, double y = 200.0)
    {
        BulletArgs a;
        a.x = x;
        a.y = y;
        a.image = image;
        return *SpawnReadyBullet(a);
    }
    // Draws once and returns the sprite calls of that draw.
    static std::vector<TraceRecord> DrawOnce()
    {
        KitTraceClear();
        gBulletManager.DrawBullets();
        std::vector<TraceRecord> sprites;
        for (const TraceRecord& r : KitTrace())
            if (r.op >= KitOp::GfxDrawImage && r.op <= KitOp::GfxDrawImageQuad)
                sprites.push_back(r);
        return sprites;
    }

    int32_t image = 0;
};

}  // namespace

// An appearance of F frames takes F + 1 draws, additive at 255, shrinking
// from 3 (or the scale + 2) by 2/F a draw: the last one at 1 - 2/F. The
// bullet collides only once it is drawn normally.
TEST_F(BulletDrawTest, TheAppearanceTakesFPlusOneDraws)
{
    struct Case {
        uint8_t scaled;
        double scale;
        std::vector<double> scales;
    };
    const Case cases[] = {
        {0, 7.0, {2.5, 2.0, 1.5, 1.0, 0.5, 1.0}},
        {1, 2.0, {3.5, 3.0, 2.5, 2.0, 1.5, 2.0}},
    };
    for (const Case& c : cases) {
        Bullet& b = Add(200.0, 200.0);
        b.appearing = 1;
        b.appearFrames = 4.0;
        b.scaled = c.scaled;
        b.scale = c.scale;
        b.additive = 0;
        b.alpha = 90;
        for (size_t draw = 0; draw < c.scales.size(); ++draw) {
            const auto sprites = DrawOnce();
            ASSERT_EQ(sprites.size(), 1u);
            EXPECT_EQ(sprites[0].op, KitOp::GfxDrawImageRotated);
            EXPECT_EQ(sprites[0].Arg(2), c.scales[draw]) << draw;
            const bool appearing = draw + 1 < c.scales.size();
            EXPECT_EQ(sprites[0].state.blend, appearing ? KitBlendAdd : KitBlendAlpha) << draw;
            EXPECT_EQ(sprites[0].state.blendParam, appearing ? 255 : 90) << draw;
            EXPECT_EQ(b.appearing, appearing ? 1 : 0) << draw;
        }
        gBulletManager.ClearAll();
    }
}

// An appearance of 0 frames would draw once at an infinite scale: that draw
// is left out, and the bullet is drawn normally from the next frame on.
TEST_F(BulletDrawTest, AnAppearanceOfZeroFramesDrawsNothingNonFinite)
{
    Bullet& b = Add();
    b.appearing = 1;
    b.appearFrames = 0.0;
    EXPECT_TRUE(DrawOnce().empty());
    EXPECT_EQ(b.appearing, 1);
    const auto sprites = DrawOnce();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].Arg(2), 1.0);
    EXPECT_EQ(b.appearing, 0);
}

// Which cell and call each kind of sheet gets.
TEST_F(BulletDrawTest, SheetCells)
{
    gImageRegistry.Register("HITOW", image);
    const int32_t usagi = GfxDeriveImage(0, 0, 96, 32, image);
    const int32_t gear = GfxDeriveImage(0, 0, 256, 128, image);
    const int32_t skull = GfxDeriveImage(0, 0, 16, 16, image);
    const int32_t plain = GfxDeriveImage(0, 0, 160, 36, image);
    gImageRegistry.Register("USAGIW", usagi);
    gImageRegistry.Register("GEARB", gear);
    gImageRegistry.Register("SKULLPU", skull);
    struct Case {
        const char* what;
        int32_t image;
        uint8_t offPivot, animated;
        int32_t animFrame;
        KitOp op;
        std::vector<double> args;  // leading arguments of the call
    };
    // The heading 0.5 plus a quarter turn, and plus a half turn.
    const double theta = 2.070796489715576;
    const double upsideDown = 3.6415927410125732;
    const Case cases[] = {
        {"pivot, animated", plain, 1, 1, 5, KitOp::GfxDrawImagePartRotatedAbout,
         {100, 200, 56, 0, 28, 32, 14, 24, 1.0, 0.0}},
        {"pivot", plain, 1, 0, 0, KitOp::GfxDrawImageRotatedAbout, {100, 200, 8, 6, 1.0, theta}},
        {"HITOW", image, 0, 1, 4, KitOp::GfxDrawImagePartRotated, {100, 200, 22, 0, 22, 32, 1.0, theta}},
        {"USAGIW", usagi, 0, 1, 2, KitOp::GfxDrawImagePartRotated, {100, 200, 64, 0, 32, 32, 1.0, upsideDown}},
        {"GEARB", gear, 0, 1, 3, KitOp::GfxDrawImagePartRotated, {100, 200, 0, 0, 128, 128, 1.0, theta}},
        {"other animated", plain, 0, 1, 7, KitOp::GfxDrawImagePart, {84, 182, 64, 0, 32, 36}},
        {"SKULLPU", skull, 0, 0, 0, KitOp::GfxDrawImageRotated, {100, 200, 1.0, 0.0}},
        {"plain", plain, 0, 0, 0, KitOp::GfxDrawImageRotated, {100, 200, 1.0, theta}},
    };
    for (const Case& c : cases) {
        Bullet& b = Add(100.9, 200.5);
        b.image = c.image;
        b.angle = 0.5;
        b.offPivot = c.offPivot;
        b.animated = c.animated;
        b.animFrame = c.animFrame;
        const auto sprites = DrawOnce();
        ASSERT_EQ(sprites.size(), 1u) << c.what;
        EXPECT_EQ(sprites[0].op, c.op) << c.what;
        EXPECT_EQ(sprites[0].result, 0) << c.what;
        for (size_t k = 0; k < c.args.size(); ++k)
            EXPECT_EQ(sprites[0].Arg(static_cast<int>(k)), c.args[k]) << c.what << " arg " << k;
        gBulletManager.ClearAll();
    }
}

// Spin and animation advance per draw (the animation every 7th tick for the
// slow sheets, every 4th for the rest); nothing moves while paused, and the
// sprite still turns by its spin.
TEST_F(BulletDrawTest, CountersAdvanceUnlessPaused)
{
    gImageRegistry.Register("HITOO", image);
    const int32_t other = GfxDeriveImage(0, 0, 160, 36, image);
    Bullet& slow = Add();
    slow.animated = 1;
    Bullet& fast = Add();
    fast.animated = 1;
    fast.image = other;
    fast.spinSprite = 1;
    fast.spinSpeed = 10.0;
    for (int32_t i = 0; i < 28; ++i)
        gBulletManager.DrawBullets();
    EXPECT_EQ(slow.animFrame, 4);
    EXPECT_EQ(fast.animFrame, 7);
    EXPECT_EQ(fast.spin, 280.0);

    gPauseMenu.paused = 1;
    Bullet& appearing = Add();
    appearing.appearing = 1;
    appearing.appearFrames = 2.0;
    const auto sprites = DrawOnce();
    EXPECT_EQ(sprites.size(), 3u);
    EXPECT_EQ(fast.spin, 280.0);
    EXPECT_EQ(fast.animTick, 28);
    EXPECT_EQ(appearing.appearTimer, 0.0);
    EXPECT_EQ(appearing.appearing, 1);
}

// Filtering is switched on once for the list; each bullet is drawn under
// its own brightness, and the list leaves blend mode 0 and brightness 254.
// No bullets, no calls.
TEST_F(BulletDrawTest, DrawStatePerBulletAndList)
{
    KitTraceClear();
    gBulletManager.DrawBullets();
    EXPECT_TRUE(KitTrace().empty());

    Add().red = 40;
    Add().green = 50;
    KitTraceClear();
    gBulletManager.DrawBullets();
    const auto& trace = KitTrace();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.front().op, KitOp::GfxSetFilterMode);
    EXPECT_EQ(trace.front().IntArg(0), KitFilterBilinear);
    EXPECT_EQ(trace.back().op, KitOp::GfxSetFilterMode);
    EXPECT_EQ(trace.back().IntArg(0), KitFilterNearest);
    EXPECT_EQ(Calls(KitOp::GfxSetFilterMode).size(), 2u);
    const auto sprites = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].state.brightR, 40);
    EXPECT_EQ(sprites[1].state.brightR, 255);
    EXPECT_EQ(sprites[1].state.brightG, 50);
    const TraceRecord& beforeOff = trace[trace.size() - 2];
    EXPECT_EQ(beforeOff.state.blend, KitBlendNone);
    EXPECT_EQ(beforeOff.state.brightR, 254);
}

// A run of bullets alike in brightness and blend sets them once; a bullet
// that differs sets only what differs.
TEST_F(BulletDrawTest, LikeBulletsShareTheirDrawState)
{
    Add().red = 40;
    Add().red = 40;
    Bullet& added = Add();
    added.red = 40;
    added.additive = 1;
    Add().green = 7;
    KitTraceClear();
    gBulletManager.DrawBullets();
    const auto sprites = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(sprites.size(), 4u);
    const int32_t blends[] = {KitBlendAlpha, KitBlendAlpha, KitBlendAdd, KitBlendAlpha};
    const int32_t reds[] = {40, 40, 40, 255};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sprites[i].state.blend, blends[i]) << i;
        EXPECT_EQ(sprites[i].state.brightR, reds[i]) << i;
    }
    EXPECT_EQ(sprites[3].state.brightG, 7);
    EXPECT_EQ(Calls(KitOp::GfxSetBright).size(), 3u);     // 40, then 255/7, then 254 at the end
    EXPECT_EQ(Calls(KitOp::GfxSetBlendMode).size(), 4u);  // alpha, add, alpha, then none
}
