// Area 4's small enemies: the spraying fairy that leaves a fountain when shot
// down, the ring fairy on its wave, the sunflower fairy with its halting
// rings, the fur ball with its boomerangs and the ice fairy's rings.
#include "stages/area4/stage_area4.h"
#include "stages/common/stage_zako_steps.h"

#include "play/effect.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/common/stage_sound.h"

#include <cmath>

namespace Area4 {
namespace {

constexpr double kRingFairyStep = 0.8;

double SideAngle(const Enemy& e)
{
    return e.param[0] == 0 ? 0.0 : 180.0;
}

BulletSpawn Shot(const char* image, int32_t colour, double hit, double graze)
{
    BulletSpawn s;
    s.image = gImageRegistry.Get(image);
    s.colour = colour;
    s.appearFrames = 10.0;
    s.hitRadius = hit;
    s.grazeRadius = graze;
    return s;
}

// Two spinning shots, each on a heading drawn first and a speed drawn next.
void FireSpray(const Enemy& e)
{
    PlaySound("SHOT");
    struct Look {
        const char* image;
        int32_t colour;
    };
    for (const Look look : {Look{"WAKUDANG", 3}, Look{"WAKUDANPI", 8}}) {
        BulletSpawn s = Shot(look.image, look.colour, 3.5, 5.25);
        s.appearFrames = 15.0;
        s.spinSprite = 1;
        s.spinSpeed = 150;
        s.angle = RngNextInt(360);
        const int32_t tenths = RngNextInt(29);
        s.speed = tenths / 10.0 + 0.1;
        SpawnShot(e.x, e.y, s);
    }
}

// Five FLOWERP shots on a ring at the player, then three rings of plain
// shots turned 15, 35 and 55 degrees further.
void FireRingVolley(const Enemy& e)
{
    PlaySound("BELL");
    const bool two = LapTwo();
    const double aim = AimAtPlayer(e.x, e.y);
    BulletSpawn flower = Shot("SYOUDANY", 2, 3.5, 5.25);
    flower.x = e.x;
    flower.y = e.y;
    flower.speed = two ? 3.0 : 2.0;
    flower.angle = aim;
    flower.behaviour = "FLOWERP";
    gBulletManager.SpawnRing(flower, 5, 72, aim, 64.0);
    BulletSpawn plain = Shot("SYOUDANG", 3, 3.5, 5.25);
    plain.x = e.x;
    plain.y = e.y;
    plain.param = 1;
    for (int32_t i = 0; i < 3; ++i) {
        const double start = aim + 15 + 20 * i;
        plain.angle = start;
        plain.speed = two ? 1.0 + 0.5 * i : 2.0;
        gBulletManager.SpawnRing(plain, 5, 72, start, 64.0);
    }
}

// Four rings of 15 HOKANL shots from one drawn heading a (kept in work[0]);
// the first shot of the two fast and the two slow rings rings the bell.
void FireHaltingRings(Enemy& e)
{
    PlaySound("SHOT");
    e.work[0] = RngNextInt(360);
    const double a = e.work[0];
    BulletSpawn fast = Shot("TYOUDANR", 0, 3.5, 5.25);
    fast.speed = 4.0;
    fast.accel = -0.075;
    fast.behaviour = "HOKANL";
    BulletSpawn slow = Shot("TYOUDANB", 5, 3.5, 5.25);
    slow.speed = 2.0;
    slow.accel = -0.019;
    slow.behaviour = "HOKANL";
    fast.angle = a;
    fast.param = 1;
    SpawnShot(e.x, e.y, fast);
    slow.angle = a + 12;
    slow.param = 1;
    SpawnShot(e.x, e.y, slow);
    fast.angle = a + 24;
    fast.param = 0;
    SpawnShotFan(e.x, e.y, fast, 14, 24);
    slow.angle = a + 36;
    slow.param = 0;
    SpawnShotFan(e.x, e.y, slow, 14, 24);
}

// Boomerangs: they slow down, stop and fly back along their line.
void FireBoomerangs(const Enemy& e)
{
    PlaySound("SHOT");
    const bool two = LapTwo();
    BulletSpawn s = Shot("TYUUDANDB", 6, 5.0, 7.5);
    s.accel = -0.0125;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    const bool left = e.x < 224;
    if (!two) {
        s.speed = 3.0;
        s.speedLimit = -3.0;
        s.angle = left ? 0.0 : 180.0;
        SpawnShot(e.x, e.y, s);
        return;
    }
    s.speed = 3.25;
    s.speedLimit = -3.25;
    for (const double angle : {left ? 330.0 : 210.0, left ? 30.0 : 150.0}) {
        s.angle = angle;
        SpawnShot(e.x, e.y, s);
    }
}

// A ring of WIDE shots starting at the player, whose first shot rings.
void FireWideRing(Enemy& e)
{
    PlaySound("SHOT");
    const bool two = LapTwo();
    const int32_t step = two ? 18 : 36;
    e.work[1] = AimAtPlayer(e.x, e.y);
    BulletSpawn s = Shot("KOORIDANW", 9, 3.0, 4.5);
    s.speed = two ? 2.5 : 1.5;
    s.behaviour = "WIDE";
    s.angle = e.work[1];
    s.param = 1;
    SpawnShot(e.x, e.y, s);
    s.angle = e.work[1] + step;
    s.param = 0;
    SpawnShotFan(e.x, e.y, s, two ? 19 : 9, step);
}

}  // namespace

// Flies in diagonally, sprays every 20 frames (LAP 2: 10), and rises away
// after 180.
void RunSetShot(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 10, 8.0, 24.0);
        e.MoveAtAngle(4.0, e.param[0] == 0 ? 45.0 : 135.0, 60);
        e.facing = e.param[0] == 0 ? 1 : 2;
        ++e.stateTimer;
        if (e.stateTimer > 60)
            EnterZakoMainState(e, true);
        return;
    }
    if (e.state != kZakoMainState)
        return;
    if (e.stateTimer % (LapTwo() ? 10 : 20) == 0)
        FireSpray(e);
    CountThenLeaveUpwards(e, 180, 240);
}

// Crosses the field from the left on a wave, a volley every 90 frames; it
// runs from its very first frame.
void RunRing(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 20, 8.0, 24.0);
        EnterZakoMainState(e, true);
        e.facing = 1;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (t % 90 == 89)
        FireRingVolley(e);
    e.x += 2;
    e.y = ToInt32(210 - 90 * std::sin(t * kRingFairyStep * kDegToRad));
    ++e.stateTimer;
    if (e.x >= 416)
        e.dead = 1;
}

// Comes in from the side, throws halting rings every 120 frames (LAP 2:
// 60) until 500, then goes back out.
void RunHokan(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 125, 16.0, 48.0);
        RunZakoEntry(e, 6.0, SideAngle(e), 55);
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (t <= 500 && t % (LapTwo() ? 60 : 120) == 0)
        FireHaltingRings(e);
    ++e.stateTimer;
    if (e.stateTimer > 500)
        e.MoveAtAngle(5.0, SideAngle(e), 60);
    if (e.stateTimer > 560)
        e.dead = 1;
}

// Falls (p1 0) or rises two pixels a frame, a boomerang every 60 frames.
void RunKedama(Enemy& e, int32_t kedamaLife)
{
    if (e.state == 0) {
        SetUpZako(e, 6, 8.0, 24.0);
        e.state = kZakoMainState;
        e.stateTimer = 0;
        return;
    }
    if (e.state != kZakoMainState)
        return;
    if (e.stateTimer % 60 == 30)
        FireBoomerangs(e);
    ++e.stateTimer;
    e.y += e.param[0] == 0 ? 2 : -2;
    if (e.stateTimer > kedamaLife)
        e.dead = 1;
}

// Comes in from the side, throws rings of WIDE shots until 360, then
// leaves the way the player stood at 481.
void RunLittle(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 25, 8.0, 24.0);
        if (RunZakoEntry(e, 5.0, SideAngle(e), 60)) {
            e.work[0] = 0.0;
            e.work[1] = 0.0;
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (t <= 360 && t % (LapTwo() ? 30 : 45) == 0)
        FireWideRing(e);
    ++e.stateTimer;
    if (e.stateTimer > 480) {
        if (e.stateTimer == 481)
            e.work[0] = AimAtPlayer(e.x, e.y);
        e.MoveAtAngle(3.5, e.work[0], 180);
    }
    if (e.stateTimer > 660)
        e.dead = 1;
}

void DropSetShot(const Enemy& e)
{
    DropScatteredScore(e.x, e.y, 16);
    gEffectManager.Spawn(e.x, e.y, "SETSHOT", 0, 0, AimAtPlayer(e.x, e.y), 0);
}

void DropKedama(const Enemy& e)
{
    DropScatteredScore(e.x, e.y, 15);
    if (!LapTwo())
        return;
    BulletSpawn s = Shot("TYOUDANW", 9, 3.5, 5.25);
    s.speed = 5.0;
    s.angle = AimAtPlayer(e.x, e.y) - 15;
    s.appearFrames = 5.0;
    s.scaled = 1;
    s.scale = 1.25;
    SpawnShotFan(e.x, e.y, s, 2, 30);
}

}  // namespace Area4
