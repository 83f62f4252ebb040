/*
 * Reads back from the X server, through Xlib, the pixels an SDL window shows, for tests under
 * Xvfb. X11Of takes the display connection and X window out of SDL's window-manager info, and
 * every public call except StartX11Video goes through it first. Grab copies an area with XGetImage
 * into an XPicture while X errors are ignored for that call, and GrabRoot applies it to the whole
 * root window. GrabDisplay falls back to a connection of its own when the SDL window has no X11
 * info.
 */
#include "tests/gl/x11_grab.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

bool X11Of(SDL_Window* window, Display*& display, Window& xwindow)
{
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the version filled in before it fills in the rest of the struct.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    display = info.info.x11.display;
    xwindow = info.info.x11.window;
    return true;
}

// Xlib's default error handler ends the process; this one lets a failed XGetImage come back as a
// null image instead.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// A window that is not wholly on the display cannot be read: false then.
bool Grab(Display* display, Window drawable, int32_t w, int32_t h, XPicture& out)
{
    // Syncing first lets errors from earlier requests reach the previous handler rather than this
    // one.
    XSync(display, False);
    auto previous = XSetErrorHandler(&IgnoreXError);
    XImage* image = XGetImage(display, drawable, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h),
                              AllPlanes, ZPixmap);
    // The second sync makes any error for XGetImage arrive while errors are still ignored.
    XSync(display, False);
    XSetErrorHandler(previous);
    if (!image)
        return false;
    out.width = w;
    out.height = h;
    out.rgb.resize(static_cast<size_t>(w) * h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            out.rgb[static_cast<size_t>(y) * w + x] = static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF;
    XDestroyImage(image);
    return true;
}

bool GrabRoot(Display* display, XPicture& out)
{
    Window root = DefaultRootWindow(display);
    XWindowAttributes a;
    return XGetWindowAttributes(display, root, &a) && Grab(display, root, a.width, a.height, out);
}

}  // namespace

bool GrabWindow(SDL_Window* window, XPicture& out)
{
    Display* display = nullptr;
    Window xwindow = 0;
    XWindowAttributes a;
    return X11Of(window, display, xwindow) && XGetWindowAttributes(display, xwindow, &a) &&
           Grab(display, xwindow, a.width, a.height, out);
}

bool GrabDisplay(SDL_Window* window, XPicture& out)
{
    Display* display = nullptr;
    Window xwindow = 0;
    if (X11Of(window, display, xwindow))
        return GrabRoot(display, out);
    // The window's start missed the X server (see StartX11Video): read the
    // display through a connection of our own, tried a few times likewise.
    for (int attempt = 0; attempt < 10; ++attempt) {
        // The first connection that opens decides the result, and it is closed whatever the grab
        // gives.
        if (Display* own = XOpenDisplay(nullptr)) {
            const bool grabbed = GrabRoot(own, out);
            XCloseDisplay(own);
            return grabbed;
        }
        SDL_Delay(50);
    }
    return false;
}

bool StartX11Video()
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            const char* driver = SDL_GetCurrentVideoDriver();
            if (driver && SDL_strcmp(driver, "x11") == 0)
                return true;
            // Video that started on another driver is ended before the next try, so true is
            // returned only when the x11 driver is current.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        SDL_Delay(50);
    }
    return false;
}

bool ResizeWindow(SDL_Window* window, int32_t w, int32_t h)
{
    Display* display = nullptr;
    Window xwindow = 0;
    if (!X11Of(window, display, xwindow))
        return false;
    XResizeWindow(display, xwindow, static_cast<unsigned>(w), static_cast<unsigned>(h));
    // The sync sends the resize to the server before the call returns.
    XSync(display, False);
    return true;
}

bool WindowPlace(SDL_Window* window, int32_t& x, int32_t& y, int32_t& w, int32_t& h)
{
    Display* display = nullptr;
    Window xwindow = 0, child = 0;
    XWindowAttributes a;
    if (!X11Of(window, display, xwindow) || !XGetWindowAttributes(display, xwindow, &a))
        return false;
    // Translating the window's origin to root coordinates gives its place on the display.
    XTranslateCoordinates(display, xwindow, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    w = a.width;
    h = a.height;
    return true;
}
