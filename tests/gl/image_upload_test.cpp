// The images the game loads while it starts (decoded ahead) go to the
// backend after the first frames, or at once when drawn before: they draw
// as images loaded on the spot, and the first frames do not wait for them.
#include "platform/core/kit_state.h"
#include "tests/gl/gl_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

const char* const kImages[] = {"GameData/red.png", "GameData/green.png", "GameData/blue.png",
                               "GameData/broken.png"};

// A PNG whose header reads but whose pixels do not decode: a byte of its
// image data is changed.
void BreakPixels(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    const size_t idat = bytes.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    bytes[idat + 6] = static_cast<char>(bytes[idat + 6] ^ 0x5A);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class ImageUploadTest : public GlTest {
protected:
    void BeforeStart() override
    {
        const uint32_t colours[] = {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu, 0xFFFFFFFFu};
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(WriteTestPng(dir->Path() + "/" + kImages[i], 8, 8, colours[i]));
        BreakPixels(dir->Path() + "/" + kImages[3]);
        GfxPrefetchImages(kImages, 4);
    }
};

}  // namespace

TEST_F(ImageUploadTest, ImagesLoadedAtTheStartGoUpWhenFirstDrawnOrAfterThePresents)
{
    int32_t images[4];
    for (int i = 0; i < 4; ++i) {
        images[i] = GfxLoadImage(kImages[i], 0);
        ASSERT_GT(images[i], 0) << kImages[i];
        EXPECT_EQ(KitFindImage(images[i])->width, 8);
        EXPECT_EQ(KitFindImage(images[i])->backendTexture, 0u) << "handed over while loading";
    }
    // Drawn before its turn, an image goes up at once.
    GfxDrawImage(0, 0, images[0], 0);
    // The presents hand over the others.
    for (int i = 0; i < 20 && !gKit.waitingTextures.empty(); ++i)
        GfxPresent();
    EXPECT_TRUE(gKit.waitingTextures.empty());
    EXPECT_NE(gKit.textures[KitFindImage(images[1])->texture].backendId, 0u);
    GfxDrawImage(8, 0, images[1], 0);
    GfxDrawImage(16, 0, images[2], 0);
    // One whose pixels do not decode draws nothing, as one that failed to load.
    GfxDrawImage(24, 0, images[3], 0);
    ReadScreen();
    EXPECT_EQ(At(4, 4), (Rgb{255, 0, 0}));
    EXPECT_EQ(At(12, 4), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(20, 4), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(28, 4), (Rgb{0, 0, 0}));
}
