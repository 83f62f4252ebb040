// The robot midboss: three phases of rings of needles aimed where the
// player stood, swinging from side to side as the phase goes on and
// quickening with every volley, and at its end an explosion that leaves a
// shower of score, an extra life and a connect item.
#include "stages/stage10/stage10_boss_phases.h"
#include "stages/common/stage_drops.h"
#include "stages/common/stage_phase_ends.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/item.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>

namespace Stage10Fight {
namespace {

constexpr LifeGauge kRobotGauge{40.0, 40.0, 20.0, 0.0, 317.0, 0, 0};
constexpr AttackPhase kRobotPhase{600, 40, 2, 45.0, 100.0};
constexpr int32_t kEntryFrames = 60;
constexpr int32_t kAimFrame = 60;
constexpr int32_t kSwingFrom = 180;
constexpr double kMaxExtraSpeed = 3.0;
constexpr int32_t kIdleFacing = 6;

// The variables: extra ring speed, the aim, the swing, the swing's driving
// angle (phase 1: the fire-rate toggle) and phase 1's driving angle.
double& ExtraSpeed(Boss& b)
{
    return b.vars[0];
}
double& Aim(Boss& b)
{
    return b.vars[1];
}
double& Swing(Boss& b)
{
    return b.vars[2];
}
double& Drive(Boss& b)
{
    return b.vars[3];
}
double& BurstDrive(Boss& b)
{
    return b.vars[4];
}

// The first frame of a phase: the robot above the field for the first one,
// then its gauge and phase.
void BeginRobotPhase(Boss& boss)
{
    if (boss.phasesLeft == 3) {
        boss.x = 224;
        boss.y = -200;
    }
    StartAttack(&kRobotGauge, kRobotPhase, 0);
}

// The 60-frame shielded entry; only the first phase flies in.
void RunEntry(Boss& boss)
{
    const bool ends = RunIntro({boss.phasesLeft == 3, 224.0, 136.0, 60, true, kEntryFrames, true});
    boss.facing = kIdleFacing;
    if (!ends)
        return;
    boss.facing = 0;
    for (int32_t i = 0; i <= (boss.phasesLeft == 1 ? 4 : 3); ++i)
        boss.vars[i] = 0.0;
}

void FireRing(Boss& boss, const char* image, int32_t colour, double angle, Ring ring)
{
    BulletSpawn needle = {.x = static_cast<double>(boss.x), .y = static_cast<double>(boss.y),
                          .speed = 2 + ExtraSpeed(boss), .angle = angle, .appearFrames = 2.0,
                          .image = gImageRegistry.Get(image), .colour = colour, .hitRadius = 3.0,
                          .grazeRadius = 4.5};
    gBulletManager.SpawnRing(needle, ring.count, ring.step, angle, 20.0);
}

void Quicken(Boss& boss)
{
    if (ExtraSpeed(boss) < kMaxExtraSpeed)
        ExtraSpeed(boss) = ExtraSpeed(boss) + 0.1;
}

// The swing of phases 3 and 2: 30 degrees either way.
void SwingOn(Boss& boss, int32_t f, const MidbossValues& v)
{
    if (f <= kSwingFrom)
        return;
    Swing(boss) = 30 * std::sin(v.swingRate * Drive(boss) * kDegToRad);
    Drive(boss) = Drive(boss) + 2;
}

// An attack frame: the aim taken at frame 60, the pattern, the count, and
// the phase's end once its hit points or time are gone.
void RunAttack(Boss& boss, void (*pattern)(Boss&, int32_t, const MidbossValues&), const MidbossValues& v,
               void (*end)())
{
    boss.facing = kIdleFacing;
    const int32_t f = boss.phaseFrame;
    if (f == kAimFrame)
        Aim(boss) = AimAtPlayer(boss.x, boss.y);
    pattern(boss, f, v);
    ++boss.phaseFrame;
    if (BossPhaseOver())
        end();
}

void RunPhase(Boss& boss, void (*pattern)(Boss&, int32_t, const MidbossValues&), const MidbossValues& v,
              void (*end)())
{
    if (boss.phaseStarted == 0)
        BeginRobotPhase(boss);
    if (boss.phaseStep == 0)
        RunEntry(boss);
    else if (boss.phaseStep == 3)
        RunAttack(boss, pattern, v, end);
}

void EndWithBreak()
{
    EndPlainPhase();
}

// 40 score items over (164..284, 180..300), each drawing y first; then an
// extra life and a connect item.
void DropRobotItems()
{
    DropScoreSquare(40, 164, 180, 120);
    DropBossItem(224, 210, ItemKindExtend, gImageRegistry.Get("EXTENDITEM"));
    DropBossItem(224, 150, ItemKindConnect, gImageRegistry.Get("CONECTITEM"));
}

void Explode()
{
    ExplodeMidboss(gBoss);
    DropRobotItems();
}

bool EvenAfterAim(int32_t f)
{
    return f > kAimFrame && f % 2 == 0;
}

void Whirl(Boss& boss, int32_t f, const MidbossValues& v)
{
    if (!EvenAfterAim(f))
        return;
    gSoundManager.PlayEffect("SHOT", 1.0);
    FireRing(boss, "DANGANW", 9, Swing(boss) + Aim(boss), v.whirl);
    Quicken(boss);
    SwingOn(boss, f, v);
}

void Pair(Boss& boss, int32_t f, const MidbossValues& v)
{
    if (!EvenAfterAim(f))
        return;
    gSoundManager.PlayEffect("SHOT", 1.0);
    FireRing(boss, "DANGANW", 9, Swing(boss) + Aim(boss), v.pair);
    if (f % v.redPeriod == 0)
        FireRing(boss, "DANGANR", 0, Aim(boss) - Swing(boss), v.pair);
    Quicken(boss);
    SwingOn(boss, f, v);
}

// Stretches of a ring pair every 2 frames alternate with stretches of one
// every slowPeriod; the toggle of a frame counts from the next.
void Bursts(Boss& boss, int32_t f, const MidbossValues& v)
{
    const int32_t period = Drive(boss) == 0.0 ? v.slowPeriod : 2;
    if (f > kAimFrame && f % period == 0) {
        gSoundManager.PlayEffect("SHOT", 1.0);
        FireRing(boss, "DANGANB", 5, Swing(boss) + Aim(boss), v.pair);
        FireRing(boss, "DANGANR", 0, Aim(boss) - Swing(boss), v.pair);
        Quicken(boss);
    }
    if (f > kSwingFrom) {
        Swing(boss) = v.burstSwing * std::sin(v.burstSwingRate * BurstDrive(boss) * kDegToRad);
        BurstDrive(boss) = BurstDrive(boss) + 1;
    }
    if (f % v.togglePeriod == 0)
        Toggle(Drive(boss));
}

}  // namespace

void WhirlAttack(Boss& boss, const MidbossValues& values)
{
    RunPhase(boss, Whirl, values, EndWithBreak);
}

void PairAttack(Boss& boss, const MidbossValues& values)
{
    RunPhase(boss, Pair, values, EndWithBreak);
}

void BurstAttack(Boss& boss, const MidbossValues& values)
{
    RunPhase(boss, Bursts, values, Explode);
}

}  // namespace Stage10Fight
