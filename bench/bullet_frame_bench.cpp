// One play frame's work on a full bullet list: 5000 "NORMAL" bullets moved by
// the stage hook, tested against the player (graze and hit) and drawn, on the
// headless backend with the call trace off. Reported as the median of ten
// runs, per frame.
#include "platform/core/backend.h"
#include "platform/kit.h"
#include "platform/null/null_backend.h"
#include "play/stage_hooks.h"
#include "services/registries.h"
#include "shell/layer_hooks.h"
#include "stages/common/stage_common.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kRings = 50;
constexpr int32_t kPerRing = 100;
constexpr int32_t kFramesPerWave = 60;

const char* const kSheetKeys[] = {"KAKUR", "KAKUB", "KAKUG", "KAKUY", "HITOO", "HITOW", "USAGIW", "USAGIY",
                                  "USAGIW2", "USAGIY2", "GEARR", "GEARB", "SKULLR", "SKULLPU", "SKULLDB"};

void StartKit()
{
    KitSetBackend(&TheNullBackend());
    TheNullBackend().SetFrameLimit(0);
    SysInit();
    for (const char* key : kSheetKeys)
        gImageRegistry.Register(key, GfxCreateImage(32, 32, 0));
    gStageState.stage = 1;
    InstallLayerHooks();
    gStageHooks[0].updateBullet = [](Bullet& b) { MoveNormalBullet(b); };
    gPlayer.SetTeam(0);
    gPlayer.Reset();
    gPlayer.x = 224.0;
    gPlayer.y = 400.0;
    gPlayer.vulnerable = 0;  // grazes count; no hit ends the tests
}

// Fifty rings of a hundred bullets spreading from the middle of the field,
// past their appearance, each ring turning and speeding up a little.
void SpawnWave(int32_t image)
{
    gBulletManager.ClearAll();
    gEffectManager.Clear();
    for (int32_t ring = 0; ring < kRings; ++ring) {
        gBulletManager.SpawnRing(224.0, 200.0, 0.5 + ring * 0.02, 3.0, ring * 7.0, 30.0, 255, 255, 255, 0.0,
                                 0.5, 0.01, 0, image, ring % 10, ring % 2, 2.5, 5.0, 0, 0, 0, 1.0, "NORMAL", 0,
                                 0, 0, 255, 1, 1, kPerRing, 360 / kPerRing, ring * 3.0, ring * 2.0);
    }
    for (Bullet& b : gBulletManager.bullets)
        b.appearing = 0;
}

void FrameOf5000NormalBullets(benchmark::State& state)
{
    static bool started = false;
    if (!started) {
        StartKit();
        started = true;
    }
    const int32_t image = GfxCreateImage(16, 16, 0);
    int32_t frame = 0;
    for (auto _ : state) {
        if (frame++ % kFramesPerWave == 0) {
            state.PauseTiming();
            SpawnWave(image);
            state.ResumeTiming();
        }
        gBulletManager.UpdateBullets();
        gBulletManager.DrawBullets();
        benchmark::DoNotOptimize(gBulletManager.bulletCount);
    }
    state.counters["bullets"] = gBulletManager.bulletCount;
}
BENCHMARK(FrameOf5000NormalBullets)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
