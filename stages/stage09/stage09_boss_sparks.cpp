// The first card: from the middle of the field the boss sweeps 270 degrees
// of sparks of random speed, one way and then the other, every three
// seconds; on LAP 2 twice as many bursts, each with a stone that shoots a
// small shot back along its path.
#include "stages/stage09/stage09_boss_phases.h"

#include "play/boss.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace Stage09Fight {
namespace {

constexpr int32_t kAimFrame = 180;
constexpr int32_t kSweepEnd = 300;
constexpr int32_t kCycleEnd = 360;

// var 0 the sweep's start, var 1 how far it has come, var 2 its direction.
void Aim(Boss& boss)
{
    const double side = boss.vars[2] == 0.0 ? 135.0 : -135.0;
    boss.vars[0] = AimFromBoss(boss) + side - 5.0 + RngNextInt(10);
}

void Spark(const Boss& boss, const char* behaviour)
{
    BulletSpawn s = BossShot(boss, "KOUDANR", 0, 3.5, 5.25, 5.0);
    s.additive = 1;
    s.animated = 1;
    s.behaviour = behaviour;
    s.speed = 1.0 + RngNextInt(30) / 10.0;
    s.angle = boss.vars[0] + boss.vars[1];
    SpawnShot(s.x, s.y, s);
}

void Burst(Boss& boss)
{
    const bool two = LapTwo();
    gSoundManager.PlayEffect("SHOT", 1.0);
    if (two) {
        Spark(boss, "STONE");
        Spark(boss, "NORMAL");
        Spark(boss, "NORMAL");
    } else {
        for (int32_t i = 0; i < 5; ++i)
            Spark(boss, "NORMAL");
    }
    const double step = two ? 2.25 : 4.5;
    boss.vars[1] = boss.vars[2] == 0.0 ? boss.vars[1] - step : boss.vars[1] + step;
}

}  // namespace

void SparkAttack(Boss& boss)
{
    if (boss.chargeStarted == 0)
        ChargeLong(boss, 4, true);
    const int32_t f = boss.phaseFrame;
    if (f == kAimFrame)
        Aim(boss);
    const bool due = LapTwo() ? f > kAimFrame : f > kAimFrame + 1 && f % 2 == 0;
    if (due && f <= kSweepEnd)
        Burst(boss);
    if (++boss.phaseFrame == kCycleEnd) {
        boss.phaseFrame = kAimFrame;
        boss.vars[0] = 0.0;
        boss.vars[1] = 0.0;
        boss.vars[2] = boss.vars[2] == 0.0 ? 1.0 : 0.0;
    }
}

}  // namespace Stage09Fight
