// Phase 4: Tovin alone circles the centre, throwing knives at the player
// and sending walls of shots across the field, from the top and from the
// left by turns; the walls fade where they pass her.
#include "stages/stage07/stage07_boss_phases.h"

#include "play/boss.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"
#include "stages/stage07/stage07.h"

#include <cmath>

namespace Stage07 {

namespace {

constexpr int32_t kCircleFrom = 121;
constexpr double kCircleRadius = 90.0;
constexpr double kCircleStep = -0.75;  // degrees a frame
constexpr int32_t kWallFrom = 181;
constexpr int32_t kWallPeriod = 120;

void FireKnives(const Boss& boss, const WallAttackValues& v)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn knife = Stage07Shot("KNIFEB", 5, 5.0, 3.5, 5.25);
    knife.speed = v.knifeSpeed;
    knife.angle = AimAtPlayer(boss.x, boss.y) - v.knifeFrom;
    SpawnShotFan(boss.x, boss.y, knife, v.knifeCount, 60);
}

// A wall from the top (var 1 at 0) or from the left, by turns.
void FireWall(Boss& boss, double speed)
{
    BulletSpawn wall = Stage07Shot("TYUUDANO", 1, 0.0, 5.0, 7.5);
    wall.speed = speed;
    wall.red = 192;
    wall.green = 192;
    wall.blue = 192;
    wall.uncancellable = 1;
    wall.spinSprite = 1;
    wall.spinSpeed = 150;
    wall.behaviour = "WALL";
    if (boss.vars[1] == 0.0) {
        wall.angle = 90.0;
        for (int32_t i = 0; i < 50; ++i)
            SpawnShot(32 + 8 * i, 0.0, wall);
    } else {
        wall.angle = 0.0;
        for (int32_t i = 0; i < 60; ++i)
            SpawnShot(16.0, 16 + 8 * i, wall);
    }
    boss.vars[1] = boss.vars[1] == 0.0 ? 1.0 : 0.0;
}

void Attack(Boss& boss, const WallAttackValues& v)
{
    if (StartCharge(false))
        boss.facing = 3;
    const int32_t f = boss.phaseFrame;
    if (f >= kCircleFrom) {
        if (f == kCircleFrom)
            gSoundManager.PlayEffect("BVUN", 1.0);
        CircleCentre(boss, f, kCircleStep, kCircleRadius, false);
    }
    if (f >= v.knifeStart && f % v.knifePeriod == 0)
        FireKnives(boss, v);
    if (f >= kWallFrom && f % kWallPeriod == 0)
        FireWall(boss, v.wallSpeed);
    ++boss.phaseFrame;
}

}  // namespace

void WallAttack(Boss& boss, const WallAttackValues& v)
{
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            StartAttack(v.gauge ? &kPairGauge : nullptr, AttackPhase{800, 40, kPlainGaugeMode}, boss.bonus);
        if (RunIntro(PlainIntro(224.0, 240.0, 90, 90))) {
            boss.chargeStarted = 0;
            boss.vars[0] = 0.0;
            boss.vars[1] = 0.0;
        }
    } else if (boss.phaseStep == kAttackStep) {
        Attack(boss, v);
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

}  // namespace Stage07
