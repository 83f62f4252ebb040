// A started kit on the real backend with the stand-in data built and every
// resource loaded, for screenshots of effects. Shoot writes the screen as a
// PNG under the build tree's screenshots folder for a look by eye.
#pragma once

#include "platform/winapi.h"
#include "play/player.h"
#include "shell/game.h"
#include "tests/data/generated_data.h"
#include "tests/gl/gl_fixture.h"
#include "tests/play/play_fixture.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

struct Box {
    int x1, y1, x2, y2;  // x2, y2 exclusive
};

class EffectScreenTest : public GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        BuildData(dir->Path());
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir->Path()))
            if (entry.path().extension() == ".ttf")
                fonts_.push_back(entry.path().string());
        for (const std::string& font : fonts_)
            WinAddFontPrivate(font.c_str());
        ResetPlayObjects();
        gGame.fonts = FontRegistry();
        gGame.LoadResources();
        gPlayer.y = 400;
    }

    // The fonts go with the data directory.
    void TearDown() override
    {
        for (const std::string& font : fonts_)
            WinRemoveFontPrivate(font.c_str());
        ResetPlayObjects();
        gGame.fonts = FontRegistry();
        GlTest::TearDown();
    }

    // One drawing pass of the layers these effects use, on a black screen.
    static void DrawFrames(int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i) {
            GfxClearScreen();
            gEffectManager.RunLayer(5);
            gEffectManager.RunLayer(8);
        }
    }

    // Reads the screen and keeps it as a PNG for a look by eye.
    void Shoot(const std::string& name)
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
        png_image_write_to_file(&image, path.c_str(), 0, screen.data(), 0, nullptr);
    }

    // Pixels in the box that pass the test.
    template <class Test>
    int Count(const Box& b, Test test) const
    {
        int n = 0;
        for (int y = b.y1; y < b.y2; ++y)
            for (int x = b.x1; x < b.x2; ++x)
                n += test(At(x, y)) ? 1 : 0;
        return n;
    }

    int Lit(const Box& b) const
    {
        return Count(b, [](const Rgb& c) { return !(c == Rgb{0, 0, 0}); });
    }

    // The bounding box of the lit pixels in the box.
    Box LitBounds(const Box& b) const
    {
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

private:
    std::vector<std::string> fonts_;
};
