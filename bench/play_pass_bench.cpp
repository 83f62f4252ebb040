// The per-frame pass over full record lists: 5000 bullets of which every
// second dies in the pass, and the eleven layer walks of a frame over 5000
// effects of which one in ten dies.
#include "play/bullet.h"
#include "play/effect.h"

#include <benchmark/benchmark.h>

namespace {

// Refills the list up to kBulletCap, giving each bullet its index as id, so exactly half the ids
// are even.
void FillBullets(RecordList<Bullet>& bullets)
{
    bullets.Clear();
    for (int32_t i = 0; i < kBulletCap; ++i) {
        Bullet* b = bullets.Add();
        b->id = i;
        b->behaviour = "NORMAL";
    }
}

// Only RunPass is timed. Its first lambda marks every even id dead and its second reports the dead
// ones, so half of the kBulletCap bullets die in each pass.
void BulletPassHalfDying(benchmark::State& state)
{
    int32_t count = 0;
    RecordList<Bullet> bullets(kBulletCap, &count);
    for (auto _ : state) {
        state.PauseTiming();
        FillBullets(bullets);
        state.ResumeTiming();
        bullets.RunPass(
            count, [](Bullet& b) { b.dead = b.id % 2 == 0; }, [](Bullet& b) { return b.dead != 0; });
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BulletPassHalfDying)->Unit(benchmark::kMicrosecond);

int32_t kDeathPeriod = 10;

// Example: an effect at frame 9 moves to 10 and dies when kDeathPeriod is 10.
void RunDying(Effect& e)
{
    e.dead = ++e.frame % kDeathPeriod == 0;
}

void FrameOfEffectLayers(benchmark::State& state)
{
    gEffectKinds.Register("BENCH", RunDying);
    constexpr int32_t kLayers[] = {6, 1, 5, 12, 3, 0, 2, 7, 8, 4, 9};
    for (auto _ : state) {
        state.PauseTiming();
        gEffectManager.Clear();
        for (int32_t i = 0; i < kEffectCap; ++i)
            gEffectManager.Spawn(0.0, 0.0, "BENCH", 0, kLayers[i % 11], 0.0, 0);
        // Staggers frames 0 to 9 by position, so one effect in ten reaches the period during the
        // layer walks.
        for (Effect& e : gEffectManager.effects)
            e.frame = static_cast<int32_t>(&e - &*gEffectManager.effects.begin()) % 10;
        state.ResumeTiming();
        for (int32_t layer : kLayers)
            gEffectManager.RunLayer(layer);
        benchmark::DoNotOptimize(gEffectManager.effects.Size());
    }
}
BENCHMARK(FrameOfEffectLayers)->Unit(benchmark::kMicrosecond);

void FrameOfEffectLayersNoDeaths(benchmark::State& state)
{
    // The period is out of reach, so no effect dies; it is reset to 10 afterwards.
    kDeathPeriod = 1 << 30;
    FrameOfEffectLayers(state);
    kDeathPeriod = 10;
}
BENCHMARK(FrameOfEffectLayersNoDeaths)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
