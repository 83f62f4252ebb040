// The game's window as the X display shows it, read back like a screenshot:
// full screen covers the display with the 4:3 picture between black bars,
// windows at the scales of Config.cfg are filled and sharp, and a window
// given another size keeps its picture's shape. CTest runs these on 16:9
// displays of their own, with and without a window manager
// (tests/gl/window_display_with_and_without_wm.sh).
#include "tests/gl/gl_fixture.h"

#include "platform/sdl/sdl_backend.h"
#include "platform/winapi.h"
#include "tests/gl/x11_grab.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

uint32_t Brightness(uint32_t rgb)
{
    return std::max({(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF});
}

class WindowOnDisplay : public GlTest {
protected:
    // Starts the kit again with other settings. Connecting to the X server
    // many times in quick succession fails now and then (the kit then finds
    // no display, or SDL falls back to a driver without a screen): such a
    // start is tried again.
    void Restart(double scale, bool windowed)
    {
        int started = -1;
        for (int attempt = 0; attempt < 10; ++attempt) {
            SysShutdown();
            SysSetWindowScale(scale, scale);
            SysSetWindowed(windowed ? 1 : 0);
            started = SysInit();
            if (started == 0 && SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
                break;
            SDL_Delay(50);
        }
        ASSERT_EQ(started, 0);
        ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
        ASSERT_EQ(GfxSetDrawScreen(KitScreenBack), 0);
    }

    SDL_Window* Window() const { return TheSdlBackend().Window(); }

    // Presents until the window has the size (a window manager may take a
    // while), then once more so that the display shows the last picture.
    void PresentAtSize(int32_t w, int32_t h)
    {
        int32_t x = 0, y = 0, cw = 0, ch = 0;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        do {
            GfxPresent();
            SysProcessMessages();
            WinSleep(10);
            ASSERT_TRUE(WindowPlace(Window(), x, y, cw, ch));
        } while ((cw != w || ch != h) && std::chrono::steady_clock::now() < deadline);
        ASSERT_EQ(cw, w);
        ASSERT_EQ(ch, h);
        for (int i = 0; i < 3; ++i) {
            SysProcessMessages();
            GfxPresent();
        }
    }

    // White with a red frame one pixel wide around the screen.
    void DrawFramedWhite()
    {
        GfxDrawBox(0, 0, 640, 480, GfxColor(255, 0, 0), 1);
        GfxDrawBox(1, 1, 639, 479, GfxColor(255, 255, 255), 1);
    }

    // The picture fills rect of the grab: red at its corners, white inside,
    // black around it.
    void ExpectPictureAt(const XPicture& p, int32_t x, int32_t y, int32_t w, int32_t h)
    {
        EXPECT_EQ(p.At(x, y), 0xFF0000u);
        EXPECT_EQ(p.At(x + w - 1, y + h - 1), 0xFF0000u);
        EXPECT_EQ(p.At(x + w / 2, y + h / 2), 0xFFFFFFu);
        EXPECT_EQ(p.At(x + 3, y + 3), 0xFFFFFFu);
        EXPECT_EQ(p.At(x + w - 4, y + h - 4), 0xFFFFFFu);
        if (x > 0) {
            EXPECT_EQ(p.At(x - 1, y + h / 2), 0u);
            EXPECT_EQ(p.At(0, y + h / 2), 0u);
        }
        if (x + w < p.width) {
            EXPECT_EQ(p.At(x + w, y + h / 2), 0u);
        }
        if (y > 0) {
            EXPECT_EQ(p.At(x + w / 2, y - 1), 0u);
        }
        if (y + h < p.height) {
            EXPECT_EQ(p.At(x + w / 2, y + h), 0u);
        }
    }
};

TEST_F(WindowOnDisplay, FullScreenCoversTheDisplayWithTheScreenBetweenBars)
{
    Restart(1.0, false);
    XPicture display;
    ASSERT_TRUE(GrabDisplay(Window(), display));
    DrawFramedWhite();
    PresentAtSize(display.width, display.height);
    if (HasFatalFailure())
        return;
    int32_t x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(WindowPlace(Window(), x, y, w, h));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // The largest 4:3 rectangle, centred.
    int32_t pw = std::min(display.width, display.height * 4 / 3);
    int32_t ph = pw * 3 / 4;
    ASSERT_TRUE(GrabDisplay(Window(), display));
    ExpectPictureAt(display, (display.width - pw) / 2, (display.height - ph) / 2, pw, ph);
}

// Each pixel of the screen keeps a solid core at every scale: a one-pixel
// line is fully lit somewhere and no wider than the scale allows.
TEST_F(WindowOnDisplay, WindowsAtTheirScaleAreFilledAndSharp)
{
    XPicture display;
    ASSERT_TRUE(GrabDisplay(Window(), display));
    for (double scale : {1.0, 1.5, 2.0}) {
        const int32_t w = static_cast<int32_t>(640 * scale), h = static_cast<int32_t>(480 * scale);
        if (w > display.width || h > display.height) {
            std::printf("scale %.1f: the window does not fit on this display\n", scale);
            continue;
        }
        Restart(scale, true);
        DrawFramedWhite();
        PresentAtSize(w, h);
        if (HasFatalFailure())
            return;
        XPicture shown;
        ASSERT_TRUE(GrabWindow(Window(), shown));
        ASSERT_EQ(shown.width, w);
        ExpectPictureAt(shown, 0, 0, w, h);

        GfxDrawBox(0, 0, 640, 480, GfxColor(0, 0, 0), 1);
        for (int32_t lineX : {100, 103})
            GfxDrawBox(lineX, 0, lineX + 1, 480, GfxColor(255, 255, 255), 1);
        PresentAtSize(w, h);
        ASSERT_TRUE(GrabWindow(Window(), shown));
        for (int32_t lineX : {100, 103}) {
            const int32_t from = static_cast<int32_t>(lineX * scale) - 2, to = from + static_cast<int32_t>(scale) + 4;
            uint32_t peak = 0;
            int32_t lit = 0;
            for (int32_t x = from; x < to; ++x) {
                peak = std::max(peak, Brightness(shown.At(x, h / 2)));
                lit += Brightness(shown.At(x, h / 2)) > 40;
            }
            EXPECT_GE(peak, 250u) << "scale " << scale << " line " << lineX;
            EXPECT_LE(lit, static_cast<int32_t>(std::ceil(scale)) + 1) << "scale " << scale << " line " << lineX;
        }
    }
}

TEST_F(WindowOnDisplay, AWindowGivenAnotherSizeKeepsTheShapeAskedFor)
{
    Restart(1.0, true);
    DrawFramedWhite();
    PresentAtSize(640, 480);
    ASSERT_TRUE(ResizeWindow(Window(), 800, 480));
    int32_t x = 0, y = 0, w = 0, h = 0;
    for (int i = 0; i < 100 && w != 800; ++i) {
        SysProcessMessages();
        WinSleep(10);
        ASSERT_TRUE(WindowPlace(Window(), x, y, w, h));
    }
    if (w != 800)
        GTEST_SKIP() << "the window manager keeps the window at the size it asked for";
    DrawFramedWhite();
    PresentAtSize(800, 480);
    if (HasFatalFailure())
        return;
    XPicture shown;
    ASSERT_TRUE(GrabWindow(Window(), shown));
    ExpectPictureAt(shown, 80, 0, 640, 480);
}

}  // namespace
