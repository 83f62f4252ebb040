// The midboss's first two cards: drifting mines, then a dash to where the
// player stood behind a turning fan (4); and the clouded screen, with fans
// that fly out and come back, more of them as she weakens (2).
#include "stages/stage15/stage15_midboss_phases.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/player.h"
#include "services/rng.h"
#include "stages/stage15/stage15_midboss.h"
#include "stages/common/stage_sound.h"

namespace Stage15Fight {

namespace {

constexpr int32_t kLongCastPose = 4;
constexpr int32_t kChargeLayer = 2;
constexpr int32_t kScreenLayer = 7;

// ---- 4: the drifting mines ---------------------------------------------------------
// vars[0], vars[1] where the player stood, vars[2] the drawn heading,
// vars[3] the fan's turn.
constexpr int32_t kAimX = 0, kAimY = 1, kHeading = 2, kTurn = 3;
constexpr int32_t kCycleEnd = 360;

BulletSpawn Mine(const Boss& boss, double speed)
{
    BulletSpawn s = MidbossShot(boss, "MINE", 0, 22.5, 33.75, 5.0);
    s.speed = speed;
    s.behaviour = "MINE1";
    return s;
}

// LAP 1 one fan of eight; LAP 2 two fans of four, curling opposite ways.
void LayDriftingMines(Boss& boss)
{
    PlaySound("LVUN");
    const double aim = AimAtPlayer(boss.x, boss.y);
    if (!LapTwo()) {
        BulletSpawn s = Mine(boss, 1.0);
        s.angle = aim;
        gBulletManager.SpawnFan(s, 8, 45);
        return;
    }
    BulletSpawn s = Mine(boss, 2.0);
    s.angle = aim;
    s.turnRate = 0.5;
    s.maxTurn = 9999.0;
    gBulletManager.SpawnFan(s, 4, 90);
    s.angle = aim + 45.0;
    s.turnRate = -0.5;
    s.maxTurn = -9999.0;
    gBulletManager.SpawnFan(s, 4, 90);
}

void FireTurningFan(Boss& boss)
{
    PlaySound("SHOT");
    BulletSpawn s = MidbossSpinningShot(boss, "SYOUDANLB", 4, 3.5, 5.25, 5.0);
    s.angle = boss.vars[kHeading] + boss.vars[kTurn];
    s.speed = 3.0;
    s.speedLimit = 2.0;
    s.accel = -0.02;
    s.additive = 1;
    gBulletManager.SpawnFan(s, 3, 120);
    boss.vars[kTurn] += ByLap(12.0, 7.5);
}

void MineAttack(Boss& boss)
{
    if (StartCharge(true))
        boss.facing = kLongCastPose;
    const int32_t f = boss.phaseFrame;
    if (f == 120)
        LayDriftingMines(boss);
    if (f == 180) {
        boss.vars[kAimX] = gPlayer.x;
        boss.vars[kAimY] = gPlayer.y;
        boss.vars[kHeading] = RngNextInt(360);
    }
    if (f > 180) {
        boss.MoveTo(boss.vars[kAimX], boss.vars[kAimY], 180);
        if (f % ByLap(4, 2) == 0)
            FireTurningFan(boss);
    }
    if (f == kCycleEnd) {
        boss.moving = 0;
        boss.facing = 0;
        boss.chargeStarted = 0;
        boss.phaseFrame = 0;
        boss.vars[kTurn] = 0.0;
    }
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

// ---- 2: the clouded screen -------------------------------------------------------
// vars[0] the drawn heading, vars[1] the fans' turn.
constexpr int32_t kDrawn = 0, kSpread = 1;

// LAP 2: charges down both sides where the pillars will stand.
void ChargeAlongPillars()
{
    for (int32_t y = 48; y <= 432; y += 32) {
        gEffectManager.Spawn(64.0, y, "POWER", 0, kChargeLayer, 60.0, 0);
        gEffectManager.Spawn(384.0, y, "POWER", 0, kChargeLayer, 60.0, 0);
    }
}

// LAP 2: four columns of orbs that never move ("TOROI" has no motion here).
void RaisePillars(const Boss& boss)
{
    BulletSpawn s = MidbossSpinningShot(boss, "OODAMALB", 4, 15.0, 22.5, 30.0);
    s.additive = 1;
    s.uncancellable = 1;
    s.behaviour = "TOROI";
    struct Pillar {
        double x;
        int32_t param;
    };
    constexpr Pillar kPillars[] = {{64.0, 3}, {384.0, 4}, {96.0, 3}, {352.0, 4}};
    for (int32_t y = 16; y <= 464; y += 32) {
        for (const Pillar& p : kPillars) {
            s.x = p.x;
            s.y = y;
            s.param = p.param;
            gBulletManager.Spawn(s);
        }
    }
}

void CloudTheScreen(Boss& boss)
{
    if (LapTwo())
        RaisePillars(boss);
    PlaySound("BVUN");
    gEffectManager.Spawn(0.0, 0.0, LapTwo() ? "DIVE" : "MOSAIC", 0, kScreenLayer, 0.0, 0);
    boss.vars[kDrawn] = RngNextInt(360);
}

// A fan that slows through 0 and comes back.
BulletSpawn ReturningShot(const Boss& boss, const char* imageKey, double hitRadius, double limit)
{
    BulletSpawn s = MidbossSpinningShot(boss, imageKey, 5, hitRadius, hitRadius * 1.5, 10.0);
    s.speed = 4.0;
    s.speedLimit = limit;
    s.accel = -0.08;
    s.killOffscreen = 0;
    return s;
}

void FireReturningFans(Boss& boss)
{
    PlaySound("BELL");
    boss.invulnerable = 0;
    const bool two = LapTwo();
    BulletSpawn first = ReturningShot(boss, "SYOUDANB", 3.5, -1.5);
    first.angle = boss.vars[kSpread] + boss.vars[kDrawn];
    gBulletManager.SpawnFan(first, 30, 12);
    if (boss.hp <= ByLap(700, 600)) {
        BulletSpawn second = ReturningShot(boss, "TYUUDANB", 5.0, -1.75);
        second.angle = boss.vars[kDrawn] - boss.vars[kSpread];
        gBulletManager.SpawnFan(second, two ? 24 : 15, two ? 15 : 24);
    }
    if (boss.hp <= ByLap(350, 300)) {
        BulletSpawn orb = MidbossSpinningShot(boss, "OODAMAB", 5, 15.0, 22.5, 10.0);
        orb.angle = AimAtPlayer(boss.x, boss.y);
        orb.speed = 2.0;
        orb.additive = 1;
        orb.killOffscreen = 0;
        gBulletManager.SpawnFan(orb, two ? 15 : 8, two ? 24 : 45);
    }
    boss.vars[kSpread] += ByLap(17.5, 22.5);
}

void CloudAttack(Boss& boss)
{
    if (StartCharge(true)) {
        boss.facing = kLongCastPose;
        if (LapTwo())
            ChargeAlongPillars();
    }
    const int32_t f = boss.phaseFrame;
    if (f == 120)
        CloudTheScreen(boss);
    if (f >= 180 && f % 60 == 0)
        FireReturningFans(boss);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

}  // namespace

void MidbossMineCard(Boss& boss)
{
    const bool two = LapTwo();
    const CardPhase card{two ? kStage15MineCardLapTwo : kStage15MineCard, two ? 850 : 900, 70,
                         two ? 20000000u : 15000000u};
    RunMidbossCard(boss, {card, 224.0, 136.0, false, MineAttack});
}

void MidbossCloudCard(Boss& boss)
{
    const bool two = LapTwo();
    const CardPhase card{two ? kStage15CloudCardLapTwo : kStage15CloudCard, 1050, 70, two ? 21500000u : 16500000u};
    RunMidbossCard(boss, {card, 224.0, 166.0, true, CloudAttack});
}

}  // namespace Stage15Fight
