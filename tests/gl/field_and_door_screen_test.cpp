// Screenshots of the effects that copy the play field (inversion, the
// zooms, the mosaic and the wave) and of the title's doors, drawn by the
// real backend from the stand-in data.
#include "play/boss.h"
#include "play/effect.h"
#include "play/screen_effects.h"
#include "play/shader_effects.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/rng.h"
#include "tests/gl/data_screen_fixture.h"

#include <cmath>

namespace {

constexpr Box kField{32, 16, 416, 464};

class FieldAndDoorScreenTest : public DataScreenTest {
protected:
    // A play field of a different colour at every pixel, over a grey frame.
    void DrawField()
    {
        if (fieldImage_ == 0) {
            Texels texels(384 * 448);
            for (int y = 0; y < 448; ++y)
                for (int x = 0; x < 384; ++x)
                    texels[y * 384 + x] = uint32_t(x % 256) << 24 | uint32_t(y % 256) << 16 |
                                          uint32_t((x * 3 + y * 5) % 256) << 8 | 0xFFu;
            fieldImage_ = LoadTexels("field.png", 384, 448, texels);
        }
        GfxClearScreen();
        Fill(90, 90, 90);
        GfxDrawImage(kField.x1, kField.y1, fieldImage_, 0);
    }

    // Draws the field, keeps the screen, then runs the effect's layer once.
    std::vector<uint8_t> FieldThrough(int32_t layer)
    {
        DrawField();
        ReadScreen();
        std::vector<uint8_t> before = screen;
        gEffectManager.RunLayer(layer);
        return before;
    }

    static Rgb Pixel(const std::vector<uint8_t>& shot, int x, int y)
    {
        const uint8_t* p = &shot[(static_cast<size_t>(y) * KitScreenWidth + x) * 4];
        return {p[0], p[1], p[2]};
    }

    // The pixels of the box that differ from the expected colour.
    template <class Expected>
    int Mismatches(const Box& b, Expected expected) const
    {
        int n = 0;
        for (int y = b.y1; y < b.y2; ++y)
            for (int x = b.x1; x < b.x2; ++x)
                n += At(x, y) == expected(x, y) ? 0 : 1;
        return n;
    }

    // The title: its background with the screen effects under the screen.
    static void DrawTitle()
    {
        GfxClearScreen();
        GfxDrawImage(0, 0, gFrontEnd.backgroundImage, 1);
        gScreenEffectList.RunLayer(1);
    }

private:
    int32_t fieldImage_ = 0;
};

// The inverted copy lands exactly on the field; nothing else changes.
TEST_F(FieldAndDoorScreenTest, InversionCoversTheFieldExactly)
{
    gBoss.spellActive = 1;
    gEffectManager.Spawn(0, 0, "HANTEN", 0, 8, 0, 0);
    const std::vector<uint8_t> before = FieldThrough(8);
    Shoot("field_inverted");
    EXPECT_EQ(Mismatches(kField,
                         [&](int x, int y) {
                             const Rgb c = Pixel(before, x, y);
                             return Rgb{255 - c.r, 255 - c.g, 255 - c.b};
                         }),
              0);
    auto unchanged = [&](int x, int y) { return Pixel(before, x, y); };
    EXPECT_EQ(Mismatches({0, 0, 640, 16}, unchanged), 0);
    EXPECT_EQ(Mismatches({416, 16, 640, 480}, unchanged), 0);
}

// At their first run EXTEND (zoom 1) and TURN (full size) draw the copy back
// where it was taken, on a screen cleared to black.
TEST_F(FieldAndDoorScreenTest, CopiesLandOnTheFieldAtTheSamePlace)
{
    gBoss.phasesLeft = 1;
    for (const char* kind : {"EXTEND", "TURN"}) {
        gEffectManager.Clear();
        gEffectManager.Spawn(0, 0, kind, 0, 8, 0, 0);
        const std::vector<uint8_t> before = FieldThrough(8);
        ReadScreen();
        EXPECT_EQ(Mismatches(kField, [&](int x, int y) { return Pixel(before, x, y); }), 0) << kind;
        EXPECT_EQ(Lit({0, 0, 640, 16}) + Lit({0, 464, 640, 480}) + Lit({0, 16, 32, 464}) +
                      Lit({416, 16, 640, 464}),
                  0)
            << kind;
    }
    // Later the field breathes: zoomed out it leaves black inside the field.
    gEffectManager.Clear();
    gEffectManager.Spawn(0, 0, "EXTEND", 0, 8, 0, 0);
    for (int32_t i = 0; i < 400; ++i) {
        DrawField();
        gEffectManager.RunLayer(8);
    }
    Shoot("field_extended");
}

// The field through the mosaic: one colour in each block of 8 texels of the
// copy's 512-texel texture (the quad spans 509 x 514 pixels from the corner).
TEST_F(FieldAndDoorScreenTest, MosaicIsConstantWithinEachBlock)
{
    gBoss.spellActive = 1;
    gEffectManager.Spawn(0, 0, "MOSAIC", 0, 7, 0, 0);
    testing::internal::CaptureStderr();
    FieldThrough(7);
    // The shipped shader compiles as it is (no fallback to the built-in one).
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_GT(gMosaicShader, 0);
    Shoot("field_mosaic");
    const double texelsPerPixelX = 512.0 / 509.0;
    const double texelsPerPixelY = 512.0 / 514.0;
    auto block = [](double texel, int& index) {
        const double inBlock = std::fmod(texel, 8.0);
        index = static_cast<int>(texel / 8.0);
        return inBlock > 0.1 && inBlock < 7.9;  // clear of the block's edges
    };
    int checked = 0, differing = 0, blocks = 0;
    for (int y = 16; y < 16 + 440; ++y)
        for (int x = 32; x < 32 + 376; ++x) {
            int bx = 0, by = 0;
            if (!block((x - 32 + 0.5) * texelsPerPixelX, bx) ||
                !block((y - 16 + 0.5) * texelsPerPixelY, by))
                continue;
            // The block's first clear pixel stands for the block.
            const int x0 = 32 + static_cast<int>(std::ceil((bx * 8 + 0.1) / texelsPerPixelX - 0.5));
            const int y0 = 16 + static_cast<int>(std::ceil((by * 8 + 0.1) / texelsPerPixelY - 0.5));
            ++checked;
            blocks += x == x0 && y == y0 ? 1 : 0;
            differing += At(x, y) == At(x0, y0) ? 0 : 1;
        }
    EXPECT_GT(checked, 100000);
    EXPECT_GT(blocks, 2500);
    EXPECT_EQ(differing, 0);
    EXPECT_FALSE(At(36, 20) == At(44, 20));  // neighbouring blocks differ
}

// The field seen through the wave: a picture for the eye, and the field
// changed everywhere but still lit.
TEST_F(FieldAndDoorScreenTest, DiveWavesTheField)
{
    gBoss.spellActive = 1;
    gEffectManager.Spawn(0, 0, "DIVE", 0, 7, 0, 0);
    testing::internal::CaptureStderr();
    for (int32_t i = 0; i < 45; ++i) {
        DrawField();
        gEffectManager.RunLayer(7);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ReadScreen();
    Shoot("field_dive");
    EXPECT_GT(Lit({32, 16, 410, 460}), 378 * 444 * 9 / 10);
}

// The title's doors: closed, then blowing smoke and sliding apart over
// the title's wait, the gears turning with them.
TEST_F(FieldAndDoorScreenTest, TitleDoorsOpen)
{
    RngSeed(2024);
    gGame.sceneState = SceneState::FrontEnd;
    gFrontEnd.screen = FrontEndScreenTitle;
    gScreenEffectList.Spawn(0, 0, "DOOR", 0, 1, 0);
    DrawTitle();
    Shoot("title_doors_closed");
    auto leftDoor = [](const Rgb& c) { return c.r > c.b + 20 && c.r > c.g + 10; };
    auto rightDoor = [](const Rgb& c) { return c.b > c.r + 20 && c.b > c.g + 40; };
    EXPECT_GT(Count({0, 0, 320, 480}, leftDoor), 320 * 480 * 8 / 10);
    EXPECT_GT(Count({320, 0, 640, 480}, rightDoor), 320 * 480 * 8 / 10);

    for (int32_t timer = 1; timer <= 48; ++timer) {
        gFrontEnd.titleTransitionTimer = timer;
        DrawTitle();
        if (timer == 12)
            Shoot("title_doors_smoke");
    }
    Shoot("title_doors_opening");
    // 16 frames of opening: each door 160 pixels out, the title between.
    EXPECT_LT(Count({170, 0, 470, 480}, leftDoor) + Count({170, 0, 470, 480}, rightDoor),
              300 * 480 / 10);
    EXPECT_GT(Count({0, 100, 150, 300}, leftDoor), 150 * 200 * 8 / 10);
    EXPECT_GT(Count({490, 100, 640, 300}, rightDoor), 150 * 200 * 8 / 10);
}

}  // namespace
