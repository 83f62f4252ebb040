#include "platform/sdl/alsa_quiet.h"

#include <dlfcn.h>

namespace {

// ALSA's handler type: file, line, function, error code, format, arguments.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsaErrors()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The same library SDL loads when it tries ALSA; never closed, so the
    // handler stays while SDL loads and unloads it.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa)
        return;
    auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set)
        set(&IgnoreAlsaError);
}
