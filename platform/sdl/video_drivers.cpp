#include "platform/sdl/video_drivers.h"

#include <SDL.h>

#include <cstdlib>

namespace {

const char* Env(const char* name)
{
    const char* value = std::getenv(name);
    return (value && *value) ? value : nullptr;
}

bool AbsolutePath(const char* name)
{
    const char* value = Env(name);
    return value && value[0] == '/';
}

// Wayland's library connects through a socket it was handed, one named by an
// absolute path, or one in the runtime directory; without any of these it
// cannot connect and only complains.
bool WaylandReachable()
{
    return Env("WAYLAND_SOCKET") || AbsolutePath("WAYLAND_DISPLAY") || AbsolutePath("XDG_RUNTIME_DIR");
}

bool ShowsAScreen(const char* driver)
{
    for (const char* unseen : {"offscreen", "dummy", "evdev"})
        if (SDL_strcasecmp(driver, unseen) == 0)
            return false;
    return SDL_strcasecmp(driver, "wayland") != 0 || WaylandReachable();
}

std::string NoDisplayReason()
{
    if (const char* x11 = Env("DISPLAY"))
        return std::string("the display ") + x11 + " cannot be reached";
    if (const char* wayland = Env("WAYLAND_DISPLAY"))
        return std::string("the Wayland display ") + wayland + " cannot be reached";
    return "DISPLAY is not set";
}

}  // namespace

void ChooseVideoDrivers()
{
    if (Env("SDL_VIDEODRIVER"))
        return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* driver = SDL_GetVideoDriver(i);
        if (driver && ShowsAScreen(driver))
            drivers += (drivers.empty() ? "" : ",") + std::string(driver);
    }
    // An SDL without any screen driver: none of its drivers is named, so none starts.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.empty() ? "none" : drivers.c_str());
}

bool StartVideoOnADisplay(std::string& why)
{
    ChooseVideoDrivers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        return true;
    why = Env("SDL_VIDEODRIVER") ? std::string("SDL_VIDEODRIVER: ") + SDL_GetError() : NoDisplayReason();
    return false;
}
