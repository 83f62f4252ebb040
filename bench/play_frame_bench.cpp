// One whole play frame, update and drawing pass, with the field full: 5000
// bullets, 5000 effects and 2000 items (their caps), the player firing and a
// boss in a spell card, on the headless backend with the call trace off. The
// lists are topped up to their caps between frames (not timed). Reported as
// the median of ten runs, per frame.
#include "platform/kit.h"
#include "platform/null/null_backend.h"
#include "play/play_scene.h"
#include "play/stage_hooks.h"
#include "services/input_state.h"
#include "services/registries.h"
#include "shell/layer_hooks.h"
#include "stages/common/stage_common.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kDefaultButtons[kInputActionCount] = {1, 3, 2, 0, 5, 4, 11, 7, 13};
constexpr int32_t kEffectLayers[] = {0, 1, 2, 3, 6, 7, 8};

int32_t gBulletImage = 0;

void StartKit()
{
    KitSetBackend(&TheNullBackend());
    TheNullBackend().SetFrameLimit(0);
    SysInit();
    gBulletImage = GfxCreateImage(16, 16, 0);
    for (const char* key : {"BULLETEFFECT", "SCOREITEM", "SHOTSCOREITEM", "GRAZEFIRE"})
        gImageRegistry.Register(key, GfxCreateImage(256, 256, 0));
    for (int32_t a = 0; a < kInputActionCount; ++a)
        gInputState.SetActionButton(a, kDefaultButtons[a]);
    InstallLayerHooks();
    gStageHooks[0].updateBullet = [](Bullet& b) { MoveNormalBullet(b); };
}

// A play in progress: stage 1 past its first shots, the boss in a long
// card, the player firing (and never hit, so that the frame stays alike).
void StartPlayState()
{
    gStageState.stage = 1;
    gStageState.stageClock = 100;
    gGameStatus.lives = 3;
    gPlayer.SetTeam(0);
    gPlayer.SetSpeeds(-5.0, 5.0, -5.0, 5.0, -2.0, 2.0, -2.0, 2.0);
    gPlayer.Reset();
    gPlayer.vulnerable = 0;
    gBoss.Start(1, 1, 0, "BOSS", "Bench");
    gBoss.present = 1;
    gBoss.y = 120;
    gBoss.BeginPhase(1, 1000000000, 99, 18.5, 25.0, 2, 1000000);
}

// Rings around the middle of the field, slow enough to stay on it.
void TopUpBullets()
{
    for (int32_t ring = 0; !gBulletManager.bullets.Full(); ++ring)
        gBulletManager.SpawnRing(224.0, 220.0, 0.3 + (ring % 10) * 0.02, 3.0, ring * 7.0, 0.0, 255, 255, 255,
                                 0.0, 0.0, 0.0, 0, gBulletImage, ring % 10, ring % 2, 2.5, 5.0, 0, 0, 0, 1.0,
                                 "NORMAL", 0, 0, 0, 255, 1, 1, 100, 4, ring * 3.0, 10.0 + (ring % 20) * 8.0);
}

void TopUpEffects()
{
    const int32_t image = gImageRegistry.Get("BULLETEFFECT");
    for (int32_t i = 0; !gEffectManager.effects.Full(); ++i)
        gEffectManager.Spawn(40 + (i * 37) % 360, 30 + (i * 53) % 400, "BULLETEFFECT", image,
                             kEffectLayers[i % 7], i % 10, 0);
}

// Scattered over the upper field, well away from the player.
void TopUpItems()
{
    const int32_t image = gImageRegistry.Get("SCOREITEM");
    for (int32_t i = 0; !gItemManager.items.Full(); ++i)
        gItemManager.Spawn(40 + (i * 17) % 360, 20 + (i * 29) % 200, -3.0, 90.0, 0.05, 10.0, ItemKindScore,
                           image, 0);
}

void WholePlayFrameOnAFullField(benchmark::State& state)
{
    static bool started = false;
    if (!started) {
        StartKit();
        started = true;
    }
    StartPlayState();
    for (auto _ : state) {
        state.PauseTiming();
        TopUpBullets();
        TopUpEffects();
        TopUpItems();
        gInputState.padHold[kDefaultButtons[static_cast<int32_t>(InputAction::Shot)]] += 1;
        state.ResumeTiming();
        PlayScene::Update();
        DrawPlayScreen();
    }
    state.counters["bullets"] = gBulletManager.bulletCount;
    state.counters["effects"] = gEffectManager.effects.Size();
    state.counters["items"] = gItemManager.itemCount;
    state.counters["shots"] = gPlayerShotManager.shotCount;
}
BENCHMARK(WholePlayFrameOnAFullField)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
