// Stage 5's small enemies, all robots: small gunners that cross the field
// shooting at the player, medium robots that fire rings and a star of
// lasers, and small patrols along the field's edges that fire a large orb
// when the player lines up with them.
#include "stages/stage05/stage05.h"
#include "stages/common/stage_gathered_laser.h"
#include "stages/common/stage_zako_drops.h"
#include "stages/common/stage_zako_steps.h"

#include "services/sound_manager.h"

#include <iterator>

namespace {

// 1 for a robot entering on the left (param1 0), -1 on the right.
int32_t Side(const Enemy& e)
{
    return e.param[0] == 0 ? 1 : -1;
}

// ---- Gunners ----------------------------------------------------------------

void FireGunShot(const Enemy& e)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn shot = Stage05Shot("DANGANW", 9, 5.0, 3.0, 4.5);
    shot.speed = 3.5;
    shot.angle = AimAtPlayer(e.x, e.y);
    shot.behaviour = "GUN";
    shot.killOffscreen = 0;
    SpawnShot(e.x, e.y, shot);
}

// Dives in, crosses, climbs out; eleven aimed shots on the way.
void RunGun(Enemy& e)
{
    if (e.state == 0) {
        e.SetHitPoints(10, 8.0, 24.0);
        EnterZakoMainState(e, false);
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (15 < t && t < 75 && t % 5 == 0)
        FireGunShot(e);
    const int32_t now = ++e.stateTimer;
    const int32_t side = Side(e);
    e.facing = side == 1 ? 1 : 2;
    if (now < 30) {
        e.x += 2 * side;
        e.y += 4;
    } else if (now < 90) {
        e.x += 4 * side;
    } else {
        e.x += 2 * side;
        e.y -= 4;
    }
    if (now > 120)
        e.dead = 1;
}

// ---- Laser robots ---------------------------------------------------------------

void FireRings(const Enemy& e, double aim)
{
    const bool two = LapTwo();
    BulletSpawn shot = Stage05Shot("DANGANW", 9, 15.0, 3.0, 4.5);
    const int32_t rings = two ? 5 : 3;
    for (int32_t i = 0; i < rings; ++i) {
        shot.angle = aim + (two ? 5.0 : 7.5) * i;
        shot.speed = 1.5 + (two ? 0.375 : 0.5) * i;
        SpawnShotFan(e.x, e.y, shot, two ? 24 : 18, two ? 15 : 20);
    }
}

void FireLaserStar(const Enemy& e, double aim)
{
    const bool two = LapTwo();
    LaserSpawn l = GatheredLaser("BLASERR", 0, 6.0, 3.0, 24.0, "STRAIGHT", 20);
    l.x = e.x;
    l.y = e.y;
    l.speed = 6.0;
    l.angle = aim;
    SpawnLaserFan(l, two ? 15 : 8, two ? 24 : 45);
}

// Slides in diagonally, fires four volleys 120 frames apart, slides out.
void RunLaserRobot(Enemy& e)
{
    const bool left = e.param[0] == 0;
    if (e.state == 0) {
        SetUpZako(e, 30, 16.0, 48.0);
        RunZakoEntry(e, 5.0, left ? 45.0 : 135.0, 45);
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (t % 120 == 0) {
        gSoundManager.PlayEffect("SHOT", 1.0);
        gSoundManager.PlayEffect("BLASER", 1.0);
        const double aim = AimAtPlayer(e.x, e.y);
        FireRings(e, aim);
        FireLaserStar(e, aim);
    }
    if (t > 360)
        e.MoveAtAngle(5.0, left ? 135.0 : 45.0, 60);
    if (t > 420)
        e.dead = 1;
    ++e.stateTimer;
}

void DropLaserRobot(const Enemy& e)
{
    DropEnemyScoreRingFrom(e.x, e.y, 60, 6.0, 6, 100.0);
    DropConnectItem(e);
}

// ---- Patrols --------------------------------------------------------------------
// work[1] set while the gun cools down, work[2] the cool-down frames.

void FireOrb(const Enemy& e, double heading)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const bool two = LapTwo();
    const double size = two ? 2.0 : 1.0;
    BulletSpawn orb = Stage05Shot("OODAMAW", 9, 10.0, 15.0 * size, 22.5 * size);
    orb.angle = heading;
    orb.accel = 0.03;
    orb.speedLimit = two ? 4.0 : 2.0;
    orb.additive = 1;
    orb.spinSprite = 1;
    orb.spinSpeed = 150;
    if (two) {
        orb.scaled = 1;
        orb.scale = 2.0;
    }
    SpawnShot(e.x, e.y, orb);
}

void FireWhenLinedUp(Enemy& e)
{
    if (e.x - 5 < gPlayer.x && gPlayer.x < e.x + 5 && e.work[1] == 0.0) {
        e.work[1] = 1.0;
        FireOrb(e, e.y >= gPlayer.y ? 270.0 : 90.0);
    }
    if (e.y - 5 < gPlayer.y && gPlayer.y < e.y + 5 && e.work[1] == 0.0) {
        e.work[1] = 1.0;
        FireOrb(e, e.x >= gPlayer.x ? 180.0 : 0.0);
    }
}

struct Leg {
    int32_t dx, dy, facing;
};
// The three legs of each side's round, 192 frames each.
constexpr Leg kPatrolLegs[2][3] = {{{2, 0, 1}, {0, -2, 0}, {-2, 0, 2}}, {{-2, 0, 2}, {0, 2, 0}, {2, 0, 1}}};
constexpr int32_t kLegFrames = 192;

void RunPatrol(Enemy& e)
{
    if (e.state == 0) {
        e.SetHitPoints(20, 8.0, 24.0);
        EnterZakoMainState(e, false);
        return;
    }
    if (e.state != kZakoMainState)
        return;
    FireWhenLinedUp(e);
    const int32_t now = ++e.stateTimer;
    if (e.work[1] == 1.0) {
        e.work[2] = e.work[2] + 1.0;
        if (e.work[2] == 60.0) {
            e.work[1] = 0.0;
            e.work[2] = 0.0;
        }
    }
    if (now >= 3 * kLegFrames) {
        e.dead = 1;
        return;
    }
    const Leg& leg = kPatrolLegs[e.param[0] == 0 ? 0 : 1][now / kLegFrames];
    e.x += leg.dx;
    e.y += leg.dy;
    e.facing = leg.facing;
}

void DropPatrol(const Enemy& e)
{
    for (int32_t dx = -32; dx <= 16; dx += 16)
        for (int32_t dy = -32; dy <= 16; dy += 16)
            DropItem(e.x + dx, e.y + dy, ItemKindScore, "SCOREITEM");
}

constexpr ZakoPattern kPatterns[] = {
    {"GUN", RunGun, DropScoreScatter<12>},
    {"LASERMEKA", RunLaserRobot, DropLaserRobot},
    {"WALLS", RunPatrol, DropPatrol},
};

}  // namespace

void Stage05UpdateZako(Enemy& e)
{
    RunZakoPattern(e, kPatterns, std::size(kPatterns));
}
