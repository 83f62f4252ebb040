// Stage 1's midboss: Faylin flies in from beyond the upper left corner,
// fires fans of turning shots, and after her last phase flies off to the
// upper right.
#include "stages/stage01/stage01_boss_phases.h"

#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace {

constexpr int32_t kMidbossHp = 700;
constexpr int32_t kAttackSeconds = 40;
constexpr AttackPhase kExitPhase{625, kAttackSeconds, 2};

constexpr int32_t kFirstFan = 120;
constexpr double kFanSpread = 27.5;

// Up to firstSortUntil the fan turns one way from base + spread, then the
// other way from base - spread; the spread grows with every fan.
void FireTurningFan(Boss& boss, const MidbossAttackValues& v, int32_t f)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const bool first = f <= v.firstSortUntil;
    const double x = boss.x;
    const double y = boss.y;
    const BulletSpawn shot{.x = x, .y = y, .speed = 2.0,
                           .angle = first ? boss.vars[0] + boss.vars[1] : boss.vars[0] - boss.vars[1],
                           .maxTurn = first ? 90.0 : -90.0, .appearFrames = 5.0,
                           .turnRate = first ? v.turnRate : -v.turnRate,
                           .image = gImageRegistry.Get(first ? "KOMEDANG" : "KOMEDANY"), .colour = first ? 3 : 2,
                           .hitRadius = kPlainHitRadius, .grazeRadius = kPlainGrazeRadius,
                           .behaviour = "MIDDLESHOT", .killOffscreen = 0};
    gBulletManager.SpawnFan(shot, 5, 72);
    boss.vars[1] += kFanSpread;
}

void FanVolleys(Boss& boss, const MidbossAttackValues& v)
{
    if (StartCharge(false))
        boss.facing = 3;
    const int32_t f = boss.phaseFrame;
    if (f >= kFirstFan && f % v.fanPeriod == 0)
        FireTurningFan(boss, v, f);
    if (++boss.phaseFrame >= v.cycleEnd)
        boss.phaseFrame = v.cycleRestart;
}

}  // namespace

void MidbossAttack(Boss& boss, const MidbossAttackValues& values)
{
    if (boss.phaseStarted == 0) {
        boss.x = -100;
        boss.y = 0;
        StartAttack(values.gauge, {kMidbossHp, kAttackSeconds, values.gaugeMode}, 0);
    }
    if (boss.phaseStep == 0) {
        if (RunIntro(kAttackIntro)) {
            boss.chargeStarted = 0;
            boss.vars[0] = RngNextInt(360);
        }
    } else if (boss.phaseStep == 3) {
        FanVolleys(boss, values);
    }
    if (BossPhaseOver())
        EndPlainPhase(values.drop);
}

// The phase always lasts 180 frames, the boss waiting in place for 91 of
// them.
void MidbossExit(Boss& boss, bool keepsBonus)
{
    RunMidbossExit({kExitPhase, 90, 416.0, -100.0, 90, 180}, keepsBonus ? static_cast<uint64_t>(boss.bonus) : 0);
}
