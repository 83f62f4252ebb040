/*
 * Loads the movie module on the first call to MovieModule and returns its table of calls, or null.
 * OpenModule tries the executable's own directory, then the build-time directory, and keeps the
 * first library dlopen accepts. Load looks up the entry, hands it the stream functions and rejects
 * a table of another version. std::call_once means a failed load stays failed for every later
 * caller.
 */
#include "platform/core/movie_module_loader.h"

#include "archive/stream.h"
#include "platform/movie/movie_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <mutex>
#include <string>

namespace {

std::string OwnDirectory()
{
    char path[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the byte count it returns.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    std::string exe(path, static_cast<size_t>(n));
    size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

void* OpenModule()
{
    for (const std::string& dir : {OwnDirectory(), std::string(VELMORIA_MOVIE_MODULE_DIR)}) {
        if (dir.empty())
            continue;
        if (void* module = dlopen((dir + "/" + kMovieModuleFile).c_str(), RTLD_NOW | RTLD_LOCAL))
            return module;
    }
    return nullptr;
}

const MovieModuleCalls* Load()
{
    void* module = OpenModule();
    if (!module) {
        std::fprintf(stderr, "movies cannot be shown: %s\n", dlerror());
        return nullptr;
    }
    auto entry = reinterpret_cast<MovieModuleEntry>(dlsym(module, kMovieModuleEntry));
    const MovieModuleCalls* calls = entry ? entry(GetStreamFunctions()) : nullptr;
    if (!calls || calls->version != kMovieModuleVersion) {
        std::fprintf(stderr, "movies cannot be shown: %s is of another build\n", kMovieModuleFile);
        return nullptr;
    }
    // Kept loaded to the end of the process.
    return calls;
}

}  // namespace

const MovieModuleCalls* MovieModule()
{
    static std::once_flag once;
    static const MovieModuleCalls* calls = nullptr;
    std::call_once(once, [] { calls = Load(); });
    return calls;
}
