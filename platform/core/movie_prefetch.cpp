// A movie opened ahead on a worker thread. The worker only opens the
// decoder it is given; the decoder passes to the game's thread when the
// worker has been joined, and is used on that thread alone from then on.
#include "platform/core/movie_prefetch.h"

#include "platform/core/movie_module_loader.h"

#include <mutex>
#include <thread>

namespace {

// A program that ends with a movie still opening, or with the module still
// loading, waits for it (the workers are joined as they go).
struct Prefetch {
    std::string key;
    std::unique_ptr<MovieDecoder> decoder;
    bool opened = false;
    std::jthread worker;
};

Prefetch gPrefetch;

// Loading the module (the video libraries and their relocations) takes a
// tenth of a second.
struct ModuleLoad {
    std::once_flag started;
    std::jthread worker;
};

ModuleLoad gModuleLoad;

void Join()
{
    if (gPrefetch.worker.joinable())
        gPrefetch.worker.join();
}

}  // namespace

void MoviePrefetchRequest(const std::string& key, const std::string& path)
{
    if (!gPrefetch.key.empty() && gPrefetch.key == key)
        return;
    MoviePrefetchStop();
    gPrefetch.key = key;
    gPrefetch.decoder = std::make_unique<MovieDecoder>();
    gPrefetch.worker = std::jthread(
        [decoder = gPrefetch.decoder.get(), path, &opened = gPrefetch.opened] { opened = decoder->Open(path.c_str()); });
}

std::unique_ptr<MovieDecoder> MoviePrefetchTake(const std::string& key)
{
    if (gPrefetch.key.empty() || gPrefetch.key != key)
        return nullptr;
    Join();
    std::unique_ptr<MovieDecoder> decoder = gPrefetch.opened ? std::move(gPrefetch.decoder) : nullptr;
    MoviePrefetchStop();
    return decoder;
}

std::string MoviePrefetchPending()
{
    return gPrefetch.key;
}

void MoviePrefetchStop()
{
    Join();
    gPrefetch.key.clear();
    gPrefetch.decoder.reset();
    gPrefetch.opened = false;
}

void MoviePrefetchModule(bool wait)
{
    std::call_once(gModuleLoad.started, [] { gModuleLoad.worker = std::jthread([] { MovieModule(); }); });
    if (wait)
        MovieModule();
}
