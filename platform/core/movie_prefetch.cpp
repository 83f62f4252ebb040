// A movie opened ahead on a worker thread. The worker only opens the
// decoder it is given; the decoder passes to the game's thread when the
// worker has been joined, and is used on that thread alone from then on.
#include "platform/core/movie_prefetch.h"

#include "platform/core/movie_module_loader.h"

#include <mutex>
#include <thread>

namespace {

struct Prefetch {
    // A program that ends with a movie still opening waits for it.
    ~Prefetch()
    {
        if (worker.joinable())
            worker.join();
    }

    std::string key;
    std::unique_ptr<MovieDecoder> decoder;
    bool opened = false;
    std::thread worker;
};

Prefetch gPrefetch;

// Loading the module (the video libraries and their relocations) takes a
// tenth of a second; a program that ends meanwhile waits for it.
struct ModuleLoad {
    ~ModuleLoad()
    {
        if (worker.joinable())
            worker.join();
    }

    std::once_flag started;
    std::thread worker;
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
    gPrefetch.worker = std::thread(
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
    std::call_once(gModuleLoad.started, [] { gModuleLoad.worker = std::thread([] { MovieModule(); }); });
    if (wait)
        MovieModule();
}
