// Draws that must land on exact pixel values: clear, unscaled nearest draws,
// part draws, stretched draws at whole factors, boxes, lines and circles.
#include "tests/gl/gl_fixture.h"

#include <cmath>
#include <set>
#include <utility>

namespace {

constexpr int kW = 5, kH = 3;

uint32_t PatternTexel(int i, int j, int alpha = 255)
{
    // Each channel follows the texel's column i and row j: red 40i+10, green 60j+20, blue 7ij+3.
    // Red differs from column to column and green from row to row, so a misplaced texel shows;
    // i=2, j=1 gives (90,80,17), and the largest, i=4, j=2, gives (170,140,59).
    return (uint32_t(40 * i + 10) << 24) | (uint32_t(60 * j + 20) << 16) | (uint32_t(7 * i * j + 3) << 8) |
           uint32_t(alpha);
}

Texels Pattern()
{
    Texels t;
    // Rows are pushed top row first, so texel (i, j) is expected at pixel (x+i, y+j).
    for (int j = 0; j < kH; ++j)
        for (int i = 0; i < kW; ++i)
            t.push_back(PatternTexel(i, j));
    return t;
}

Rgb TexelRgb(uint32_t t)
{
    // The texel is packed RGBA from the high byte down; the alpha byte is dropped.
    return {int(t >> 24), int((t >> 16) & 255), int((t >> 8) & 255)};
}

const Rgb kBlack{0, 0, 0};

}  // namespace

class DrawExactTest : public GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        if (IsSkipped())
            return;
        image = LoadTexels("pattern.png", kW, kH, Pattern());
        ASSERT_GT(image, 0);
    }
    int32_t image = 0;
};

TEST_F(DrawExactTest, ClearLeavesEveryPixelBlack)
{
    Fill(10, 200, 30);
    // An image is drawn before the clear, so the clear must wipe batched draws as well as the
    // fill.
    GfxDrawImage(100, 100, image, 1);
    ASSERT_EQ(GfxClearScreen(), 0);
    ReadScreen();
    for (int y = 0; y < KitScreenHeight; ++y)
        for (int x = 0; x < KitScreenWidth; ++x)
            ASSERT_EQ(At(x, y), kBlack) << x << "," << y;
}

TEST_F(DrawExactTest, UnscaledDrawPutsEachTexelOnItsPixel)
{
    GfxDrawImage(100, 50, image, 1);
    GfxDrawImageMirrored(200, 50, image, 1);
    GfxDrawImagePart(300, 50, 0, 0, kW, kH, image, 1, 0);
    ReadScreen();
    // The ranges run one past each side, so the one-pixel border around each draw must stay black.
    for (int j = -1; j <= kH; ++j) {
        for (int i = -1; i <= kW; ++i) {
            bool inside = i >= 0 && j >= 0 && i < kW && j < kH;
            EXPECT_EQ(At(100 + i, 50 + j), inside ? TexelRgb(PatternTexel(i, j)) : kBlack) << i << "," << j;
            EXPECT_EQ(At(200 + i, 50 + j), inside ? TexelRgb(PatternTexel(kW - 1 - i, j)) : kBlack);
            EXPECT_EQ(At(300 + i, 50 + j), inside ? TexelRgb(PatternTexel(i, j)) : kBlack);
        }
    }
}

TEST_F(DrawExactTest, OpaqueDrawsIgnoreTheTexelAlpha)
{
    int32_t clear = LoadTexels("clear.png", 2, 2, Texels(4, 0x80C0F000u));  // alpha 0
    Fill(20, 40, 60);
    GfxDrawImage(10, 10, clear, 0);
    GfxDrawImage(20, 10, clear, 1);
    ReadScreen();
    // With trans 0 the texel colour is drawn even though its alpha is 0; with trans 1 the
    // background shows through unchanged.
    EXPECT_EQ(At(11, 11), (Rgb{0x80, 0xC0, 0xF0}));
    EXPECT_EQ(At(21, 11), (Rgb{20, 40, 60}));
}

// A part that reaches beyond the image is clipped: the picture keeps its
// place and scale and only loses the strip that had no texels.
TEST_F(DrawExactTest, PartDrawsClipAtTheImageEdges)
{
    struct Case {
        int srcX, srcY, w, h, mirror;
    } cases[] = {
        {1, 1, 3, 2, 0},   // inside
        {2, 1, 6, 4, 0},   // beyond the right and bottom
        {-2, -1, 4, 3, 0}, // beyond the left and top
        {-2, 0, 9, 3, 1},  // mirrored, beyond both sides
        {3, 0, 4, 2, 1},   // mirrored, beyond the right
    };
    int x = 20;
    for (const Case& c : cases) {
        GfxDrawImagePart(x, 100, c.srcX, c.srcY, c.w, c.h, image, 1, c.mirror);
        x += 20;
    }
    ReadScreen();
    x = 20;
    for (const Case& c : cases) {
        for (int dy = -1; dy <= c.h; ++dy) {
            for (int dx = -1; dx <= c.w; ++dx) {
                // When mirrored, the column counts back from the part's right edge. Example
                // {-2,0,9,3,1}: dx 0 gives sc 6, which is past kW, so black; dx 5 gives sc 1.
                int sc = c.mirror ? c.srcX + c.w - 1 - dx : c.srcX + dx;
                int sr = c.srcY + dy;
                bool inPart = dx >= 0 && dy >= 0 && dx < c.w && dy < c.h;
                // A pixel holds a texel only when it is inside the part and its source texel is
                // inside the image.
                bool hasTexel = inPart && sc >= 0 && sr >= 0 && sc < kW && sr < kH;
                EXPECT_EQ(At(x + dx, 100 + dy), hasTexel ? TexelRgb(PatternTexel(sc, sr)) : kBlack)
                    << "part " << c.srcX << "," << c.srcY << " " << c.w << "x" << c.h << " mirror "
                    << c.mirror << " at " << dx << "," << dy;
            }
        }
        x += 20;
    }
}

TEST_F(DrawExactTest, StretchedDrawsAtWholeFactorsRepeatEachTexel)
{
    struct Case {
        int x1, y1, x2, y2;
        bool flipX, flipY;
    } cases[] = {
        {10, 200, 10 + 2 * kW, 200 + 2 * kH, false, false},
        {40, 200, 40 + 3 * kW, 200 + 3 * kH, false, false},
        {90 + 2 * kW, 200, 90, 200 + 2 * kH, true, false},     // reversed corners turn it over
        {120, 200 + 3 * kH, 120 + 3 * kW, 200, false, true},
        {160 + 2 * kW, 200 + 2 * kH, 160, 200, true, true},
    };
    for (const Case& c : cases)
        GfxDrawImageStretched(c.x1, c.y1, c.x2, c.y2, image, 1);
    ReadScreen();
    for (const Case& c : cases) {
        int left = std::min(c.x1, c.x2), top = std::min(c.y1, c.y2);
        // The factor comes from the width alone; every case scales x and y by the same whole
        // factor.
        int k = std::abs(c.x2 - c.x1) / kW;
        for (int py = 0; py < kH * k; ++py) {
            for (int px = 0; px < kW * k; ++px) {
                // Integer division repeats each texel k times: with k 3, pixels 0 to 2 show texel
                // 0.
                int i = px / k, j = py / k;
                if (c.flipX)
                    i = kW - 1 - i;
                if (c.flipY)
                    j = kH - 1 - j;
                ASSERT_EQ(At(left + px, top + py), TexelRgb(PatternTexel(i, j)))
                    << "stretch from " << c.x1 << "," << c.y1 << " pixel " << px << "," << py;
            }
        }
        // Pixels just past the left, right and bottom edges must be black, so the draw is no
        // larger than kW*k by kH*k.
        EXPECT_EQ(At(left - 1, top), kBlack);
        EXPECT_EQ(At(left + kW * k, top), kBlack);
        EXPECT_EQ(At(left, top + kH * k), kBlack);
    }
}

// A quad's corners are top-left, top-right, bottom-right, bottom-left of the
// picture: as a rectangle it is a stretched draw, with corners swapped a mirror.
TEST_F(DrawExactTest, QuadsPutThePictureCornersWhereGiven)
{
    // The 5 by 3 image over 10 by 6 pixels is a stretch by 2 in each direction.
    GfxDrawImageQuad(10, 300, 20, 300, 20, 306, 10, 306, image, 1);
    // Left and right corners are swapped, so each row reads from the image's right edge.
    GfxDrawImageQuad(40, 300, 30, 300, 30, 306, 40, 306, image, 1);
    ReadScreen();
    for (int py = 0; py < 6; ++py)
        for (int px = 0; px < 10; ++px) {
            ASSERT_EQ(At(10 + px, 300 + py), TexelRgb(PatternTexel(px / 2, py / 2))) << px << "," << py;
            ASSERT_EQ(At(30 + px, 300 + py), TexelRgb(PatternTexel(kW - 1 - px / 2, py / 2))) << px << "," << py;
        }
}

// A positive angle turns clockwise on the screen; mirroring flips the picture first.
TEST_F(DrawExactTest, PositiveAnglesTurnClockwise)
{
    const uint32_t red = 0xFF0000FFu, green = 0x00FF00FFu;
    // A 4 by 2 bar: the left two columns red, the right two green.
    int32_t bar = LoadTexels("bar.png", 4, 2, {red, red, green, green, red, red, green, green});
    const double quarter = 1.5707963705062866;
    GfxDrawImageRotated(100, 300, 1.0, quarter, bar, 1, 0);
    GfxDrawImageRotated(200, 300, 1.0, quarter, bar, 1, 1);
    GfxDrawImageRotated(300, 300, 2.0, 0.0, bar, 1, 0);
    ReadScreen();
    // Turned a quarter clockwise, the right half points down.
    EXPECT_EQ(At(99, 298), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(100, 301), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(98, 300), kBlack);
    EXPECT_EQ(At(99, 302), kBlack);
    // Mirrored first, the green half ends up on top.
    EXPECT_EQ(At(199, 298), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(200, 301), (Rgb{255, 0, 0}));
    // Scale 2 about the centre: 8 x 4 pixels from (296, 298).
    EXPECT_EQ(At(296, 298), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(303, 301), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(295, 298), kBlack);
    EXPECT_EQ(At(304, 301), kBlack);
}

TEST_F(DrawExactTest, BoxesAndLinesCoverWholePixels)
{
    const Rgb white{255, 255, 255};
    GfxDrawBox(10, 20, 30, 25, GfxColor(255, 255, 255), 1);
    // Expected outline: rows 20 and 29 and columns 40 and 59, so the reversed corners cover the
    // same pixels as (40, 20, 60, 30).
    GfxDrawBox(60, 20, 40, 30, GfxColor(255, 255, 255), 0);   // outline, corners given reversed
    GfxDrawLine(100, 50, 140, 50, GfxColor(255, 255, 255), 1);
    // A width-3 line covers rows 59 to 61, centred on row 60.
    GfxDrawLine(100, 60, 140, 60, GfxColor(255, 255, 255), 3);
    GfxDrawLine(150, 50, 150, 80, GfxColor(255, 255, 255), 1);
    ReadScreen();
    std::set<std::pair<int, int>> lit;
    // Every pixel that is not white must be black, so a draw covering too much fails here.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (At(x, y) == white)
                lit.insert({x, y});
            else
                ASSERT_EQ(At(x, y), kBlack) << x << "," << y;
    std::set<std::pair<int, int>> want;
    for (int y = 20; y < 25; ++y)
        for (int x = 10; x < 30; ++x)
            want.insert({x, y});
    for (int x = 40; x < 60; ++x)
        want.insert({x, 20}), want.insert({x, 29});
    for (int y = 21; y < 29; ++y)
        want.insert({40, y}), want.insert({59, y});
    for (int x = 100; x < 140; ++x) {
        want.insert({x, 50});
        for (int y = 59; y <= 61; ++y)
            want.insert({x, y});
    }
    for (int y = 50; y < 80; ++y)
        want.insert({150, y});
    EXPECT_EQ(lit, want);
}

TEST_F(DrawExactTest, CirclesAreSymmetricDiscsAndRings)
{
    GfxDrawCircle(100, 100, 20, GfxColor(255, 255, 255), 1);
    GfxDrawCircle(300, 100, 20, GfxColor(255, 255, 255), 0);
    ReadScreen();
    int disc = 0;
    for (int y = 70; y < 130; ++y) {
        for (int x = 70; x < 130; ++x) {
            bool on = At(x, y).r == 255;
            disc += on;
            // Mirror images across the centre lines.
            EXPECT_EQ(on, At(199 - x, y).r == 255);
            EXPECT_EQ(on, At(x, 199 - y).r == 255);
            double d = std::hypot(x + 0.5 - 100, y + 0.5 - 100);
            // Pixels whose centres fall between 19 and 21 from the centre are not checked, which
            // leaves room for the edge rounding.
            if (d < 19) {
                EXPECT_TRUE(on) << x << "," << y;
            }
            if (d > 21) {
                EXPECT_FALSE(on) << x << "," << y;
            }
            // Ring pixels must lie between 18 and 21 from the centre; the ring shares the disc's
            // coordinates, shifted by 200.
            if (d < 18 || d > 21) {
                EXPECT_FALSE(At(x + 200, y).r == 255) << x + 200 << "," << y;
            }
        }
    }
    // The disc should hold about pi times 20 squared, about 1257 pixels, give or take 40.
    EXPECT_NEAR(disc, 3.14159 * 400, 40);
    // The ring is closed: every row through it has pixels on both sides.
    for (int y = 81; y < 119; ++y) {
        bool left = false, right = false;
        for (int x = 278; x < 300; ++x)
            left |= At(x, y).r == 255;
        for (int x = 300; x < 322; ++x)
            right |= At(x, y).r == 255;
        EXPECT_TRUE(left && right) << y;
    }
}

// Brightness multiplies by exactly b / 255: white under 254 comes out 254.
TEST_F(DrawExactTest, BrightnessIsAnExactMultiplier)
{
    int32_t white = LoadTexels("white.png", 2, 2, Texels(4, 0xFFFFFFFFu));
    GfxSetBright(254, 254, 254);
    GfxDrawImage(10, 10, white, 0);
    GfxSetBright(255, 255, 255);
    GfxDrawImage(20, 10, white, 0);
    GfxSetBright(128, 64, 0);
    // Brightness applies to boxes as well; blue at 0 yields 0.
    GfxDrawBox(30, 10, 32, 12, GfxColor(200, 200, 200), 1);
    ReadScreen();
    EXPECT_EQ(At(10, 10), (Rgb{254, 254, 254}));
    EXPECT_EQ(At(20, 10), (Rgb{255, 255, 255}));
    EXPECT_EQ(At(30, 10), (Rgb{100, 50, 0}));  // 200 * 128 / 255 = 100.4
}

// Bilinear filtering of a cut never reaches into the neighbouring cells.
TEST_F(DrawExactTest, BilinearCutsDoNotBleedIntoTheirNeighbours)
{
    Texels sheet;
    for (int j = 0; j < 24; ++j)
        for (int i = 0; i < 24; ++i)
            sheet.push_back((i >= 8 && i < 16 && j >= 8 && j < 16) ? 0xFF0000FFu : 0x0000FFFFu);
    int32_t sheetImage = LoadTexels("sheet.png", 24, 24, sheet);
    // The derived cell is exactly the red square.
    int32_t cell = GfxDeriveImage(8, 8, 8, 8, sheetImage);
    GfxSetFilterMode(KitFilterBilinear);
    GfxDrawImageRotated(100, 100, 3.7, 0.3, cell, 1, 0);
    GfxDrawImageStretched(200, 60, 260, 140, cell, 1);
    // The same cell drawn as a part of the whole sheet must not sample outside it either.
    GfxDrawImagePartRotated(350, 100, 8, 8, 8, 8, 2.5, -0.7, sheetImage, 1, 0);
    GfxSetFilterMode(KitFilterNearest);
    ReadScreen();
    int red = 0;
    for (int y = 40; y < 160; ++y) {
        for (int x = 40; x < 420; ++x) {
            // The background is black and the cell all red, so any blue at all means a
            // neighbouring texel was filtered in.
            ASSERT_EQ(At(x, y).b, 0) << x << "," << y;
            red += At(x, y).r == 255;
        }
    }
    // At least 1200 full-red pixels must be present, so all three draws landed inside the scanned
    // area.
    EXPECT_GT(red, 3 * 400);
}
