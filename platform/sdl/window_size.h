// The size a window really has on the display, in pixels. SDL keeps the size
// it asked for: a full-screen window without a window manager stays as it was
// made while SDL takes it for the size of the display, and a window manager
// may give a window another size than the one asked for.
#pragma once

#include <SDL.h>

#include <cstdint>

// On X11 the server's own size of the window; elsewhere SDL's drawable size.
void WindowPixelSize(SDL_Window* window, int32_t& w, int32_t& h);
