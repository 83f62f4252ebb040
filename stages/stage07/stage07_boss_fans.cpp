// Phase 2: Tovin above the field fires fans at the player in bursts; once
// Dorwen (the partner) is broken for good the fans come without pause.
#include "stages/stage07/stage07_boss_phases.h"

#include "play/boss.h"
#include "services/rng.h"
#include "stages/stage07/stage07.h"

namespace Stage07 {

namespace {

constexpr AttackPhase kFanPhase{800, 60, kPlainGaugeMode};
constexpr int32_t kFireFrom = 201;
// With var 0 clear, frames run in blocks of 200: the first half is quiet and resets var 2, and the
// second half fires every 10 frames. For example, frames 201 to 299 give f % 200 from 1 to 99 and
// stay quiet, while 300, 310, and so on up to 390 fire.
constexpr int32_t kBlock = 200;
constexpr int32_t kHalf = 100;
constexpr int32_t kWholePeriod = 10;

void FireFan(Boss& boss, const FanAttackValues& v)
{
    BulletSpawn shot = Stage07Shot("DAENB", 5, 0.0, 5.0, 7.5);
    // Each fan is 0.25 faster than the one before since var 2 was last cleared: 1.5, 1.75, 2.0,
    // and so on.
    shot.speed = 1.5 + 0.25 * boss.vars[2];
    shot.angle = AimAtPlayer(boss.x, boss.y) - v.from + boss.vars[1];
    SpawnShotFan(boss.x, boss.y, shot, v.count, v.step);
    boss.vars[2] += 1.0;
}

void Attack(Boss& boss, const FanAttackValues& v)
{
    if (StartCharge(false))
        boss.facing = 0;
    const int32_t f = boss.phaseFrame;
    if (f >= kFireFrom) {
        if (boss.vars[0] == 0.0) {
            if (f % kBlock < kHalf) {
                boss.vars[2] = 0.0;
            } else if (f % kWholePeriod == 0) {
                boss.vars[1] = RngNextInt(20);
                FireFan(boss, v);
            }
        } else if (f % v.brokenPeriod == 0) {
            boss.vars[1] = RngNextInt(20);
            if (boss.vars[2] == 10.0)
                boss.vars[2] = 0.0;
            FireFan(boss, v);
        }
    }
    ++boss.phaseFrame;
}

}  // namespace

void FanAttack(Boss& boss, const FanAttackValues& v)
{
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            StartAttack(&kPairGauge, kFanPhase, boss.bonus);
        // The intro's end clears vars 0 to 2, so the fight starts in burst mode with no offset and
        // the slowest speed.
        if (RunIntro(PlainIntro(224.0, 76.0, 120, 120))) {
            boss.chargeStarted = 0;
            for (int32_t i = 0; i < 3; ++i)
                boss.vars[i] = 0.0;
        }
    } else if (boss.phaseStep == kAttackStep) {
        Attack(boss, v);
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

}  // namespace Stage07
