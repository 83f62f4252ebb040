#include "tests/data/generated_data.h"

#include "platform/core/png_decode.h"
#include "platform/base/fs.h"
#include "tools/playcheck/data_fit.h"
#include "tools/standin/standin.h"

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

void GeneratedDataTest::SetUp()
{
    KitTest::SetUp();
    BuildData(dir->Path());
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
    return !bytes.empty() && DecodePng(bytes.data(), bytes.size(), width, height, &rgba);
}
