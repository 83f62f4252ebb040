/*
 * Starts the kit on the SDL backend for each test and shuts it down afterwards, and offers helpers
 * that read the screen back, pick pixels from it, upload texels through a PNG and fill the screen.
 * SetUp creates the temporary directory before calling BeforeStart, so an override can write files
 * there before SysInit runs.
 */
#include "tests/gl/gl_fixture.h"

#include "platform/core/backend.h"
#include "platform/sdl/sdl_backend.h"

#include <png.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

std::ostream& operator<<(std::ostream& out, const Rgb& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

void GlTest::SetUp()
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no display (run through scripts/test.sh)";
    dir = std::make_unique<TempDir>();
    // Tests running side by side on one X server take each other's focus.
    setenv("KIT_RUN_INACTIVE", "1", 0);
    KitSetBackend(&TheSdlBackend());
    GfxSetScreenMode(640, 480, 32, 60);
    SysSetWindowScale(1.0, 1.0);
    SysSetWindowed(1);
    // Runs after the screen mode and window settings are made, but before the kit starts.
    BeforeStart();
    ASSERT_EQ(StartKit(), 0);
    ASSERT_EQ(GfxSetDrawScreen(KitScreenBack), 0);
    ASSERT_EQ(GfxClearScreen(), 0);
}

int32_t GlTest::StartKit()
{
    int32_t started = SysInit();
    // At most ten SysInit calls in all, with a shutdown and a 50 ms pause after each failure.
    for (int attempt = 1; attempt < 10 && started != 0; ++attempt) {
        SysShutdown();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        started = SysInit();
    }
    return started;
}

void GlTest::TearDown()
{
    // The kit shuts down before the temporary directory is removed.
    SysShutdown();
    dir.reset();
}

void GlTest::ReadScreen()
{
    ASSERT_TRUE(TheSdlBackend().ReadScreen(screen));
}

Rgb GlTest::At(int x, int y) const
{
    // Four bytes per pixel in rows of KitScreenWidth; the fourth byte is skipped. At (2, 1) on a
    // 640-wide screen, the pixel starts at byte (640 + 2) * 4 = 2568.
    const uint8_t* p = &screen[(static_cast<size_t>(y) * KitScreenWidth + x) * 4];
    return {p[0], p[1], p[2]};
}

int32_t GlTest::LoadTexels(const std::string& name, int w, int h, const Texels& texels)
{
    std::vector<uint8_t> bytes(texels.size() * 4);
    for (size_t i = 0; i < texels.size(); ++i) {
        // Splits each 0xRRGGBBAA value into R, G, B, A bytes in the order PNG_FORMAT_RGBA expects.
        // For example, 0xFF0000FF becomes 255, 0, 0, 255.
        bytes[i * 4] = uint8_t(texels[i] >> 24);
        bytes[i * 4 + 1] = uint8_t(texels[i] >> 16);
        bytes[i * 4 + 2] = uint8_t(texels[i] >> 8);
        bytes[i * 4 + 3] = uint8_t(texels[i]);
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    std::string path = dir->Path() + "/" + name;
    // A row stride of 0 makes libpng work out the stride from the width. A failed write returns
    // -1, and GfxLoadImage is never called.
    if (!png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr))
        return -1;
    return GfxLoadImage(name.c_str(), 0);
}

void GlTest::Fill(int r, int g, int b)
{
    // Blend none makes the box replace the pixels under it rather than mix with them.
    GfxSetBlendMode(KitBlendNone, 0);
    GfxDrawBox(0, 0, KitScreenWidth, KitScreenHeight, GfxColor(r, g, b), 1);
}
