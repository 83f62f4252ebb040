// Stage 1's small enemies: fairies that fly in and out, large fairies that
// spray or throw stop-and-go shots, fur balls, and the fairies that drop
// straight down.
#include "stages/stage01/stage01.h"
#include "stages/common/stage_zako_drops.h"
#include "stages/common/stage_zako_steps.h"

#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <iterator>

namespace {

bool Odd(int32_t v)
{
    return v % 2 != 0;
}

void PlayShot()
{
    gSoundManager.PlayEffect("SHOT", 1.0);
}

// One aimed shot from the enemy.
void FireAimed(const Enemy& e, BulletSpawn shot, double speed)
{
    shot.angle = AimAtPlayer(e.x, e.y);
    shot.speed = speed;
    SpawnShot(e.x, e.y, shot);
}

// LAP 2's kill bullets: additive, heading for the player.
BulletSpawn KillShot(const Enemy& e, const char* image, int32_t colour)
{
    BulletSpawn shot = Stage01Shot(image, colour);
    shot.angle = AimAtPlayer(e.x, e.y);
    shot.additive = 1;
    return shot;
}

// A kill bullet that starts at rest and speeds up to its limit.
BulletSpawn RisingKillShot(const Enemy& e, const char* image, int32_t colour, double speedLimit, double accel)
{
    BulletSpawn shot = KillShot(e, image, colour);
    shot.speedLimit = speedLimit;
    shot.accel = accel;
    return shot;
}

// The fairy: to its point (p2, p3), a wait, then out at the top at a
// random x (p1 0), to the left (p1 1) or to the right.
void RunNoShot(Enemy& e)
{
    if (e.state == 0) {
        if (e.initialised == 0) {
            e.SetHitPoints(10, 8.0, 24.0);
            e.work[0] = e.param[1];
            e.work[1] = e.param[2];
            e.work[2] = RngNextInt(384);
        }
        e.MoveTo(e.work[0], e.work[1], 60);
        if (++e.stateTimer > 60)
            EnterZakoMainState(e, true);
    } else if (e.state == kZakoMainState) {
        ++e.stateTimer;
        if (e.stateTimer > 180) {
            if (e.param[0] == 0)
                e.MoveTo(e.work[2] + 32.0, -14.0, 60);
            else
                e.MoveTo(e.param[0] == 1 ? 0.0 : 448.0, 240.0, 60);
        }
        if (e.stateTimer > 240)
            e.dead = 1;
    }
}

// On LAP 2 a killed fairy throws one bullet that starts at rest.
void DropNoShot(const Enemy& e)
{
    if (LapTwo())
        SpawnShot(e.x, e.y, RisingKillShot(e, "SYOUDANB", 5, 4.0, 0.75));
    DropScatteredScore(e.x, e.y, 10);
}

// The large fairy that swings in on one arc and out on another.
void RunNoShotMiddle(Enemy& e)
{
    if (e.state == 0) {
        if (e.initialised == 0) {
            e.SetHitPoints(60, 16.0, 48.0);
            e.facing = 1;
        }
        e.MoveOnCircle(135.0, 160.0, -148.0, 300.0, -0.375, 150);
        if (++e.stateTimer > 150)
            EnterZakoMainState(e, false);
    } else if (e.state == kZakoMainState) {
        ++e.stateTimer;
        e.MoveOnCircle(270.0, 224.0, 452.0, 300.0, 0.375, 150);
        if (e.stateTimer > 150)
            e.dead = 1;
    }
}

// On LAP 2 a full ring that starts at rest; a Connect item always.
void DropNoShotMiddle(const Enemy& e)
{
    if (LapTwo())
        SpawnShotFan(e.x, e.y, RisingKillShot(e, "SYOUDANLB", 4, 3.5, 0.075), 40, 9);
    DropConnectItem(e);
}

// One spray shot: the heading is drawn before the speed.
void FireSpray(const Enemy& e)
{
    PlayShot();
    BulletSpawn shot = Stage01Shot("VIRUSLB", 4);
    shot.hitRadius = 3.0;
    shot.grazeRadius = 4.5;
    shot.spinSpeed = 4;
    if (LapTwo()) {
        const double aim = AimAtPlayer(e.x, e.y);
        shot.angle = aim - 60.0 + RngNextInt(120);
    } else {
        shot.angle = 255.0 + RngNextInt(30);
    }
    shot.speed = RngNextInt(5) / 10.0 + 1.0;
    SpawnShot(e.x, e.y, shot);
}

// The large fairy that slides in from the side (odd p1 from the left) and
// sprays on every even frame from t 62, still while it leaves at the top.
void RunShotMiddle(Enemy& e)
{
    const bool fromLeft = Odd(e.param[0]);
    if (e.state == 0) {
        SetUpZako(e, 100, 16.0, 48.0);
        if (RunZakoEntry(e, 5.0, fromLeft ? 0.0 : 180.0, 45))
            e.work[0] = 0.0;
    } else if (e.state == kZakoMainState) {
        if (e.stateTimer > 60 && e.stateTimer % 2 == 0)
            FireSpray(e);
        ++e.stateTimer;
        if (e.stateTimer > 480)
            e.MoveAtAngle(5.0, fromLeft ? 315.0 : 225.0, 45);
        if (e.stateTimer > 540)
            e.dead = 1;
    }
}

// One "STOPPER" of a SHOTMANY volley.
struct StopperRow {
    const char* image;
    int32_t colour;
    double maxTurn;
    double turnRate;
    double accel;
};

void FireStopper(const Enemy& e, const StopperRow& row, double heading)
{
    const double speed = LapTwo() ? 3.0 : 2.0;
    BulletSpawn shot = Stage01Shot(row.image, row.colour);
    shot.behaviour = "STOPPER";
    shot.speed = speed;
    shot.speedLimit = speed;
    shot.angle = heading;
    shot.maxTurn = row.maxTurn;
    shot.turnRate = row.turnRate;
    shot.accel = row.accel;
    SpawnShot(e.x, e.y, shot);
}

// Four stoppers a quarter turn apart, all turning the same way (p1 0, no
// turn after the stops) or two pairs spreading apart (other p1, turning).
// SYOUDANY keeps colour 3 on LAP 1 for p1 0.
void FireStopperVolley(const Enemy& e)
{
    const double w0 = e.work[0];
    const double w1 = e.work[1];
    const bool two = LapTwo();
    if (e.param[0] == 0) {
        const double accel = two ? 0.075 : 0.05;
        const StopperRow rows[4] = {{"SYOUDANR", 0, 15.0, 0.0, accel},
                                    {"SYOUDANB", 5, two ? 30.0 : 15.0, 0.0, accel},
                                    {"SYOUDANG", 3, 45.0, 0.0, accel},
                                    {"SYOUDANY", two ? 2 : 3, two ? 60.0 : 45.0, 0.0, accel}};
        FireStopper(e, rows[0], w0 + w1);
        FireStopper(e, rows[1], w0 + w1 + 90.0);
        FireStopper(e, rows[2], w0 + w1 + 180.0);
        FireStopper(e, rows[3], w0 + w1 + 270.0);
        return;
    }
    const StopperRow rows[4] = {{"SYOUDANR", 0, 15.0, 1.0, 0.025},
                                {"SYOUDANB", 5, 30.0, 2.0, 0.05},
                                {"SYOUDANG", 3, 45.0, 1.0, 0.075},
                                {"SYOUDANY", 2, 60.0, 2.0, 0.1}};
    FireStopper(e, rows[0], w0 + w1 - 45.0);
    FireStopper(e, rows[1], w1 - w0 + 45.0);
    FireStopper(e, rows[2], w1 + 180.0 + w0 - 45.0);
    FireStopper(e, rows[3], w1 + 180.0 - w0 + 45.0);
}

// The large fairy that comes down and throws volleys of stoppers, turning
// each volley further (15 degrees on LAP 1 every 45 frames, 7.5 on LAP 2
// every 5), until it leaves upwards.
void RunShotMany(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, e.param[0] != 0 ? 300 : 200, 16.0, 48.0);
        if (RunZakoEntry(e, 4.0, 90.0, 60, false)) {
            e.work[0] = 0.0;
            e.work[1] = RngNextInt(360);
        }
    } else if (e.state == kZakoMainState) {
        const bool two = LapTwo();
        if (e.stateTimer > 30 && e.stateTimer % (two ? 5 : 45) == 0) {
            PlayShot();
            FireStopperVolley(e);
            e.work[0] = e.work[0] + (two ? 7.5 : 15.0);
        }
        CountThenLeaveUpwards(e);
    }
}

// The fur ball: across the field (odd p1 to the right) to a random height,
// firing on LAP 1 once, on LAP 2 a fast and a slow bullet every 5 frames.
void RunKedama(Enemy& e)
{
    if (e.state == 0) {
        e.SetHitPoints(3, 8.0, 24.0);
        EnterZakoMainState(e, false);
        e.work[0] = RngNextInt(240);
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (t > 15) {
        const bool two = LapTwo();
        if (two ? t % 5 == 4 : t % 90 == 89) {
            PlayShot();
            if (two)
                FireAimed(e, Stage01Shot("WAKUDANW", 9), 4.0);
            FireAimed(e, Stage01Shot("WAKUDANY", 2), 0.5);
        }
    }
    ++e.stateTimer;
    e.MoveTo(Odd(e.param[0]) ? 448.0 : 0.0, e.work[0], 120);
    if (e.stateTimer > 120)
        e.dead = 1;
}

// The image of a FORWARDER volley by its random value. A value of 10 has
// none: the volley keeps the last one (0, nothing drawn, on a first volley)
// and takes 10 as its colour.
constexpr const char* kForwarderImages[10] = {"WAKUDANR",  "WAKUDANO", "WAKUDANY",  "WAKUDANG",  "WAKUDANLB",
                                              "WAKUDANB", "WAKUDANDB", "WAKUDANPU", "WAKUDANPI", "WAKUDANW"};

void FireForwarderVolley(Enemy& e)
{
    const int32_t pick = RngNextInt(10);
    e.work[0] = pick;
    if (pick < 10)
        e.work[1] = gImageRegistry.Get(kForwarderImages[pick]);
    PlayShot();
    const bool two = LapTwo();
    const double spread = two ? 10.0 : 30.0;
    const double aim = AimAtPlayer(e.x, e.y);
    BulletSpawn shot = Stage01ShotOfImage(static_cast<int32_t>(e.work[1]), pick);
    shot.speed = two ? 3.5 : 1.75;
    shot.angle = aim - spread;
    SpawnShot(e.x, e.y, shot);
    shot.angle = aim + spread;
    SpawnShot(e.x, e.y, shot);
}

// The fairy that waits above the field, then drops straight down firing
// pairs.
void RunForwarder(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 5, 8.0, 24.0);
        if (++e.stateTimer > 60) {
            EnterZakoMainState(e, false);
            e.work[0] = 0.0;
        }
    } else if (e.state == kZakoMainState) {
        const int32_t t = e.stateTimer;
        if (t > 15 && t % (LapTwo() ? 60 : 90) == 0)
            FireForwarderVolley(e);
        ++e.stateTimer;
        e.y += 3;
        if (e.y > 500)
            e.dead = 1;
    }
}

// The large fairy that sweeps along a half circle: p1 0 from the top right
// round the left, any other from the top left round the right.
void RunCircler(Enemy& e)
{
    if (e.state == 0) {
        e.SetHitPoints(100, 16.0, 48.0);
        EnterZakoMainState(e, false);
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = ++e.stateTimer;
    const bool leftHalf = e.param[0] == 0;
    if (leftHalf)
        e.MoveOnCircle(270.0, 416.0, 240.0, 200.0, -0.375, 480);
    else
        e.MoveOnCircle(270.0, 16.0, 240.0, 200.0, 0.375, 480);
    const int32_t outward = leftHalf ? 2 : 1;
    e.facing = t < 160 ? outward : t < 320 ? 0 : 3 - outward;
    if (t > 480)
        e.dead = 1;
}

// On LAP 2 two rings curving 90 degrees, one each way.
void DropCircler(const Enemy& e)
{
    if (LapTwo()) {
        BulletSpawn ring = KillShot(e, "SYOUDANDB", 4);
        ring.speed = 2.0;
        ring.maxTurn = 90.0;
        ring.turnRate = 1.0;
        SpawnShotFan(e.x, e.y, ring, 15, 24);
        ring.maxTurn = -90.0;
        ring.turnRate = -1.0;
        SpawnShotFan(e.x, e.y, ring, 15, 24);
    }
    DropEnemyScoreRing(e.x, e.y, 15, 24);
    DropConnectItem(e);
}

constexpr ZakoPattern kPatterns[] = {
    {"NOSHOT", RunNoShot, DropNoShot},
    {"NOSHOTMIDDLE", RunNoShotMiddle, DropNoShotMiddle},
    {"SHOTMIDDLE", RunShotMiddle, DropScoreRing<20, 18>},
    {"SHOTMANY", RunShotMany, DropScoreRing<30, 12>},
    {"KEDAMA", RunKedama, DropScoreScatter<5>},
    {"FORWARDER", RunForwarder, DropScoreScatter<8>},
    {"CIRCLER", RunCircler, DropCircler},
};

}  // namespace

void Stage01UpdateZako(Enemy& e)
{
    RunZakoPattern(e, kPatterns, std::size(kPatterns));
}
