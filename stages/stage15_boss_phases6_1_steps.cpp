// What stage 15's later boss phases share: the shot, the portrait and the
// boss's warps.
#include "stages/stage15_boss_phases6_1.h"

#include "play/boss.h"
#include "play/effect.h"
#include "shell/registries.h"
#include "shell/rng.h"
#include "shell/sound_manager.h"

namespace Stage15Late {

namespace {

constexpr int32_t kWarpLayer = 3;
constexpr double kWarpFrames = 60.0;
constexpr IntroStep kCardIntro{false, 0.0, 0.0, 0, true, 180, false};

}  // namespace

void Sound(const char* key)
{
    gSoundManager.PlayEffect(key, 1.0);
}

BulletSpawn Shot(double x, double y, const char* imageKey, int32_t colour, double hitRadius,
                 double grazeRadius, double appearFrames)
{
    return BulletSpawn{.x = x, .y = y, .appearFrames = appearFrames, .image = gImageRegistry.Get(imageKey),
                       .colour = colour, .hitRadius = hitRadius, .grazeRadius = grazeRadius};
}

int32_t Portrait()
{
    return gImageRegistry.Get("WENDAROPIC");
}

// Spawns the "WARPBOSS" effect on the white image wherever the boss stands at the moment of the
// call, so callers choose by call order whether the flash marks the old place or the new one.
void WarpFlash(const Boss& boss, double param)
{
    gEffectManager.Spawn(boss.x, boss.y, "WARPBOSS", gImageRegistry.Get("WHITE"), kWarpLayer, param, 0);
}

// Plays the sound, flashes at the old position, moves, then flashes at the destination. If the
// move came before the first flash, both flashes would land at the destination.
void WarpTo(Boss& boss, int32_t x, int32_t y, double param)
{
    Sound("LVUN");
    WarpFlash(boss, param);
    boss.x = x;
    boss.y = y;
    WarpFlash(boss, param);
}

// Unlike WarpTo, only the arrival is flashed, and its length is always kWarpFrames.
void WarpInTo(Boss& boss, int32_t x, int32_t y)
{
    Sound("LVUN");
    boss.x = x;
    boss.y = y;
    WarpFlash(boss, kWarpFrames);
}

void WarpRandomly(Boss& boss, int32_t yRange, double param)
{
    // x is drawn before y, so every warp consumes the random stream in that order.
    const int32_t x = RngNextInt(256) + 96;
    const int32_t y = RngNextInt(yRange) + 80;
    WarpTo(boss, x, y, param);
}

void ClearToItems()
{
    // The flag is raised only around this one ClearAll and dropped straight after, so later clears
    // do not inherit it.
    gBoss.cancelToItems = 1;
    gBulletManager.ClearAll();
    gBoss.cancelToItems = 0;
}

void RunWarpedCard(Boss& boss, const CardPhase& card, int32_t y, void (*introEnd)(Boss&), void (*attack)(Boss&))
{
    // On the phase's first frame the card is declared, and the boss warps to x 224 at the caller's
    // y with kWarpFrames flashes.
    if (boss.phaseStarted == 0) {
        DeclareSpellCard(card, Portrait(), false);
        WarpTo(boss, 224, y, kWarpFrames);
    }
    // Step 0 waits for the intro; introEnd runs once, in the frame RunIntro reports true. Step 3
    // runs the attack every frame. Other steps run nothing here.
    if (boss.phaseStep == 0) {
        if (RunIntro(kCardIntro))
            introEnd(boss);
    } else if (boss.phaseStep == 3) {
        attack(boss);
    }
    // Checked every frame, the first included, whatever the step.
    if (BossPhaseOver())
        EndSpell(0, card.index, 0);
}

}  // namespace Stage15Late
