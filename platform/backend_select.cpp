// Chooses the kit's backend at run time.
#include "platform/core/backend.h"
#include "platform/null/null_backend.h"
#include "platform/sdl/sdl_backend.h"

#include <cstdlib>
#include <cstring>

namespace {
// This stays null until KitBackend picks a backend or KitSetBackend sets one.
Backend* gBackend = nullptr;
}

Backend& KitBackend()
{
    if (!gBackend) {
        // The backend is chosen once. KIT_BACKEND=null picks the null backend; any other value or
        // no variable picks SDL.
        const char* name = std::getenv("KIT_BACKEND");
        if (name && std::strcmp(name, "null") == 0)
            gBackend = &TheNullBackend();
        else
            gBackend = &TheSdlBackend();
    }
    return *gBackend;
}

void KitSetBackend(Backend* backend)
{
    // Passing nullptr makes the next KitBackend call choose again from the environment.
    gBackend = backend;
}
