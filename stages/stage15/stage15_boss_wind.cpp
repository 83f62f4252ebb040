// Stage 15's boss, card 7, the inertia wind: markers show where the wind
// will blow, bullets are thrown into it, and then the wind pushes the
// player, 5 pixels a frame dying away; LAP 2 blows a vertical and then a
// horizontal wind.
#include "stages/stage15/stage15_boss_shared.h"

#include "play/boss.h"
#include "play/player.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "stages/common/stage_behaviours.h"
#include "stages/common/stage_common.h"

#include <cmath>

namespace Stage15Fight {

namespace {

// vars: 0 the (first) wind's direction, 1 its strength, 4 the second
// wind's direction (LAP 2), 5 the bullets' drawn heading.
// Directions: 0 up, 1 down, 2 left, 3 right.
constexpr int32_t kWind = 0, kStrength = 1, kLoopMark = 2, kSecondWind = 4, kHeading = 5;
constexpr double kFullStrength = 5.0;
constexpr double kDecay = 0.04;
constexpr int32_t kLoopEnd = 660;

// A set of markers flying with the wind: columns at x 64 and 384 for the
// vertical winds, rows at y 48 and 432 for the horizontal ones.
void ShowWind(int32_t direction)
{
    PlaySound("UFO");
    BulletSpawn s = PlainShot("OODAMAPU", 7, 15.0, 22.5, 0.0);
    s.uncancellable = 1;
    s.additive = 1;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    s.alpha = 0;
    s.collidable = 0;
    s.killOffscreen = 0;
    s.speed = 6.0;
    s.behaviour = "KANSEIW";
    s.param = direction;
    constexpr double kHeadings[] = {270.0, 90.0, 180.0, 0.0};
    s.angle = kHeadings[direction & 3];
    if (direction < 2) {
        for (int32_t y = -48; y <= 496; y += 32) {
            for (const double x : {64.0, 384.0}) {
                s.x = x;
                s.y = y;
                gBulletManager.Spawn(s);
            }
        }
    } else {
        for (int32_t x = -32; x <= 448; x += 32) {
            for (const double y : {48.0, 432.0}) {
                s.x = x;
                s.y = y;
                gBulletManager.Spawn(s);
            }
        }
    }
}

// Two fans thrown into the wind; on LAP 2 their scale carries the second
// wind's direction.
void ThrowBullets(Boss& boss)
{
    PlaySound("SHOT");
    boss.vars[kHeading] = RngNextInt(360);
    const bool two = LapTwo();
    BulletSpawn s = PlainShot("TYUUDANG", 3, 5.0, 7.5, 10.0);
    s.x = boss.x;
    s.y = boss.y;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    s.accel = -0.02;
    s.behaviour = "KANSEIS";
    s.param = ToInt32(boss.vars[kWind]);
    if (two)
        s.scale = boss.vars[kSecondWind];
    for (int32_t i = 0; i < 2; ++i) {
        s.angle = boss.vars[kHeading] + (two ? 10 : 12) * i;
        s.speed = two ? 2.0 + i : 1.5 + 0.5 * i;
        s.speedLimit = 1.5 + i;
        gBulletManager.SpawnFan(s, two ? 36 : 20, two ? 12 : 18);
    }
}

void ClampX()
{
    gPlayer.x = std::fmin(std::fmax(gPlayer.x, 44.0), 403.0);
}

void ClampY()
{
    gPlayer.y = std::fmin(std::fmax(gPlayer.y, 39.0), 443.0);
}

// One frame of a wind in a direction, the player kept in its box (on LAP 2
// only along the wind), then the strength dies away.
void Blow(Boss& boss, int32_t direction)
{
    const double push = boss.vars[kStrength];
    switch (direction) {
    case 0: gPlayer.y = gPlayer.y - push; break;
    case 1: gPlayer.y = gPlayer.y + push; break;
    case 2: gPlayer.x = gPlayer.x - push; break;
    case 3: gPlayer.x = gPlayer.x + push; break;
    default: break;
    }
    const bool two = LapTwo();
    if (!two || direction >= 2)
        ClampX();
    if (!two || direction < 2)
        ClampY();
    boss.vars[kStrength] = boss.vars[kStrength] - kDecay;
    if (boss.vars[kStrength] < 0.0)
        boss.vars[kStrength] = 0.0;
}

void Charge(Boss& boss)
{
    PlaySound("CONS");
    boss.chargeShort = 1;
}

// Both laps: the bullets thrown at 240, the charge at 300, the blast at 360.
void ThrowAndCharge(Boss& boss, int32_t f)
{
    if (f == 240)
        ThrowBullets(boss);
    if (f == 300)
        Charge(boss);
    if (f == 360)
        PlaySound("DON");
}

void AttackLapOne(Boss& boss, int32_t f)
{
    if (f == 120) {
        boss.invulnerable = 0;
        boss.vars[kWind] = RngNextInt(3);
        ShowWind(ToInt32(boss.vars[kWind]));
    }
    ThrowAndCharge(boss, f);
    if (360 <= f && f <= 480)
        Blow(boss, ToInt32(boss.vars[kWind]));
}

void AttackLapTwo(Boss& boss, int32_t f)
{
    if (f == 120) {
        boss.invulnerable = 0;
        boss.vars[kWind] = RngNextInt(1);
        ShowWind(ToInt32(boss.vars[kWind]));
    }
    if (f == 180) {
        boss.invulnerable = 0;
        boss.vars[kSecondWind] = RngNextInt(1);
        ShowWind(2 + ToInt32(boss.vars[kSecondWind]));
    }
    ThrowAndCharge(boss, f);
    if (360 <= f && f <= 420)
        Blow(boss, ToInt32(boss.vars[kWind]));
    if (f == 360)
        Charge(boss);
    if (f == 420) {
        PlaySound("DON");
        boss.vars[kStrength] = kFullStrength;
    }
    if (420 <= f && f <= 480)
        Blow(boss, 2 + ToInt32(boss.vars[kSecondWind]));
}

void Attack(Boss& boss)
{
    if (boss.chargeStarted == 0) {
        StartCharge(true);
        boss.facing = 4;
    }
    const int32_t f = boss.phaseFrame;
    if (LapTwo())
        AttackLapTwo(boss, f);
    else
        AttackLapOne(boss, f);
    ++boss.phaseFrame;
    if (boss.phaseFrame == kLoopEnd) {
        boss.phaseFrame = 0;
        boss.vars[kStrength] = kFullStrength;
        boss.vars[kLoopMark] = 0.0;
        boss.chargeStarted = 0;
    }
    boss.CheckBonusLoss();
}

void EndIntro(Boss& boss)
{
    boss.vars[kWind] = 0.0;
    boss.vars[kStrength] = kFullStrength;
    boss.vars[kLoopMark] = 0.0;
    if (LapTwo())
        boss.vars[kSecondWind] = 0.0;
}

}  // namespace

void WindCard(Boss& boss)
{
    if (boss.phaseStarted == 0)
        DeclareBossCard(boss);
    if (boss.phaseStep == 0) {
        if (RunCardIntro(boss))
            EndIntro(boss);
    } else if (boss.phaseStep == 3) {
        Attack(boss);
    }
    if (BossPhaseOver())
        EndBossCard(boss);
}

}  // namespace Stage15Fight
