// The boss's attack phases: rings of standing shots that leave at a slant
// to their places on the ring, then a wander toward the player.
#include "stages/stage01/stage01_boss_phases.h"

#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace {

constexpr AttackPhase kRingPhase{750, 40, 1};
constexpr int32_t kIntroFrames = 90;
constexpr int32_t kRingFrame = 120;
constexpr int32_t kOuterRingFrame = 150;
constexpr int32_t kWanderFrames = 45;

void FireRing(const Boss& boss, const RingAttackValues& v, int32_t count, double radius, double ringStart,
              double heading, const char* image, int32_t colour)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const double x = boss.x;
    const double y = boss.y;
    gBulletManager.SpawnRing({.x = x, .y = y, .speedLimit = v.speedLimit, .angle = heading, .appearFrames = 15.0,
                              .image = gImageRegistry.Get(image), .colour = colour, .additive = 1,
                              .hitRadius = kLargeHitRadius, .grazeRadius = kLargeGrazeRadius, .spinSprite = 1,
                              .spinSpeed = kSpinSpeed, .behaviour = "BOSSSHOT"},
                             count, 360 / count, ringStart, radius);
}

void StartRingCycle(Boss& boss)
{
    boss.chargeStarted = 0;
    boss.vars[0] = RngNextInt(360);
}

// The frame counts on; once the wander has ended the next cycle begins
// with a new start angle, the other slant and a new charge.
void EndRingFrame(Boss& boss, const RingAttackValues& v)
{
    ++boss.phaseFrame;
    if (WanderThenRestart(boss, boss.phaseFrame, v.wanderFrom, kWanderFrames)) {
        boss.phaseFrame = 0;
        boss.vars[0] = RngNextInt(360);
        boss.vars[2] = boss.vars[2] == 0.0 ? 1.0 : 0.0;
        boss.chargeStarted = 0;
    }
}

void SingleRing(Boss& boss, const RingAttackValues& v)
{
    StartCharge(false);
    if (boss.phaseFrame == kRingFrame) {
        boss.facing = 3;
        FireRing(boss, v, 12, 150.0, boss.vars[0], boss.vars[0] + ShotSlant(boss), "SYOUDANY", 2);
    }
    EndRingFrame(boss, v);
}

// The inner ring leaves at one slant, the outer one at the other.
void DoubleRing(Boss& boss, const RingAttackValues& v)
{
    StartCharge(false);
    const int32_t f = boss.phaseFrame;
    if (f == kRingFrame) {
        boss.facing = 3;
        FireRing(boss, v, 6, 87.5, boss.vars[0], boss.vars[0] + ShotSlant(boss), "SYOUDANY", 2);
    }
    if (f == kOuterRingFrame)
        FireRing(boss, v, 6, 175.0, boss.vars[0] + 30, boss.vars[0] - ShotSlant(boss) + 30, "SYOUDANLB", 4);
    EndRingFrame(boss, v);
}

}  // namespace

// The boss stays where the dialogue brought it.
void BossSingleRingAttack(Boss& boss, const RingAttackValues& values, bool introShields)
{
    if (HoldForDialogue())
        return;
    if (boss.phaseStarted == 0)
        StartAttack(&kPairGauge, kRingPhase, 0);
    if (boss.phaseStep == 0) {
        if (RunIntro({false, 0.0, 0.0, 0, introShields, kIntroFrames, true}))
            StartRingCycle(boss);
    } else if (boss.phaseStep == 3) {
        SingleRing(boss, values);
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

// The bonus of the card before stays for its result.
void BossDoubleRingAttack(Boss& boss, const RingAttackValues& values)
{
    if (boss.phaseStarted == 0)
        StartAttack(&kPairGauge, kRingPhase, static_cast<uint64_t>(boss.bonus));
    if (boss.phaseStep == 0) {
        if (RunIntro(kAttackIntro))
            StartRingCycle(boss);
    } else if (boss.phaseStep == 3) {
        DoubleRing(boss, values);
    }
    if (BossPhaseOver())
        EndPlainPhase();
}
