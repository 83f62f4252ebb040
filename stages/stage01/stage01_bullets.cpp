// Stage 1's bullet behaviours: the stop-and-turn shots of the small enemies
// and the midboss's and boss's spreading shots, rings, turrets and bugs.
#include "stages/stage01/stage01.h"

#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>

namespace {

constexpr double kGrainSpeed = 0.5;

// The turn at the end of a stop, chosen by the spawn's turn rate in degrees:
// 1 turns +45 degrees first, 2 turns -45 degrees first, each alternating
// after; any other rate keeps the heading. The rate comes back from radians
// exactly 1 or 2 only as the game rounds its products.
void TurnAfterStop(Bullet& b)
{
    const double rate = b.turnRate * kRadToDeg;
    double first = 0.0;
    if (rate == 1.0)
        first = kEighthTurn;
    else if (rate == 2.0)
        first = -kEighthTurn;
    else
        return;
    if (b.work[2] == 0.0) {
        b.angle = b.angle + first;
        b.work[2] = 1.0;
    } else {
        b.angle = b.angle - first;
        b.work[2] = 0.0;
    }
}

// work[0]: 0 slowing, 1 stopped, 2 speeding up; work[1] the stopped frames.
// The three steps run in turn, so one frame can pass through all of them.
void MoveStopper(Bullet& b)
{
    if (b.speed > 0.0 && b.work[0] == 0.0) {
        b.speed = b.speed - b.accel;
        if (b.speed <= 0.0) {
            b.speed = 0.0;
            b.work[0] = 1.0;
        }
    }
    if (b.work[0] == 1.0) {
        b.work[1] = b.work[1] + 1.0;
        if (b.work[1] > b.maxTurn) {
            b.work[0] = 2.0;
            b.work[1] = 0.0;
            TurnAfterStop(b);
        }
    }
    if (b.work[0] == 2.0 && b.speedLimit > b.speed) {
        b.speed = b.speed + b.accel;
        if (b.speed >= b.speedLimit)
            b.work[0] = 0.0;
    }
    b.Advance();
    ++b.age;
}

// The midboss's shots: fans of grains on a drifting heading; they may leave
// the field and come back during their first 180 frames.
void MoveMiddleShot(Bullet& b)
{
    if (b.age == 1)
        b.work[0] = RngNextInt(360);
    b.Turn();
    b.Advance();
    const bool lapTwo = LapTwo();
    if (b.age % (lapTwo ? 75 : 105) == 0) {
        BulletSpawn grain = Stage01Grain("TSUBUDANW", 9);
        grain.speed = kGrainSpeed;
        grain.angle = b.work[0] - b.work[1];
        SpawnShotFan(b.x, b.y, grain, lapTwo ? 5 : 3, lapTwo ? 72 : 120);
        b.work[1] = b.work[1] + 27.5;
    }
    ++b.age;
    if (b.age >= 180)
        b.killOffscreen = 1;
}

// The boss's ring shots: at rest until 90, then speeding up; from 121 they
// drop grains on a heading that steps 30 degrees a frame.
void MoveBossShot(Bullet& b)
{
    b.Accelerate();
    b.Advance();
    if (b.age > 120) {
        if (b.age % (LapTwo() ? 4 : 45) == 0) {
            BulletSpawn grain = Stage01Grain("TSUBUDANW", 9);
            grain.speed = kGrainSpeed;
            grain.angle = b.work[0] * 30.0;
            SpawnShot(b.x, b.y, grain);
        }
        b.work[0] = b.work[0] + 1.0;
    }
    if (b.age == 90) {
        gSoundManager.PlayEffect("BELL", 1.0);
        b.accel = 0.05;
    }
    ++b.age;
}

// The turret sees the player near the point the boss marks in vars 0 and
// 1; in OVERDRIVE also inside either search light (vars 6 and 7).
bool TurretSeesPlayer()
{
    const double reach = gPlayer.hitRadius + 100.0;
    const double dx = gPlayer.x - gBoss.vars[0];
    const double dy = gPlayer.y - gBoss.vars[1];
    const bool near = dx * dx + dy * dy < reach * reach;
    if (gStageState.overdrive == 0)
        return near;
    return gBoss.vars[6] == 1.0 || gBoss.vars[7] == 1.0 || near;
}

void FireTurret(const Bullet& b)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const double aim = AimAtPlayer(b.x, b.y);
    if (gStageState.overdrive != 0) {
        BulletSpawn shot = Stage01Shot("SYOUDANY", 2);
        shot.angle = aim;
        for (int32_t i = 0; i < 5; ++i) {
            shot.speed = 1.0 + i;
            SpawnShot(b.x, b.y, shot);
        }
        BulletSpawn fan = Stage01Shot("SYOUDANW", 9);
        fan.speed = 2.0;
        fan.angle = aim + 6.0;
        SpawnShotFan(b.x, b.y, fan, 30, 12);
        return;
    }
    BulletSpawn shot = Stage01Shot("SYOUDANW", 9);
    shot.angle = aim;
    for (int32_t i = 0; i < 3; ++i) {
        shot.speed = LapTwo() ? 1.0 + i : 1.0 + 0.5 * i;
        SpawnShot(b.x, b.y, shot);
    }
}

void RunShooter(Bullet& b)
{
    if (b.age % (LapTwo() ? 30 : 60) == 0 && TurretSeesPlayer())
        FireTurret(b);
    ++b.age;
}

// While the boss holds vars 0 at 1, the bugs head for its point in vars 1, 2.
void MoveBugs(Bullet& b)
{
    if (gBoss.vars[0] == 1.0)
        b.angle = std::atan2(gBoss.vars[2] - b.y, gBoss.vars[1] - b.x);
    b.Advance();
    ++b.age;
}

}  // namespace

BulletSpawn Stage01ShotOfImage(int32_t image, int32_t colour)
{
    BulletSpawn s;
    s.red = s.green = s.blue = 255;
    s.appearFrames = 5.0;
    s.image = image;
    s.colour = colour;
    s.hitRadius = 3.5;
    s.grazeRadius = 5.25;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    s.alpha = 255;
    s.collidable = 1;
    s.killOffscreen = 1;
    return s;
}

BulletSpawn Stage01Shot(const char* imageKey, int32_t colour)
{
    return Stage01ShotOfImage(gImageRegistry.Get(imageKey), colour);
}

BulletSpawn Stage01Grain(const char* imageKey, int32_t colour)
{
    BulletSpawn s = Stage01Shot(imageKey, colour);
    s.hitRadius = 3.0;
    s.grazeRadius = 4.5;
    s.spinSprite = 0;
    s.spinSpeed = 0;
    return s;
}

void Stage01UpdateBullet(Bullet& b)
{
    if (MoveNormalBullet(b))
        return;
    const std::string& kind = b.behaviour;
    if (kind == "STOPPER")
        MoveStopper(b);
    else if (kind == "MIDDLESHOT")
        MoveMiddleShot(b);
    else if (kind == "BOSSSHOT")
        MoveBossShot(b);
    else if (kind == "SHOOTER")
        RunShooter(b);
    else if (kind == "BUGS")
        MoveBugs(b);
}
