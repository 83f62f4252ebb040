#include "tests/data/generated_data.h"

#include "platform/core/png_decode.h"
#include "platform/base/fs.h"
#include "tools/playcheck/data_fit.h"
#include "tools/standin/standin.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

void BuildData(const std::string& dir, bool media)
{
    StandinSummary summary;
    std::string error;
    StandinOptions options;
    options.media = media;
    ASSERT_TRUE(BuildStandinData(dir, VELMORIA_STANDIN_MANIFEST, summary, error, options)) << error;
}

void CopyStandinData(const std::string& dir)
{
    const char* shared = std::getenv("VELMORIA_TEST_DATA");
    // An unset or empty variable means there is no shared tree, so the data is built straight into
    // dir.
    if (!shared || !*shared) {
        BuildData(dir);
        return;
    }
    // A copy, not links: plays write their saves and replays into it, and
    // some tests change the files they load.
    std::error_code error;
    // skip_existing keeps any file already in dir rather than overwriting it, and failures land in
    // error instead of throwing.
    std::filesystem::copy(shared, dir,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing,
                          error);
    ASSERT_FALSE(error) << "copying the stand-in data from " << shared << ": " << error.message();
}

void GeneratedDataTest::SetUp()
{
    KitTest::SetUp();
    CopyStandinData(dir->Path());
}

void GeneratedDataTest::TearDown()
{
    ExpectEveryCutInsideItsImage();
    KitTest::TearDown();
}

void ExpectEveryCutInsideItsImage()
{
    for (const std::string& misfit : CutMisfits())
        ADD_FAILURE() << misfit;
}

bool ReadPngFile(const std::string& path, int32_t& width, int32_t& height, std::vector<uint8_t>& rgba)
{
    std::ifstream in(FsResolveExisting(path), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A missing or unreadable file gives no bytes, so the result is false without calling the
    // decoder.
    return !bytes.empty() && DecodePng(bytes.data(), bytes.size(), width, height, &rgba);
}
