// Where image and primitive draws put their quads, and where the screen goes
// in the window.
#include "platform/core/screen_layout.h"
#include "platform/core/sprite_quads.h"
#include "platform/core/trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

DrawCall Call(KitOp op, std::initializer_list<double> args, int w = 16, int h = 8)
{
    DrawCall c;
    c.op = static_cast<int32_t>(op);
    c.image = ImageView{1, 64, 64, 8, 4, w, h};
    std::copy(args.begin(), args.end(), c.args);
    c.argCount = static_cast<int32_t>(args.size());
    return c;
}

void ExpectCorners(const QuadCorners& q, std::initializer_list<double> xy)
{
    const double* v = xy.begin();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(q.x[i], v[2 * i], 1e-9) << "corner " << i;
        EXPECT_NEAR(q.y[i], v[2 * i + 1], 1e-9) << "corner " << i;
    }
}

}  // namespace

TEST(QuadGeometry, TurnedDrawsPivotOnTheirCentreOrPivot)
{
    PictureQuad q;
    // Half a turn about the centre swaps the corners.
    ASSERT_TRUE(ImageQuadFor(Call(KitOp::GfxDrawImageRotated, {100, 50, 1.0, M_PI, 0, 1, 0}), q));
    ExpectCorners(q.at, {108, 54, 92, 54, 92, 46, 108, 46});
    EXPECT_TRUE(q.transparent);
    // The pivot lands on (x, y) and the picture turns about it.
    ASSERT_TRUE(ImageQuadFor(Call(KitOp::GfxDrawImageRotatedAbout, {100, 50, 4, 2, 2.0, M_PI / 2, 0, 0}), q));
    ExpectCorners(q.at, {104, 42, 104, 74, 88, 74, 88, 42});
    EXPECT_FALSE(q.transparent);
}

// A part reaching beyond the image keeps the place its texels would have had.
TEST(QuadGeometry, ClippedPartsKeepTheirPlace)
{
    PictureQuad q;
    ASSERT_TRUE(ImageQuadFor(Call(KitOp::GfxDrawImagePartRotated, {100, 50, 12, -2, 8, 8, 1.0, 0.0, 0, 1, 0}), q));
    EXPECT_EQ(q.srcX, 12);
    EXPECT_EQ(q.srcY, 0);
    EXPECT_EQ(q.srcW, 4);
    EXPECT_EQ(q.srcH, 6);
    ExpectCorners(q.at, {96, 48, 100, 48, 100, 54, 96, 54});
    // Mirrored, the kept strip shows on the other side of the centre.
    ASSERT_TRUE(ImageQuadFor(Call(KitOp::GfxDrawImagePartRotated, {100, 50, 12, -2, 8, 8, 1.0, 0.0, 0, 1, 1}), q));
    ExpectCorners(q.at, {104, 48, 100, 48, 100, 54, 104, 54});
    ASSERT_TRUE(ImageQuadFor(Call(KitOp::GfxDrawImagePartRotatedAbout, {100, 50, -4, 0, 8, 8, 0, 0, 1.0, 0.0, 0, 1}), q));
    ExpectCorners(q.at, {104, 50, 108, 50, 108, 58, 104, 58});
}

TEST(QuadGeometry, DrawsWithNothingToShowAreDropped)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    PictureQuad q;
    EXPECT_FALSE(ImageQuadFor(Call(KitOp::GfxDrawImagePart, {0, 0, 16, 0, 4, 4, 0, 1, 0}), q));   // beyond the image
    EXPECT_FALSE(ImageQuadFor(Call(KitOp::GfxDrawImagePart, {0, 0, 0, 0, -4, 4, 0, 1, 0}), q));   // negative size
    EXPECT_FALSE(ImageQuadFor(Call(KitOp::GfxDrawImageRotated, {10, 10, 1.0, nan, 0, 1, 0}), q));  // no angle
    EXPECT_FALSE(ImageQuadFor(Call(KitOp::GfxDrawImage, {0, 0, 0, 1}, 0, 0), q));                  // empty image
    std::vector<QuadCorners> quads;
    PrimitiveQuadsFor(Call(KitOp::GfxDrawCircle, {10, 10, 0, 0, 1}), quads);
    PrimitiveQuadsFor(Call(KitOp::GfxDrawCircle, {10, 10, nan, 0, 1}), quads);
    PrimitiveQuadsFor(Call(KitOp::GfxDrawLine, {5, 5, 5, 5, 0, 3}), quads);
    PrimitiveQuadsFor(Call(KitOp::GfxDrawBox, {5, 5, 5, 9, 0, 1}), quads);
    EXPECT_TRUE(quads.empty());
    // A huge circle costs no more than the screen's rows.
    PrimitiveQuadsFor(Call(KitOp::GfxDrawCircle, {320, 240, 1e5, 0, 0}), quads);
    EXPECT_LE(quads.size(), 2u * 480u);
}

TEST(ScreenLayout, WindowsScaleAndFullScreenLetterboxes)
{
    int32_t w = 0, h = 0;
    WindowSizeFor(640, 480, 1.5, 2.0, w, h);
    EXPECT_EQ(w, 960);
    EXPECT_EQ(h, 960);
    WindowSizeFor(640, 480, std::nan(""), 1e9, w, h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);

    // A window of the size asked for is filled; one that a window manager
    // made larger keeps the asked shape between bars.
    EXPECT_EQ(PresentRect(960, 960, 960, 960), (ScreenRect{0, 0, 960, 960}));
    EXPECT_EQ(PresentRect(640, 480, 800, 480), (ScreenRect{80, 0, 640, 480}));
    EXPECT_EQ(PresentRect(640, 480, 1920, 1080), (ScreenRect{240, 0, 1440, 1080}));
    EXPECT_EQ(PresentRect(640, 480, 1280, 1024), (ScreenRect{0, 32, 1280, 960}));
    EXPECT_EQ(PresentRect(640, 480, 0, 480), (ScreenRect{0, 0, 0, 480}));
    EXPECT_TRUE(IsWholeScale(640, 480, {0, 0, 1280, 960}));
    EXPECT_FALSE(IsWholeScale(640, 480, {0, 0, 960, 960}));

    // Sizes between whole multiples go through the next one up.
    const struct {
        ScreenRect rect;
        int32_t factor;
    } steps[] = {{{0, 0, 640, 480}, 1}, {{0, 0, 1280, 960}, 1}, {{0, 0, 960, 720}, 2},
                 {{0, 0, 960, 960}, 2}, {{0, 0, 1024, 768}, 2}, {{0, 0, 1440, 1080}, 3},
                 {{0, 0, 320, 240}, 1}};
    for (const auto& s : steps)
        EXPECT_EQ(SharpStepFactor(640, 480, s.rect), s.factor) << s.rect.w << "x" << s.rect.h;
}
