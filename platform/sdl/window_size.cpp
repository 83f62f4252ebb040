/*
 * Reports a window's real size in pixels, asking the X server directly on X11 and otherwise taking
 * SDL's drawable size.
 */
#include "platform/sdl/window_size.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

void WindowPixelSize(SDL_Window* window, int32_t& w, int32_t& h)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Zero sizes from X11 fall through to SDL.
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes a;
        if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a) && a.width > 0 &&
            a.height > 0) {
            w = a.width;
            h = a.height;
            return;
        }
    }
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    w = dw;
    h = dh;
}
