// Phase 99, the stage's OVERDRIVE card (spell practice only): eight turrets
// that also fire while the player stands in one of two search lights, the
// lights card's marking, and a double spiral that turns one way a cycle and
// back the next. The boss cannot be hurt before f = 300 of the attack.
#include "stages/stage01/stage01_boss.h"
#include "stages/stage01/stage01_boss_phases.h"

#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace {

constexpr const char* kOverdrivePicture = "GameData/img/enemy/boss/char/faylin02.png";
constexpr int32_t kStage = 1;
constexpr int32_t kOverdriveHp = 750;

constexpr TurretPlace kCornerTurrets[] = {{48, 32}, {400, 32}, {48, 448}, {400, 448}};
constexpr TurretPlace kSideTurrets[] = {{224, 32}, {224, 448}, {48, 240}, {400, 240}};

constexpr int32_t kTurretFrame = 180;
constexpr int32_t kShieldFrame = 300;
constexpr int32_t kFansFrom = 240;
constexpr int32_t kFanPeriod = 10;
constexpr int32_t kCycleEnd = 600;
constexpr double kSpiralStep = 7.5;

// The spiral's direction: 0 when the attack begins, flipped at every new cycle.
uint8_t gSpiralReversed = 0;

void RaiseTurretsAndLights(Boss& boss)
{
    boss.facing = 4;
    gSoundManager.PlayEffect("LVUN", 1.0);
    const int32_t blue = gImageRegistry.Get("TYUUDANLB");
    for (const TurretPlace& place : kCornerTurrets)
        PlaceTurret(boss, place, blue, 4);
    const int32_t purple = gImageRegistry.Get("TYUUDANPU");
    for (const TurretPlace& place : kSideTurrets)
        PlaceTurret(boss, place, purple, 7);
    gSoundManager.PlayEffect("BVUN", 1.0);
    gEffectManager.Spawn(0.0, 0.0, "LIGHT3", 0, 7, 0.0, 0);
    gEffectManager.Spawn(0.0, 0.0, "LIGHT3", 0, 7, 1.0, 0);
}

// Two fans at the spiral's heading, curving in opposite senses.
void SpiralFans(Boss& boss)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const double x = boss.x;
    const double y = boss.y;
    BulletSpawn shot{.x = x, .y = y, .speedLimit = 5.0, .angle = boss.vars[5], .maxTurn = 9999.0,
                     .appearFrames = 5.0, .turnRate = 0.5, .accel = 0.01, .image = gImageRegistry.Get("TYOUDANR"),
                     .colour = 0, .additive = 1, .hitRadius = kLargeHitRadius, .grazeRadius = kLargeGrazeRadius};
    gBulletManager.SpawnFan(shot, 10, 36);
    shot.image = gImageRegistry.Get("TYOUDANPI");
    shot.colour = 8;
    shot.turnRate = -0.5;
    shot.maxTurn = -9999.0;
    gBulletManager.SpawnFan(shot, 10, 36);
    boss.vars[5] += gSpiralReversed == 0 ? kSpiralStep : -kSpiralStep;
}

// The boss does not wander in this card.
void OverdriveVolleys(Boss& boss)
{
    if (StartCharge(true))
        boss.facing = 0;
    const int32_t f = boss.phaseFrame;
    if (f == kTurretFrame)
        RaiseTurretsAndLights(boss);
    if (f == kShieldFrame)
        boss.invulnerable = 0;
    WatchPlayer(boss, f);
    if (f >= kFansFrom && f < kCycleEnd && f % kFanPeriod == 0)
        SpiralFans(boss);
    if (f >= kCycleEnd) {
        boss.phaseFrame = kFansFrom;
        gSpiralReversed = gSpiralReversed == 0 ? 1 : 0;
    }
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

// The intro ends with the boss still invulnerable.
void EndOverdriveIntro(Boss& boss)
{
    boss.invulnerable = 1;
    LiftMark(boss);
    boss.vars[2] = 0.0;
    boss.vars[5] = RngNextInt(360);
    gSpiralReversed = 0;
}

}  // namespace

void BossOverdriveCard(Boss& boss)
{
    RunOverdriveCard(boss, {kStage, kOverdriveHp, kOverdrivePicture, kCardIntro, EndOverdriveIntro, OverdriveVolleys});
}
