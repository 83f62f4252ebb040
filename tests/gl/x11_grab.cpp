#include "tests/gl/x11_grab.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

bool X11Of(SDL_Window* window, Display*& display, Window& xwindow)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    display = info.info.x11.display;
    xwindow = info.info.x11.window;
    return true;
}

bool Grab(Display* display, Window drawable, int32_t w, int32_t h, XPicture& out)
{
    XSync(display, False);
    XImage* image = XGetImage(display, drawable, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h),
                              AllPlanes, ZPixmap);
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
    if (!X11Of(window, display, xwindow))
        return false;
    Window root = DefaultRootWindow(display);
    XWindowAttributes a;
    return XGetWindowAttributes(display, root, &a) && Grab(display, root, a.width, a.height, out);
}

bool WindowPlace(SDL_Window* window, int32_t& x, int32_t& y, int32_t& w, int32_t& h)
{
    Display* display = nullptr;
    Window xwindow = 0, child = 0;
    XWindowAttributes a;
    if (!X11Of(window, display, xwindow) || !XGetWindowAttributes(display, xwindow, &a))
        return false;
    XTranslateCoordinates(display, xwindow, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    w = a.width;
    h = a.height;
    return true;
}
