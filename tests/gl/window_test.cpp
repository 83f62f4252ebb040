// The window: its size from the scale factors, the frame limit of harness
// runs, and the arithmetic mode surviving the device.
#include "tests/gl/gl_fixture.h"

#include "platform/base/fpu.h"
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <cstdlib>

class WindowTest : public GlTest {
protected:
    // Starts the kit again with other settings.
    void Restart(double scaleX, double scaleY)
    {
        // The running kit is shut down first so that the next StartKit reads the new scale and
        // windowed settings.
        SysShutdown();
        SysSetWindowScale(scaleX, scaleY);
        SysSetWindowed(1);
        ASSERT_EQ(StartKit(), 0);
    }
};

TEST_F(WindowTest, WindowSizeIsTheScaledScreen)
{
    struct Case {
        double sx, sy;
        int w, h;
    } cases[] = {{1.5, 2.0, 960, 960}, {1.0, 1.0, 640, 480}, {0.0, -3.0, 640, 480}};
    for (const Case& c : cases) {
        Restart(c.sx, c.sy);
        int w = 0, h = 0;
        SDL_GetWindowSize(TheSdlBackend().Window(), &w, &h);
        EXPECT_EQ(w, c.w) << c.sx;
        EXPECT_EQ(h, c.h) << c.sy;
        // Drawing and presenting work at any size.
        GfxDrawBox(0, 0, 10, 10, GfxColor(255, 0, 0), 1);
        EXPECT_EQ(GfxPresent(), 0);
    }
}

TEST_F(WindowTest, FullScreenCoversTheDisplay)
{
    SysShutdown();
    SysSetWindowed(0);
    ASSERT_EQ(StartKit(), 0);
    EXPECT_TRUE(SDL_GetWindowFlags(TheSdlBackend().Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    GfxDrawBox(0, 0, 640, 480, GfxColor(255, 255, 255), 1);
    EXPECT_EQ(GfxPresent(), 0);
    GfxDrawBox(0, 0, 10, 10, GfxColor(255, 0, 0), 1);
    ReadScreen();
    // The red box was drawn after the last present and was not presented, yet ReadScreen is
    // expected to find it at (5,5).
    EXPECT_EQ(At(5, 5), (Rgb{255, 0, 0}));
}

TEST_F(WindowTest, FrameLimitClosesTheWindow)
{
    // The variable is set only around the restart, so the test relies on the limit being read when
    // the kit starts.
    setenv("KIT_MAX_FRAMES", "3", 1);
    Restart(1.0, 1.0);
    unsetenv("KIT_MAX_FRAMES");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(SysProcessMessages(), 0);
    // After three frames the fourth call reports the close, and the fifth shows that the close
    // stays reported.
    EXPECT_NE(SysProcessMessages(), 0);
    EXPECT_NE(SysProcessMessages(), 0);
}

TEST_F(WindowTest, DrawingKeepsTheGameArithmetic)
{
    // The SSE control word is taken before any font or drawing work, so the check after the
    // present compares it with its earlier value.
    uint32_t sse = FpuSseControl();
    int32_t font = FntCreate("IPA Pゴシック", 16, 6, 19, -1, -1, 0, -1);
    GfxDrawBox(0, 0, 10, 10, GfxColor(255, 0, 0), 1);
    FntDrawString(10, 10, "text", GfxColor(255, 255, 255), font, 0);
    GfxPresent();
    EXPECT_TRUE(FpuIsGameMode());
    EXPECT_EQ(FpuSseControl(), sse);
}
