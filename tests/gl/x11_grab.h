// What the X server shows: the pixels of a window or of the whole display,
// read back as a screenshot would (tests under Xvfb).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

struct XPicture {
    int32_t width = 0, height = 0;
    std::vector<uint32_t> rgb;  // 0xRRGGBB, rows from the top
    uint32_t At(int32_t x, int32_t y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

// The window's own area (without a frame a window manager adds); false when
// the window is not on an X display.
bool GrabWindow(SDL_Window* window, XPicture& out);
// The whole display the window is on.
bool GrabDisplay(SDL_Window* window, XPicture& out);
// Starts SDL's video on the X display, trying again a few times: connecting
// to the X server many times in quick succession fails now and then, and
// SDL then falls back to a driver without a screen. False when it never
// reaches X; SDL_QuitSubSystem(SDL_INIT_VIDEO) ends what it started.
bool StartX11Video();

// Resizes the window on the X server, as a window manager or the player would.
bool ResizeWindow(SDL_Window* window, int32_t w, int32_t h);
// Where the window's own area lies on the display.
bool WindowPlace(SDL_Window* window, int32_t& x, int32_t& y, int32_t& w, int32_t& h);
