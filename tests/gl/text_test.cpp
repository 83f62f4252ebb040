// Text through FreeType: drawn where asked, as wide as the font reports, in
// one layout for drawing and measuring; edges, brightness and the debug overlay.
#include "tests/gl/gl_fixture.h"

#include <cstdlib>

namespace {

// The bounding box of the pixels that are not black, within a region.
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right and bottom exclusive
    bool Empty() const { return right < 0; }
};

}  // namespace

class TextTest : public GlTest {
protected:
    Ink InkIn(int x1, int y1, int x2, int y2) const
    {
        Ink ink;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                if (!(At(x, y) == Rgb{0, 0, 0})) {
                    ink.left = std::min(ink.left, x);
                    ink.top = std::min(ink.top, y);
                    ink.right = std::max(ink.right, x + 1);
                    ink.bottom = std::max(ink.bottom, y + 1);
                }
        return ink;
    }
    // The default font set to a face at a size, without an edge.
    void DefaultFont(const char* face, int size)
    {
        FntSetDefaultFace(face, -1);
        FntSetDefaultSize(size);
        FntSetDefaultThickness(6);
        FntSetDefaultType(18);
    }
};

// "HIH" has upright strokes at both ends, so its ink spans its advance but
// for the small side bearings.
TEST_F(TextTest, TextIsDrawnWhereAskedAndAsWideAsReported)
{
    for (const char* face : {"IPA Pゴシック", "DejaVu Sans"}) {
        GfxClearScreen();
        DefaultFont(face, 32);
        int32_t width = FntGetDefaultStringWidth("HIH", -1, 0);
        ASSERT_GT(width, 32) << face;
        ASSERT_EQ(FntDrawDefaultString(100, 200, "HIH", GfxColor(255, 255, 255), 0), 0);
        ReadScreen();
        Ink ink = InkIn(0, 0, KitScreenWidth, KitScreenHeight);
        ASSERT_FALSE(ink.Empty()) << face;
        EXPECT_GE(ink.left, 100) << face;
        EXPECT_LE(ink.left, 100 + 5) << face;
        EXPECT_LE(ink.right, 100 + width) << face;
        EXPECT_GE(ink.right, 100 + width - 5) << face;
        EXPECT_GE(ink.top, 200) << face;
        EXPECT_LE(ink.bottom, 200 + 32) << face;
        EXPECT_GE(ink.bottom - ink.top, 20) << face;  // capitals fill most of the line
    }
}

// Measuring and drawing share one layout: "AV" equals "A" followed by "V"
// drawn where the width of "A" ends.
TEST_F(TextTest, DrawingFollowsTheMeasuredAdvances)
{
    DefaultFont("IPA Pゴシック", 24);
    int32_t wA = FntGetDefaultStringWidth("A", -1, 0);
    EXPECT_EQ(FntGetDefaultStringWidth("AVA", -1, 0), wA + FntGetDefaultStringWidth("VA", -1, 0));
    EXPECT_EQ(FntGetDefaultStringWidth("AVAV", 2, 0), FntGetDefaultStringWidth("AV", -1, 0));
    FntDrawDefaultString(50, 50, "AVA", GfxColor(255, 255, 255), 0);
    FntDrawDefaultString(50, 150, "A", GfxColor(255, 255, 255), 0);
    FntDrawDefaultString(50 + wA, 150, "VA", GfxColor(255, 255, 255), 0);
    ReadScreen();
    for (int y = 0; y < 40; ++y)
        for (int x = 40; x < 200; ++x)
            ASSERT_EQ(At(x, 50 + y), At(x, 150 + y)) << x << "," << y;
}

TEST_F(TextTest, EdgedFontsOutlineTheirGlyphs)
{
    int32_t edged = FntCreate("IPA Pゴシック", 24, 6, 19, -1, -1, 0, -1);
    int32_t plain = FntCreate("IPA Pゴシック", 24, 6, 18, -1, -1, 0, -1);
    FntDrawString(50, 50, "O", GfxColor(255, 255, 255), edged, GfxColor(255, 0, 0));
    FntDrawString(150, 50, "O", GfxColor(255, 255, 255), plain, GfxColor(255, 0, 0));
    ReadScreen();
    // Red where only the edge covers a pixel; the plain font has none.
    auto reddish = [](const Rgb& c) { return c.r > 100 && c.g < c.r / 2; };
    int redEdged = 0, redPlain = 0, white = 0;
    for (int y = 40; y < 90; ++y)
        for (int x = 40; x < 90; ++x) {
            redEdged += reddish(At(x, y));
            redPlain += reddish(At(x + 100, y));
            white += At(x, y) == Rgb{255, 255, 255};
        }
    EXPECT_GT(redEdged, 40);
    EXPECT_GT(white, 20);
    EXPECT_EQ(redPlain, 0);
}

// Text goes through the same blend and brightness as images.
TEST_F(TextTest, TextTakesBrightnessAndBlend)
{
    int32_t font = FntCreate("IPA Pゴシック", 24, 6, 18, -1, -1, 0, -1);
    Fill(0, 0, 100);
    GfxSetBright(128, 255, 0);
    FntDrawString(50, 50, "■", GfxColor(255, 255, 255), font, 0);
    GfxSetBright(255, 255, 255);
    GfxSetBlendMode(KitBlendAdd, 255);
    FntDrawFormat(150, 50, GfxColor(200, 0, 0), font, "%s", "■");
    GfxSetBlendMode(KitBlendNone, 0);
    ReadScreen();
    EXPECT_EQ(At(62, 62), (Rgb{128, 255, 0}));
    EXPECT_EQ(At(162, 62), (Rgb{200, 0, 100}));
}

TEST_F(TextTest, JapaneseTextIsDrawn)
{
    int32_t font = FntCreate("IPA P明朝", 20, 8, 19, -1, -1, 1, -1);  // bold, italic, edged
    ASSERT_EQ(FntDrawString(20, 20, "最高点", GfxColor(255, 255, 255), font, 0), 0);
    ReadScreen();
    Ink ink = InkIn(0, 0, 200, 100);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GT(ink.right - ink.left, 40);
}

TEST_F(TextTest, DebugPrintShowsOverTheScreenAtPresent)
{
    unsetenv("KIT_DEBUG_OVERLAY");
    SysDebugPrintf("R2 file not found\n");
    SysDebugPrintf("ハンドル");
    SysDebugPrintf("エラー\n");
    ReadScreen();
    EXPECT_TRUE(InkIn(0, 0, 300, 40).Empty());  // not before the present
    GfxPresent();
    ReadScreen();
    Ink ink = InkIn(0, 0, 300, 60);
    ASSERT_FALSE(ink.Empty());
    EXPECT_LT(ink.top, 10);
    EXPECT_GE(ink.bottom, 20);  // two lines
    EXPECT_LT(ink.bottom, 40);

    setenv("KIT_DEBUG_OVERLAY", "0", 1);
    GfxClearScreen();
    GfxPresent();
    ReadScreen();
    EXPECT_TRUE(InkIn(0, 0, 300, 60).Empty());
    unsetenv("KIT_DEBUG_OVERLAY");
}
