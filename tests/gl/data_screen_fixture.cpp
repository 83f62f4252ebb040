#include "tests/gl/data_screen_fixture.h"

#include "platform/winapi.h"
#include "services/game.h"
#include "shell/layer_hooks.h"
#include "tests/data/generated_data.h"
#include "tests/play/play_fixture.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

void DataScreenTest::SetUp()
{
    GlTest::SetUp();
    // On a skipped or failed base setup fonts_ stays empty, so TearDown removes no fonts.
    if (IsSkipped() || HasFatalFailure())
        return;
    CopyStandinData(dir->Path());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir->Path()))
        if (entry.path().extension() == ".ttf")
            fonts_.push_back(entry.path().string());
    for (const std::string& font : fonts_)
        WinAddFontPrivate(font.c_str());
    InstallLayerHooks();
    ResetPlayObjects();
    gGame.fonts = FontRegistry();
    gGame.LoadResources();
}

// The fonts go with the data directory.
void DataScreenTest::TearDown()
{
    ExpectEveryCutInsideItsImage();
    for (const std::string& font : fonts_)
        WinRemoveFontPrivate(font.c_str());
    ResetPlayObjects();
    gGame.fonts = FontRegistry();
    GlTest::TearDown();
}

void DataScreenTest::Shoot(const std::string& name)
{
    ReadScreen();
    std::filesystem::create_directories(VELMORIA_SCREENSHOT_DIR);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = KitScreenWidth;
    image.height = KitScreenHeight;
    image.format = PNG_FORMAT_RGBA;
    const std::string path = std::string(VELMORIA_SCREENSHOT_DIR) + "/" + name + ".png";
    // A row stride of 0 makes libpng derive it from the width and the RGBA format.
    png_image_write_to_file(&image, path.c_str(), 0, screen.data(), 0, nullptr);
}

int DataScreenTest::Lit(const Box& b) const
{
    return Count(b, [](const Rgb& c) { return !(c == Rgb{0, 0, 0}); });
}

Box DataScreenTest::LitBounds(const Box& b) const
{
    // The bounds start inverted, so a box with no lit pixel comes back with x1 at b.x2 and x2 at
    // b.x1. Example: box {0,0,10,10} with only (3,4) lit gives {3,4,4,5}.
    Box lit{b.x2, b.y2, b.x1, b.y1};
    for (int y = b.y1; y < b.y2; ++y)
        for (int x = b.x1; x < b.x2; ++x)
            if (!(At(x, y) == Rgb{0, 0, 0})) {
                lit.x1 = std::min(lit.x1, x);
                lit.y1 = std::min(lit.y1, y);
                lit.x2 = std::max(lit.x2, x + 1);
                lit.y2 = std::max(lit.y2, y + 1);
            }
    return lit;
}
