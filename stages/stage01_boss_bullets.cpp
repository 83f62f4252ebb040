// The bullet kinds of stage 1's fights: the midboss's turning shots, the
// boss's standing ring shots, the turrets that answer to the marked point,
// and the swarm bullets that steer to it.
#include "stages/stage01_boss.h"
#include "stages/stage01_boss_phases.h"

#include "shell/numeric.h"
#include "shell/registries.h"
#include "shell/rng.h"
#include "shell/sound_manager.h"

#include <cmath>
#include <string_view>
#include <unordered_map>

namespace {

constexpr double kTurretReach = 100.0;

bool LapTwo()
{
    return gStageState.lapTwo != 0;
}

// The small white shot the kinds leave behind, heading in degrees.
BulletSpawn SeedShot(const Bullet& parent, double heading)
{
    return {.x = parent.x, .y = parent.y, .speed = 0.5, .angle = heading, .appearFrames = 5.0,
            .image = gImageRegistry.Get("TSUBUDANW"), .colour = 9, .hitRadius = kPlainHitRadius,
            .grazeRadius = kPlainGrazeRadius};
}

// The heading from (x, y) to the player, in degrees.
double AimAtPlayer(double x, double y)
{
    return std::atan2(gPlayer.y - y, gPlayer.x - x) * kRadToDeg;
}

// A random base heading on the first frame; fans of seeds at the base minus
// a growing spread; killed off screen only from age 180.
void UpdateMiddleShot(Bullet& b)
{
    if (b.age == 1)
        b.work[0] = RngNextInt(360);
    b.Turn();
    b.Advance();
    const int32_t period = LapTwo() ? 75 : 105;
    if (b.age % period == 0) {
        const BulletSpawn seed = SeedShot(b, b.work[0] - b.work[1]);
        if (LapTwo())
            gBulletManager.SpawnFan(seed, 5, 72);
        else
            gBulletManager.SpawnFan(seed, 3, 120);
        b.work[1] += 27.5;
    }
    ++b.age;
    if (b.age >= 180)
        b.killOffscreen = 1;
}

// Stands until age 90, then speeds up; from age 121 it seeds, the heading
// stepping 30 degrees with every frame of age.
void UpdateBossShot(Bullet& b)
{
    b.ChangeSpeed();
    b.Advance();
    if (b.age > 120) {
        if (b.age % (LapTwo() ? 4 : 45) == 0) {
            gBulletManager.Spawn(SeedShot(b, b.work[0] * 30));
        }
        b.work[0] += 1;
    }
    if (b.age == 90) {
        gSoundManager.PlayEffect("BELL", 1.0);
        b.accel = 0.05;
    }
    ++b.age;
}

// In OVERDRIVE the player standing in a search light also wakes the turret.
bool TurretWakes()
{
    const double reach = gPlayer.hitRadius + kTurretReach;
    const double dx = gPlayer.x - gBoss.vars[0];
    const double dy = gPlayer.y - gBoss.vars[1];
    const bool nearMark = dx * dx + dy * dy < reach * reach;
    if (gStageState.overdrive == 0)
        return nearMark;
    return gBoss.vars[6] == 1.0 || gBoss.vars[7] == 1.0 || nearMark;
}

BulletSpawn TurretShot(const Bullet& turret, const char* image, int32_t colour)
{
    return {.x = turret.x, .y = turret.y, .angle = AimAtPlayer(turret.x, turret.y), .appearFrames = 5.0,
            .image = gImageRegistry.Get(image), .colour = colour, .hitRadius = kLargeHitRadius,
            .grazeRadius = kLargeGrazeRadius, .spinSprite = 1, .spinSpeed = kSpinSpeed};
}

// Normally 3 aimed shots; in OVERDRIVE 5 and a ring of 30 beginning 6
// degrees off the aim.
void FireTurret(const Bullet& turret)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    if (gStageState.overdrive != 0) {
        BulletSpawn shot = TurretShot(turret, "SYOUDANY", 2);
        for (int32_t i = 0; i < 5; ++i) {
            shot.speed = 1 + i;
            gBulletManager.Spawn(shot);
        }
        shot = TurretShot(turret, "SYOUDANW", 9);
        shot.angle += 6;
        shot.speed = 2.0;
        gBulletManager.SpawnFan(shot, 30, 12);
        return;
    }
    BulletSpawn shot = TurretShot(turret, "SYOUDANW", 9);
    for (int32_t i = 0; i < 3; ++i) {
        shot.speed = LapTwo() ? 1 + i : 1 + 0.5 * i;
        gBulletManager.Spawn(shot);
    }
}

// Never moves; every period it fires at the player if woken.
void UpdateShooter(Bullet& b)
{
    if (b.age % (LapTwo() ? 30 : 60) == 0 && TurretWakes())
        FireTurret(b);
    ++b.age;
}

// Steers to the boss's noted point while vars[0] is 1.0.
void UpdateBugs(Bullet& b)
{
    if (gBoss.vars[0] == 1.0)
        b.angle = std::atan2(gBoss.vars[2] - b.y, gBoss.vars[1] - b.x);
    b.Advance();
    ++b.age;
}

using BulletKind = void (*)(Bullet&);

const std::unordered_map<std::string_view, BulletKind>& FightBulletKinds()
{
    static const std::unordered_map<std::string_view, BulletKind> kinds = {
        {"MIDDLESHOT", UpdateMiddleShot},
        {"BOSSSHOT", UpdateBossShot},
        {"SHOOTER", UpdateShooter},
        {"BUGS", UpdateBugs},
    };
    return kinds;
}

}  // namespace

bool Stage01UpdateFightBullet(Bullet& bullet)
{
    const auto& kinds = FightBulletKinds();
    const auto kind = kinds.find(bullet.behaviour);
    if (kind == kinds.end())
        return false;
    kind->second(bullet);
    return true;
}
