// The kit's record of cuts beyond their images: what a part draw or an
// image derivation asks outside its source is noted, by image and cut size,
// with the area the cuts reached; cuts inside are not.
#include "platform/core/cut_watch.h"
#include "platform/kit.h"
#include "tests/support/kit_fixture.h"

class CutWatchTest : public KitTest {};

TEST_F(CutWatchTest, CutsOutsideTheirImageAreNotedAndCutsInsideAreNot)
{
    ASSERT_TRUE(WriteTestPng("img/sheet.png", 64, 32));
    const int32_t sheet = GfxLoadImage("img/sheet.png", 0);
    // The cell is the sheet's right half, 32x32 at x 32, so the cases below are judged against the
    // cell and not the sheet.
    const int32_t cell = GfxDeriveImage(32, 0, 32, 32, sheet);
    ASSERT_GT(cell, 0);
    // A zero-width part from x 40 is not noted, while a second column at x 32 counts as beyond
    // even though the sheet holds it.
    struct Case {
        const char* what;
        int32_t (*cut)(int32_t image);
        bool beyond;
    } cases[] = {
        {"a part inside", [](int32_t i) { return GfxDrawImagePart(0, 0, 16, 16, 16, 16, i, 1, 0); }, false},
        {"the whole cell", [](int32_t i) { return GfxDrawImagePartRotated(9, 9, 0, 0, 32, 32, 1.0, 0.0, i, 1, 0); },
         false},
        {"an empty part", [](int32_t i) { return GfxDrawImagePart(0, 0, 40, 0, 0, 16, i, 1, 0); }, false},
        {"a second column", [](int32_t i) { return GfxDrawImagePart(0, 0, 32, 0, 32, 32, i, 1, 0); }, true},
        {"a row below", [](int32_t i) { return GfxDrawImagePartRotatedF(9.5, 9.5, 0, 16, 32, 32, 1.0, 0.0, i, 1, 0); },
         true},
        {"from before its left edge",
         [](int32_t i) { return GfxDrawImagePartRotatedAbout(9, 9, -2, 0, 16, 16, 8, 8, 1.0, 0.0, i, 1); }, true},
        {"a wider derived image", [](int32_t i) { return GfxDeriveImage(0, 0, 40, 8, i); }, true},
    };
    for (const Case& c : cases) {
        // The record is cleared before each case so that its size counts that case alone.
        KitForgetCutsBeyondImages();
        c.cut(cell);
        EXPECT_EQ(KitCutsBeyondImages().size(), c.beyond ? 1u : 0u) << c.what;
    }
}

TEST_F(CutWatchTest, CutsOfOneSizeFromOneImageAddUpToTheAreaTheyReached)
{
    ASSERT_TRUE(WriteTestPng("img/orb.png", 32, 32));
    const int32_t orb = GfxLoadImage("img/orb.png", 0);
    // Four 128x128 cuts at x 0, 128, 256 and 384 of a 32x32 image share the image and the size, so
    // they make one entry with a count of 4 reaching from 0,0 to 512,128.
    for (int32_t cell = 0; cell < 4; ++cell)
        GfxDrawImagePartRotated(100, 100, cell * 128, 0, 128, 128, 1.0, 0.0, orb, 1, 0);
    ASSERT_EQ(KitCutsBeyondImages().size(), 1u);
    const CutBeyondImage& cut = KitCutsBeyondImages().front();
    EXPECT_EQ(cut.count, 4);
    EXPECT_EQ(DescribeCut(cut), "IMG/ORB.PNG (32x32): 4 cuts of 128x128 by GfxDrawImagePartRotated, reaching 0,0 to 512,128");

    // Nothing is kept past the kit's shutdown.
    SysShutdown();
    EXPECT_TRUE(KitCutsBeyondImages().empty());
    // The kit is started again so that it is running at the test's end, as it was at its start.
    ASSERT_EQ(SysInit(), 0);
}
