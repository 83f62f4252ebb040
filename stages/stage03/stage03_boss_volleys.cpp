// Ternia's attack (phase 3): she takes Holvina's place in the black of a
// fade, then fires volleys of widening pairs and a ring whose interval
// shrinks volley by volley; once it is too short she wanders toward the
// player and the cycle begins again.
#include "stages/stage03/stage03_boss.h"
#include "stages/stage03/stage03_boss_phases.h"

#include "play/effect.h"
#include "play/fighter_names.h"
#include "play/player.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/common/stage_common.h"

namespace {

constexpr int32_t kSeconds = 40;
constexpr int32_t kFadeOutFrame = 31;
constexpr int32_t kSwapFrame = 151;
constexpr int32_t kIntroFrames = 271;
constexpr int32_t kFadeFrames = 120;
constexpr int32_t kFadeLayer = 8;
constexpr int32_t kVolleysFrom = 120;
constexpr int32_t kWanderFrames = 45;

void StartVolleyCycle(Boss& boss, const VolleyAttackValues& v)
{
    boss.vars[0] = RngNextInt(360);
    boss.vars[1] = v.firstInterval;
    boss.vars[2] = 0.0;
}

// In the black of the fade Ternia stands alone, and the player is forced
// into focused movement.
void SwapToTernia(Boss& boss)
{
    gEffectManager.Spawn(0.0, 0.0, "FADEIN", 0, kFadeLayer, kFadeFrames, 0);
    PlaceForSwap(boss, 224.0, 166.0);
    gPlayer.forceFast = 0;
    gPlayer.forceFocus = 1;
    ChangeFighter(boss, "TERNIADOT", FighterName(Fighter::Ternia));
}

void RunTerniaIntro(Boss& boss, const VolleyAttackValues& v)
{
    if (RunHeldIntro(kSeconds, kIntroFrames)) {
        boss.chargeStarted = 0;
        StartVolleyCycle(boss, v);
        return;
    }
    if (boss.phaseFrame == kFadeOutFrame)
        gEffectManager.Spawn(0.0, 0.0, "FADEOUT", 0, kFadeLayer, kFadeFrames, 0);
    if (boss.phaseFrame == kSwapFrame)
        SwapToTernia(boss);
}

// Per arm, pairs that open 10 degrees wider and fly slower one by one, then
// a ring; the next volley turns 27.5 degrees on and comes sooner.
void Volley(Boss& boss, const VolleyAttackValues& v)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const int32_t pairImage = gImageRegistry.Get("KOORIDANR");
    const int32_t armStep = 360 / v.arms;
    for (int32_t arm = 0; arm < v.arms; ++arm) {
        const int32_t j = arm * armStep;
        for (int32_t n = 0; n < v.pairs; ++n)
            SpawnShotFan(boss.x, boss.y,
                         {.speed = v.pairSpeed - v.pairSlowing * n, .angle = boss.vars[0] - 5 * n + j + boss.vars[2],
                          .appearFrames = 10.0, .image = pairImage, .colour = 0, .hitRadius = kPlainHitRadius,
                          .grazeRadius = kPlainGrazeRadius},
                         2, 10 * n);
    }
    SpawnShotFan(boss.x, boss.y,
                 {.speed = 1.75, .angle = boss.vars[2] + boss.vars[0], .appearFrames = 10.0,
                  .image = gImageRegistry.Get("TSUBUDANY"), .colour = 2, .hitRadius = kPlainHitRadius,
                  .grazeRadius = kPlainGrazeRadius},
                 v.ringCount, v.ringStep);
    boss.vars[2] += 27.5;
    boss.vars[1] -= v.intervalStep;
}

// The interval is tested before it divides the frame, so a short one can
// never divide by zero.
bool VolleyDue(const Boss& boss, const VolleyAttackValues& v)
{
    const int32_t f = boss.phaseFrame;
    return f >= kVolleysFrom && boss.vars[1] >= v.lastInterval && f % ToInt32(boss.vars[1]) == 0 &&
           boss.moving == 0;
}

void Volleys(Boss& boss, const VolleyAttackValues& v)
{
    StartCharge(false);
    if (boss.phaseFrame == kVolleysFrom)
        boss.facing = 3;
    if (VolleyDue(boss, v))
        Volley(boss, v);
    ++boss.phaseFrame;
    if (boss.vars[1] < v.lastInterval) {
        boss.WanderNearPlayer(1.5, kWanderFrames);
        if (boss.moving == 0) {
            boss.phaseFrame = kVolleysFrom;
            StartVolleyCycle(boss, v);
        }
    }
}

}  // namespace

// The card before has left its bonus; it stays for that card's result.
void TerniaVolleyAttack(Boss& boss, const VolleyAttackValues& values)
{
    if (boss.phaseStarted == 0)
        StartAttack(&kPairGauge, {values.hp, kSeconds, 1}, static_cast<uint64_t>(boss.bonus));
    if (boss.phaseStep == 0)
        RunTerniaIntro(boss, values);
    else if (boss.phaseStep == 3)
        Volleys(boss, values);
    if (BossPhaseOver())
        EndPlainPhase();
}
