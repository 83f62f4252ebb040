/*
 * Checks how the kit hands out and takes back handle numbers for images, derived cuts, blank
 * images, fonts and sounds. Numbers are not reused after release. None, failed and stale handles
 * give -1 or 0 from drawing, sound and movie calls. Loads of the same file share one texture,
 * which lasts until the last handle on it is deleted; derived cuts are clipped to their source,
 * and created images sit in power-of-two textures.
 */
#include "platform/kit.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/test_sound.h"

#include <set>

class HandleTest : public KitTest {};

TEST_F(HandleTest, ReleasedNumbersAreNeverHandedOutAgain)
{
    ASSERT_TRUE(WriteTestPng("img/a.png", 16, 8));
    std::set<int32_t> seen;
    for (int i = 0; i < 50; ++i) {
        int32_t image = GfxLoadImage("img/a.png", 0);
        int32_t cut = GfxDeriveImage(0, 0, 4, 4, image);
        int32_t blank = GfxCreateImage(8, 8, 0);
        int32_t font = FntCreate("IPA Pゴシック", 16, 6, 19, 0, -1, 0, -1);
        for (int32_t h : {image, cut, blank, font}) {
            ASSERT_GT(h, 0);
            // Over 50 rounds of four handles each, all 200 numbers must differ, even though each
            // round deletes its own handles.
            EXPECT_TRUE(seen.insert(h).second) << "handle " << h << " issued twice";
        }
        for (int32_t h : {cut, image, blank, font})
            GfxDeleteHandle(h, 0);
    }
}

TEST_F(HandleTest, NoneFailedAndStaleHandlesAreHarmless)
{
    ASSERT_TRUE(WriteTestPng("img/a.png", 16, 8));
    ASSERT_TRUE(WriteTestWav("se/hit.wav", SynthTone(440.0, 50)));
    int32_t stale = GfxLoadImage("img/a.png", 0);
    int32_t staleSound = SndLoad("se/hit.wav", 3, -1);
    ASSERT_GT(stale, 0);
    ASSERT_GT(staleSound, 0);
    GfxDeleteHandle(stale, 0);
    GfxDeleteHandle(staleSound, 0);
    GfxDeleteHandle(stale, 0);  // released twice by design in places

    // A deleted sound handle also goes to the image calls and a deleted image to the sound ones,
    // so no table answers for a number that another table released.
    for (int32_t h : {0, -1, stale, staleSound}) {
        EXPECT_EQ(GfxDrawImage(0, 0, h, 1), -1);
        EXPECT_EQ(GfxDrawImageRotated(10, 10, 1.0, 0.5, h, 1, 0), -1);
        EXPECT_EQ(GfxDrawImageQuad(0, 0, 1, 0, 1, 1, 0, 1, h, 1), -1);
        EXPECT_EQ(GfxDeriveImage(0, 0, 2, 2, h), -1);
        EXPECT_EQ(SndPlay(h, KitPlayLoop, 0), -1);
        EXPECT_EQ(SndIsPlaying(h), 0);
        EXPECT_EQ(MovTell(h), 0);
        EXPECT_EQ(GfxDeleteHandle(h, 0), 0);
    }
    // The stale and double deletes leave no image or texture behind.
    EXPECT_EQ(gKit.images.Size(), 0u);
    EXPECT_EQ(gKit.textures.size(), 0u);
}

TEST_F(HandleTest, DeletingOneHandleLeavesOthersOnTheSameTexture)
{
    ASSERT_TRUE(WriteTestPng("img/sheet.png", 64, 32));
    int32_t sheet = GfxLoadImage("img/sheet.png", 0);
    int32_t again = GfxLoadImage("IMG\\SHEET.PNG", 0);
    int32_t cut = GfxDeriveImage(16, 0, 16, 16, sheet);
    EXPECT_EQ(gKit.textures.size(), 1u);  // one load per file, shared
    GfxDeleteHandle(sheet, 0);
    EXPECT_EQ(GfxDrawImage(0, 0, cut, 1), 0);
    EXPECT_EQ(GfxDrawImage(0, 0, again, 1), 0);
    GfxDeleteHandle(again, 0);
    GfxDeleteHandle(cut, 0);
    // The shared texture goes only once its last handle, the cut, is deleted.
    EXPECT_EQ(gKit.textures.size(), 0u);
}

TEST_F(HandleTest, ImagesKnowTheirSizesAndCutsClipToTheirSource)
{
    ASSERT_TRUE(WriteTestPng("img/laser.png", 16, 64));
    int32_t sheet = GfxLoadImage("img/laser.png", 0);
    const KitImage* image = KitFindImage(sheet);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 16);
    EXPECT_EQ(image->height, 64);

    int32_t cut = GfxDeriveImage(8, 16, 16, 16, sheet);  // wider than what is left
    int32_t cutOfCut = GfxDeriveImage(2, 4, 4, 4, cut);
    const KitImage* c = KitFindImage(cut);
    const KitImage* cc = KitFindImage(cutOfCut);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(cc, nullptr);
    // The source is 16 wide, so a cut from x 8 keeps 8 columns; the cut of the cut adds its offset
    // 2,4 to the cut's 8,16, giving 10,20 on the sheet.
    EXPECT_EQ(c->x, 8);
    EXPECT_EQ(c->width, 8);
    EXPECT_EQ(cc->x, 10);
    EXPECT_EQ(cc->y, 20);

    EXPECT_EQ(GfxLoadImage("img/none.png", 0), -1);
    dir->WriteFile("img/bad.png", "not a png");
    EXPECT_EQ(GfxLoadImage("img/bad.png", 0), -1);
}

TEST_F(HandleTest, CreatedImagesSitInPowerOfTwoTextures)
{
    int32_t field = GfxCreateImage(384, 448, 0);
    const KitImage* image = KitFindImage(field);
    ASSERT_NE(image, nullptr);
    ImageView view = KitImageView(*image);
    EXPECT_EQ(view.width, 384);
    EXPECT_EQ(view.height, 448);
    // Both 384 and 448 round up to 512 for the texture, while the view keeps the image's own size.
    EXPECT_EQ(view.texWidth, 512);
    EXPECT_EQ(view.texHeight, 512);
}
