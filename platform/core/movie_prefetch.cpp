// A movie opened ahead on a worker thread. The worker only opens the
// decoder it is given; the decoder passes to the game's thread when the
// worker has been joined, and is used on that thread alone from then on.
#include "platform/core/movie_prefetch.h"

#include "platform/core/movie_module_loader.h"

#include <mutex>
#include <thread>

namespace {

// A program that ends with a movie still opening, or with the module still
// loading, waits for it (the workers are joined as they go; the worker is
// the member destroyed first). Both are made on first use, after the stream
// layer that a decoder reads through and closes its file in, so they go
// before it at exit.
struct Prefetch {
    std::string key;
    std::unique_ptr<MovieDecoder> decoder;
    bool opened = false;
    std::jthread worker;
};

Prefetch& ThePrefetch()
{
    static Prefetch prefetch;
    return prefetch;
}

// Loading the module (the video libraries and their relocations) takes a
// tenth of a second.
struct ModuleLoad {
    std::once_flag started;
    std::jthread worker;
};

ModuleLoad& TheModuleLoad()
{
    static ModuleLoad load;
    return load;
}

void Join()
{
    Prefetch& p = ThePrefetch();
    if (p.worker.joinable())
        p.worker.join();
}

}  // namespace

void MoviePrefetchRequest(const std::string& key, const std::string& path)
{
    Prefetch& p = ThePrefetch();
    if (!p.key.empty() && p.key == key)
        return;
    MoviePrefetchStop();
    p.key = key;
    p.decoder = std::make_unique<MovieDecoder>();
    p.worker = std::jthread([decoder = p.decoder.get(), path, &opened = p.opened] { opened = decoder->Open(path.c_str()); });
}

std::unique_ptr<MovieDecoder> MoviePrefetchTake(const std::string& key)
{
    Prefetch& p = ThePrefetch();
    if (p.key.empty() || p.key != key)
        return nullptr;
    Join();
    std::unique_ptr<MovieDecoder> decoder = p.opened ? std::move(p.decoder) : nullptr;
    MoviePrefetchStop();
    return decoder;
}

std::string MoviePrefetchPending()
{
    return ThePrefetch().key;
}

void MoviePrefetchStop()
{
    Join();
    Prefetch& p = ThePrefetch();
    p.key.clear();
    p.decoder.reset();
    p.opened = false;
}

void MoviePrefetchModule(bool wait)
{
    ModuleLoad& load = TheModuleLoad();
    std::call_once(load.started, [&load] { load.worker = std::jthread([] { MovieModule(); }); });
    if (wait)
        MovieModule();
}
