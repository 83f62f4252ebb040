// One frame of a full shot list against a full enemy list: 200 player shots
// each tested against 100 small enemies (most pairs rejected by the box
// test), then drawn, with 100 enemies drawn and moving on their movers, on
// the headless backend with the call trace off. Median of ten runs.
#include "platform/core/backend.h"
#include "platform/kit.h"
#include "platform/null/null_backend.h"
#include "play/stage_hooks.h"
#include "services/registries.h"

#include <benchmark/benchmark.h>

namespace {

void StartKit()
{
    KitSetBackend(&TheNullBackend());
    TheNullBackend().SetFrameLimit(0);
    SysInit();
    gImageRegistry.Register("TOVINS", GfxCreateImage(16, 16, 0));
}

// Enemies in the upper half wandering; shots still in the lower half, so
// that every pair reaches the box test and none hits.
void Fill(int32_t enemyImage, int32_t shotImage)
{
    gEnemyManager.Clear();
    gPlayerShotManager.Clear();
    for (int32_t i = 0; i < kEnemyCap; ++i) {
        Enemy* e = gEnemyManager.Spawn(40 + (i % 20) * 18, 40 + (i / 20) * 20, "BENCH", enemyImage, i % 9, 0, 1, 0, 0);
        e->SetHitPoints(100, 8.0, 16.0);
    }
    for (int32_t i = 0; i < kPlayerShotCap; ++i)
        gPlayerShotManager.Spawn(40 + (i % 20) * 18, 300 + (i / 20) * 10, 0.0, 4.71238899230957, 0, 0.0, 0.0, 0.0,
                                 i % 2, 5.0, 1, shotImage, i % 3 == 0 ? "HOMING" : "NORMAL");
}

void FrameOfShotsAndEnemies(benchmark::State& state)
{
    static bool started = false;
    if (!started) {
        StartKit();
        started = true;
    }
    Fill(GfxCreateImage(128, 128, 0), GfxCreateImage(16, 16, 0));
    int32_t frame = 0;
    for (auto _ : state) {
        for (Enemy& e : gEnemyManager.enemies)
            e.MoveOnCircle(frame, e.moveStart[0], e.moveStart[1], 0.0, 1.0, 1 << 30);
        gPlayerShotManager.Update();
        for (Enemy& e : gEnemyManager.enemies)
            e.Draw();
        gPlayerShotManager.Draw();
        benchmark::DoNotOptimize(gPlayerShotManager.shotCount);
        ++frame;
    }
    state.counters["shots"] = gPlayerShotManager.shotCount;
    state.counters["enemies"] = gEnemyManager.enemyCount;
}
BENCHMARK(FrameOfShotsAndEnemies)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
