// Phase 6: Dorwen, taking the Boss record's place after the dialogue,
// scatters knives that wait and then turn as they speed up: round herself,
// anywhere on the field, then in pairs down both sides.
#include "stages/stage07/stage07_boss_phases.h"

#include "play/boss.h"
#include "play/talk.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage07/stage07.h"

#include <cmath>

namespace Stage07 {

namespace {

constexpr AttackPhase kKnifePhase{1000, 40, kPlainGaugeMode};
constexpr int32_t kCycleStart = 150;
constexpr double kPairTop = 16.0;

// A knife that waits, then turns one way (s = 0) or the other by 1.25
// degrees a frame up to 90 as it speeds up.
BulletSpawn Knife(const char* image, int32_t colour, int32_t param, int32_t s)
{
    BulletSpawn knife = Stage07Shot(image, colour, 5.0, 3.0, 4.5);
    knife.speed = 0.25;
    knife.speedLimit = 4.5;
    knife.accel = 0.0125;
    knife.turnRate = s == 0 ? 1.25 : -1.25;
    knife.maxTurn = s == 0 ? 90.0 : -90.0;
    knife.behaviour = "ZOMBIE";
    knife.param = param;
    return knife;
}

void Shot()
{
    gSoundManager.PlayEffect("SHOT", 1.0);
}

// Round the boss: its distance, direction and turn drawn into vars 0 to 2.
void FireRoundBoss(Boss& boss, const char* image, int32_t colour)
{
    boss.vars[0] = RngNextInt(100);
    boss.vars[1] = RngNextInt(360) * kDegToRad;
    const int32_t s = RngNextInt(1);
    boss.vars[2] = s;
    Shot();
    BulletSpawn knife = Knife(image, colour, 1, s);
    knife.angle = RngNextInt(360);
    SpawnShot(boss.x + std::cos(boss.vars[1]) * boss.vars[0], boss.y + std::sin(boss.vars[1]) * boss.vars[0], knife);
}

// Anywhere on the field: heading, then y, then x.
void FireAnywhere()
{
    const int32_t s = RngNextInt(1);
    Shot();
    BulletSpawn knife = Knife("KUNAIDANPU", 7, 0, s);
    knife.angle = RngNextInt(360);
    const int32_t y = RngNextInt(96) + 16;
    const int32_t x = RngNextInt(384) + 32;
    SpawnShot(x, y, knife);
}

// A pair down both sides, var 4 below the top: each draws its heading,
// then y, then x.
void FirePair(Boss& boss, double step)
{
    const int32_t s = RngNextInt(1);
    Shot();
    BulletSpawn knife = Knife("KUNAIDANB", 5, 0, s);
    for (int32_t side = 0; side < 2; ++side) {
        knife.angle = RngNextInt(360);
        const double y = RngNextInt(64) + boss.vars[4];
        const int32_t dx = RngNextInt(64);
        SpawnShot(side == 0 ? dx + 32 : 416 - dx, y, knife);
    }
    boss.vars[4] += step;
}

void Attack(Boss& boss, const KnifeAttackValues& v)
{
    StartCharge(false);
    const int32_t f = boss.phaseFrame;
    if (f > 150 && f <= 270)
        FireRoundBoss(boss, "KUNAIDANR", 0);
    if (f > 270 && f <= 330)
        FireAnywhere();
    if (f > 330 && f <= 450 && f % v.pairPeriod == 0)
        FirePair(boss, v.pairStep);
    if (v.fourthBlock && f > 450 && f <= 570 && f % 2 == 0)
        FireRoundBoss(boss, "KUNAIDANY", 2);
    if (++boss.phaseFrame == v.cycleEnd) {
        boss.phaseFrame = kCycleStart;
        boss.vars[4] = kPairTop;
    }
}

}  // namespace

// After the dialogue the Boss record becomes Dorwen, where the partner
// figure stood (var 5 marks the change).
void KnifeAttack(Boss& boss, const KnifeAttackValues& v)
{
    if (HoldForDialogue())
        return;
    if (boss.vars[5] == 0.0) {
        boss.x = 320;
        boss.spriteHandle = DorwenSprite();
        boss.vars[5] += 1.0;
    }
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            StartAttack(&kPairGauge, kKnifePhase, 0);
        if (RunIntro(PlainIntro(224.0, 136.0, v.introMoveFrames, 60))) {
            boss.chargeStarted = 0;
            boss.vars[4] = kPairTop;
            boss.facing = 0;
        }
    } else if (boss.phaseStep == kAttackStep) {
        Attack(boss, v);
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

}  // namespace Stage07
