// Images decoded ahead on worker threads hand over the same pixels the
// loader would decode itself, each once, and never a file that failed.
#include "platform/core/image_prefetch.h"
#include "platform/core/png_decode.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Decodes a file directly with DecodePng as the reference that the prefetched pixels are compared
// with; a failed decode is recorded by EXPECT_TRUE.
std::vector<uint8_t> DecodeFile(const std::string& path, int32_t& w, int32_t& h)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<uint8_t> rgba;
    EXPECT_TRUE(DecodePng(bytes.data(), bytes.size(), w, h, &rgba));
    return rgba;
}

class ImagePrefetchTest : public ::testing::Test {
protected:
    // Stopping in TearDown ends the workers and drops untaken images, so no test inherits
    // another's state.
    void TearDown() override { ImagePrefetchStop(); }
    TempDir dir_;
};

TEST_F(ImagePrefetchTest, HandsOverTheDecodedPixelsOnceEach)
{
    std::vector<PrefetchImage> images;
    for (int i = 0; i < 12; ++i) {
        std::string path = dir_.Path() + "/img" + std::to_string(i) + ".png";
        // Widths 3 to 14 and a different colour seed per file make each image distinguishable.
        ASSERT_TRUE(WriteTestPng(path, 3 + i, 5, 0x10203000u + static_cast<uint32_t>(i)));
        images.push_back({"KEY" + std::to_string(i), path});
    }
    ImagePrefetchRequest(images);
    ImagePrefetchStart();
    // Taking the images in reverse request order checks that hand-over does not depend on decode
    // order; the size query does not consume an image, since the Take right after it succeeds.
    for (int i = 11; i >= 0; --i) {
        int32_t w = 0, h = 0, ew = 0, eh = 0;
        ASSERT_TRUE(ImagePrefetchSize(images[i].key, w, h)) << i;
        EXPECT_EQ(w, 3 + i);
        EXPECT_EQ(h, 5);
        std::vector<uint8_t> rgba;
        ASSERT_TRUE(ImagePrefetchTake(images[i].key, w, h, rgba)) << i;
        std::vector<uint8_t> expected = DecodeFile(images[i].path, ew, eh);
        EXPECT_EQ(w, ew);
        EXPECT_EQ(h, eh);
        EXPECT_EQ(rgba, expected);
        // A second Take of the same key must fail.
        EXPECT_FALSE(ImagePrefetchTake(images[i].key, w, h, rgba)) << "taken twice";
    }
}

// A file that is missing or no PNG has no size either; one whose header
// reads but whose pixels do not decode has a size and no pixels.
TEST_F(ImagePrefetchTest, MissingBrokenAndUnrequestedImagesAreLeftToTheLoader)
{
    std::string good = dir_.Path() + "/good.png";
    ASSERT_TRUE(WriteTestPng(good, 4, 4));
    dir_.WriteFile("broken.png", "not a png at all");
    std::string cut = dir_.Path() + "/cut.png";
    ASSERT_TRUE(WriteTestPng(cut, 6, 2));
    // Cutting off the last 20 bytes leaves the PNG header readable but the pixel data short.
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 20);
    ImagePrefetchRequest({{"GOOD", good},
                          {"BROKEN", dir_.Path() + "/broken.png"},
                          {"MISSING", dir_.Path() + "/missing.png"},
                          {"CUT", cut}});
    ImagePrefetchStart();
    int32_t w = 0, h = 0;
    std::vector<uint8_t> rgba;
    for (const char* key : {"BROKEN", "MISSING", "NEVER-ASKED"}) {
        EXPECT_FALSE(ImagePrefetchSize(key, w, h)) << key;
        EXPECT_FALSE(ImagePrefetchTake(key, w, h, rgba)) << key;
        // ImagePrefetchDecoded is expected to be true for failed and never-requested keys alike,
        // so nothing is left pending for them.
        EXPECT_TRUE(ImagePrefetchDecoded(key)) << key;
    }
    EXPECT_TRUE(ImagePrefetchSize("CUT", w, h));
    EXPECT_EQ(w, 6);
    EXPECT_FALSE(ImagePrefetchTake("CUT", w, h, rgba));
    // A failed Take leaves the output vector empty.
    EXPECT_TRUE(rgba.empty());
    EXPECT_TRUE(ImagePrefetchTake("GOOD", w, h, rgba));
    // 4x4 pixels at 4 bytes each give 64 bytes.
    EXPECT_EQ(rgba.size(), 4u * 4u * 4u);
    EXPECT_TRUE(ImagePrefetchDecoded("GOOD"));
}

TEST_F(ImagePrefetchTest, StopDropsWhatWasNotTaken)
{
    std::string path = dir_.Path() + "/a.png";
    ASSERT_TRUE(WriteTestPng(path, 2, 2));
    ImagePrefetchRequest({{"A", path}});
    ImagePrefetchStart();
    // Stopping right after Start drops the request along with anything already decoded.
    ImagePrefetchStop();
    int32_t w = 0, h = 0;
    std::vector<uint8_t> rgba;
    EXPECT_FALSE(ImagePrefetchTake("A", w, h, rgba));
    ImagePrefetchStart();  // nothing requested any more
    EXPECT_FALSE(ImagePrefetchTake("A", w, h, rgba));
}

}  // namespace
