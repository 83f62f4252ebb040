// Stage 7's small enemies: fairies that leave a fountain of shots where
// they fall, fairies on a wave throwing flowers, sunflowers throwing rings
// that stop and set off again, fur balls throwing shots that fly back, and
// fairies throwing rings that turn straight down. The boss's partner runs
// here too (stage07_partners.cpp).
#include "stages/stage07.h"
#include "stages/stage07_partners.h"
#include "stages/stage_zako_steps.h"

#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>
#include <iterator>

namespace {

constexpr int32_t kMainState = 3;

void Shot()
{
    gSoundManager.PlayEffect("SHOT", 1.0);
}

// An entry move of `frames` frames along `degrees`, then the main state.
void Enter(Enemy& e, double speed, double degrees, int32_t frames)
{
    e.MoveAtAngle(speed, degrees, frames);
    if (++e.stateTimer > frames)
        EnterZakoMainState(e, true);
}

// Headed left for a param1 other than 0, else right.
double SideHeading(const Enemy& e)
{
    return e.param[0] != 0 ? 180.0 : 0.0;
}

// ---- SETSHOT ---------------------------------------------------------------

// Two spinning shots, each on a heading and at a speed drawn in turn.
void FireSpinners(const Enemy& e)
{
    Shot();
    struct Spinner {
        const char* image;
        int32_t colour;
    };
    for (const Spinner s : {Spinner{"WAKUDANG", 3}, Spinner{"WAKUDANPI", 8}}) {
        BulletSpawn shot = Stage07Shot(s.image, s.colour, 15.0, 3.5, 5.25);
        shot.spinSprite = 1;
        shot.spinSpeed = 150;
        shot.angle = RngNextInt(360);
        shot.speed = RngNextInt(29) / 10.0 + 0.1;
        SpawnShot(e.x, e.y, shot);
    }
}

// Falls in diagonally (param1 0 towards the right), sprays, and rises away.
void RunSetShot(Enemy& e)
{
    SetUpZako(e, 10, 8.0, 24.0);
    if (e.state == 0) {
        e.MoveAtAngle(4.0, e.param[0] == 0 ? 45.0 : 135.0, 60);
        e.facing = e.param[0] == 0 ? 1 : 2;
        if (++e.stateTimer > 60)
            EnterZakoMainState(e, true);
        return;
    }
    if (e.state != kMainState)
        return;
    if (e.stateTimer % (LapTwo() ? 10 : 20) == 0)
        FireSpinners(e);
    ++e.stateTimer;
    if (e.stateTimer > 180)
        e.MoveAtAngle(4.0, 270.0, 60);
    if (e.stateTimer > 240)
        e.dead = 1;
}

// Its fountain goes on where it fell.
void DropSetShot(const Enemy& e)
{
    DropScatteredScore(e.x, e.y, 16);
    gEffectManager.Spawn(e.x, e.y, "SETSHOT", 0, 0, AimAtPlayer(e.x, e.y), 0);
}

// ---- RING ------------------------------------------------------------------

void FireFlowers(const Enemy& e)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    const bool two = LapTwo();
    const double aim = AimAtPlayer(e.x, e.y);
    BulletSpawn flower = Stage07Shot("SYOUDANY", 2, 10.0, 3.5, 5.25);
    flower.x = e.x;
    flower.y = e.y;
    flower.speed = two ? 3.0 : 2.0;
    flower.angle = aim;
    flower.behaviour = "FLOWERP";
    gBulletManager.SpawnRing(flower, 5, 72, aim, 64.0);
    BulletSpawn ring = Stage07Shot("SYOUDANG", 3, 10.0, 3.5, 5.25);
    ring.x = e.x;
    ring.y = e.y;
    ring.param = 1;
    for (int32_t i = 0; i < 3; ++i) {
        ring.speed = two ? 1.0 + 0.5 * i : 2.0;
        ring.angle = aim + 15 + 20 * i;
        gBulletManager.SpawnRing(ring, 5, 72, ring.angle, 64.0);
    }
}

// Crosses the field to the right on a wave, throwing flowers every 90.
void RunRing(Enemy& e)
{
    SetUpZako(e, 20, 8.0, 24.0);
    if (e.state == 0) {
        e.state = kMainState;
        e.facing = 1;
    }
    if (e.state != kMainState)
        return;
    if (e.stateTimer % 90 == 89)
        FireFlowers(e);
    e.x += 2;
    e.y = ToInt32(210 - 90 * std::sin(e.stateTimer * 0.8 * kDegToRad));
    if (e.x >= 416)
        e.dead = 1;
    ++e.stateTimer;
}

void DropThirtyOne(const Enemy& e)
{
    DropScatteredScore(e.x, e.y, 31);
}

// ---- HOKAN -----------------------------------------------------------------

// Two full rings of 15 in two colours, each started by one bullet that
// rings the bell when they set off again.
void FireStopAndGoRings(Enemy& e)
{
    Shot();
    const double a = RngNextInt(360);
    e.work[0] = a;
    struct Volley {
        double speed, offset, accel;
        const char* image;
        int32_t colour;
    };
    const Volley volleys[] = {{4.0, 0.0, -0.075, "TYOUDANR", 0}, {2.0, 12.0, -0.019, "TYOUDANB", 5}};
    for (const Volley& v : volleys) {
        BulletSpawn shot = Stage07Shot(v.image, v.colour, 10.0, 3.5, 5.25);
        shot.speed = v.speed;
        shot.angle = a + v.offset;
        shot.accel = v.accel;
        shot.behaviour = "HOKANL";
        shot.param = 1;
        SpawnShot(e.x, e.y, shot);
    }
    for (const Volley& v : volleys) {
        BulletSpawn shot = Stage07Shot(v.image, v.colour, 10.0, 3.5, 5.25);
        shot.speed = v.speed;
        shot.angle = a + v.offset + 24;
        shot.accel = v.accel;
        shot.behaviour = "HOKANL";
        SpawnShotFan(e.x, e.y, shot, 14, 24);
    }
}

// Comes in from the side, throws rings every 120 frames (LAP 2: 60) until
// 500, and leaves the way it came.
void RunSunflower(Enemy& e)
{
    SetUpZako(e, 125, 16.0, 48.0);
    if (e.state == 0) {
        Enter(e, 6.0, SideHeading(e), 55);
        return;
    }
    if (e.state != kMainState)
        return;
    if (e.stateTimer <= 500 && e.stateTimer % (LapTwo() ? 60 : 120) == 0)
        FireStopAndGoRings(e);
    ++e.stateTimer;
    if (e.stateTimer > 500)
        e.MoveAtAngle(5.0, SideHeading(e), 60);
    if (e.stateTimer > 560)
        e.dead = 1;
}

void DropSunflower(const Enemy& e)
{
    DropItem(e.x, e.y, ItemKindConnect, "CONECTITEM");
}

// ---- KEDAMA ----------------------------------------------------------------

BulletSpawn KedamaShot()
{
    BulletSpawn shot = Stage07Shot("TYUUDANDB", 6, 10.0, 5.0, 7.5);
    shot.accel = -0.0125;
    shot.spinSprite = 1;
    shot.spinSpeed = 150;
    return shot;
}

// Shots across the field that slow, stop and fly back.
void FireReturning(const Enemy& e)
{
    Shot();
    BulletSpawn shot = KedamaShot();
    const bool right = e.x >= 224;
    if (!LapTwo()) {
        shot.speed = 3.0;
        shot.speedLimit = -3.0;
        shot.angle = right ? 180.0 : 0.0;
        SpawnShot(e.x, e.y, shot);
        return;
    }
    shot.speed = 3.25;
    shot.speedLimit = -3.25;
    for (const double angle : {right ? 210.0 : 330.0, right ? 150.0 : 30.0}) {
        shot.angle = angle;
        SpawnShot(e.x, e.y, shot);
    }
}

// Drifts down (param1 0) or up 2 pixels a frame, firing at 30, 90, ...
void RunKedama(Enemy& e)
{
    SetUpZako(e, 6, 8.0, 24.0);
    if (e.state == 0) {
        EnterZakoMainState(e, true);
        return;
    }
    if (e.state != kMainState)
        return;
    if (e.stateTimer % 60 == 30)
        FireReturning(e);
    ++e.stateTimer;
    e.y += e.param[0] == 0 ? 2 : -2;
    if (e.stateTimer > 240)
        e.dead = 1;
}

// On LAP 2 a pair of large shots at the player follows.
void DropKedama(const Enemy& e)
{
    DropScatteredScore(e.x, e.y, 15);
    if (!LapTwo())
        return;
    BulletSpawn shot = Stage07Shot("TYOUDANW", 9, 5.0, 3.5, 5.25);
    shot.speed = 5.0;
    shot.angle = AimAtPlayer(e.x, e.y) - 15;
    shot.scaled = 1;
    shot.scale = 1.25;
    SpawnShotFan(e.x, e.y, shot, 2, 30);
}

// ---- LITTLE ----------------------------------------------------------------

// A full ring round the aim that turns straight down at age 60; the aimed
// bullet rings the bell.
void FireWideRing(Enemy& e)
{
    Shot();
    const bool two = LapTwo();
    e.work[1] = AimAtPlayer(e.x, e.y);
    const int32_t step = two ? 18 : 36;
    BulletSpawn shot = Stage07Shot("KOORIDANW", 9, 10.0, 3.0, 4.5);
    shot.speed = two ? 2.5 : 1.5;
    shot.behaviour = "WIDE";
    shot.angle = e.work[1];
    shot.param = 1;
    SpawnShot(e.x, e.y, shot);
    shot.angle = e.work[1] + step;
    shot.param = 0;
    SpawnShotFan(e.x, e.y, shot, two ? 19 : 9, step);
}

// Comes in from the side, fires until 360, then leaves where the player
// stood at 481.
void RunLittle(Enemy& e)
{
    SetUpZako(e, 25, 8.0, 24.0);
    if (e.state == 0) {
        Enter(e, 5.0, SideHeading(e), 60);
        if (e.state == kMainState) {
            e.work[0] = 0.0;
            e.work[1] = 0.0;
        }
        return;
    }
    if (e.state != kMainState)
        return;
    if (e.stateTimer <= 360 && e.stateTimer % (LapTwo() ? 30 : 45) == 0)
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

void DropNothing(const Enemy&)
{
}

constexpr ZakoPattern kPatterns[] = {
    {"SETSHOT", RunSetShot, DropSetShot},     {"RING", RunRing, DropThirtyOne},
    {"HOKAN", RunSunflower, DropSunflower},   {"KEDAMA", RunKedama, DropKedama},
    {"LITTLE", RunLittle, DropThirtyOne},     {"TOVIN", Stage07RunTovinFigure, DropNothing},
    {"DORWEN1", Stage07RunDorwenFollower, DropNothing}, {"DORWEN2", Stage07RunDorwenMirror, DropNothing},
    {"DORWEN3", Stage07RunDorwenPacer, DropNothing},    {"DORWEN4", Stage07RunDorwenCircler, DropNothing},
    {"DORWENOD", Stage07RunDorwenOverdrive, DropNothing}, {"TAMSUOD", Stage07RunTamsuOverdrive, DropNothing},
};

}  // namespace

void Stage07UpdateZako(Enemy& e)
{
    RunZakoPattern(e, kPatterns, std::size(kPatterns));
}
