// Lookups by key, as the drawing code makes them every frame: a frame's worth
// (10,000) of image-registry lookups over the registered catalogue keys.
#include "services/registries.h"
#include "services/resource_catalogue.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct FilledRegistry {
    ImageRegistry images;
    std::vector<std::string> keys;

    FilledRegistry()
    {
        int32_t handle = 1;
        for (const CatalogueLoad& load : CatalogueLoads())
            if (load.step == CatalogueStep::Image && !load.key.empty()) {
                images.Register(load.key, handle++);
                keys.push_back(load.key);
            }
    }
};

void FrameOfImageLookups(benchmark::State& state)
{
    static FilledRegistry filled;
    // The keys of a busy frame: bullet cells mostly, a stride through the catalogue.
    std::vector<const char*> frame;
    for (size_t i = 0; i < 10000; ++i)
        frame.push_back(filled.keys[(i * 37) % filled.keys.size()].c_str());
    for (auto _ : state) {
        int64_t sum = 0;
        for (const char* key : frame)
            sum += filled.images.Get(key);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(frame.size()));
}
BENCHMARK(FrameOfImageLookups)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
