// Stage 8's bullets: area 4's flowers, halting rings and ice shots, and the
// boss's bullets that wait for her signals (Boss::vars): blood drops that
// redden and aim, charms that hang until released, and stones that stand
// and fire harder the longer the boss's count runs.
#include "stages/stage08/stage08.h"
#include "stages/common/stage_kinds.h"

#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/area4/stage_area4.h"

#include <cmath>
#include <iterator>

namespace {

// Boss::vars: 2 holds the blood drops, 0 releases the charms and sets the
// stones' level.
constexpr int32_t kBloodVar = 2;
constexpr int32_t kReleaseVar = 0;
constexpr double kFade = 3.2;

bool Signalled(int32_t var)
{
    return gBoss.vars[var] == 1.0;
}

// The heading to the player in degrees, then back to radians.
double AimRadians(double x, double y)
{
    const double degrees = AimAtPlayer(x, y);
    return degrees * kDegToRad;
}

// While the signal holds, the drop's age stays 0; once it lifts the drop
// reddens for 60 frames, turns on the player at 30 and speeds up after.
void MoveBlood(Bullet& b)
{
    if (Signalled(kBloodVar)) {
        b.work[0] = 1.0;
        b.age = 0;
    }
    if (b.work[0] == 1.0) {
        if (b.age < 60) {
            b.green = ToInt32(b.green - kFade);
            b.blue = ToInt32(b.blue - kFade);
        }
        if (b.age == 30) {
            b.angle = AimRadians(b.x, b.y);
            b.colour = 0;
        }
        if (b.age > 30)
            b.Accelerate();
    }
    b.Advance();
    ++b.age;
}

// Once released (work[1]), a charm turns, speeds up and moves as a plain
// bullet; the release is kept once seen.
bool Released(Bullet& b)
{
    if (Signalled(kReleaseVar))
        b.work[1] = 1.0;
    return b.work[1] == 1.0;
}

void MoveReleased(Bullet& b)
{
    b.Turn();
    b.Accelerate();
    b.Advance();
}

// The charms a carrier leaves every 10 frames: hanging still, then turning
// up to each of their maximum turns.
void LeaveCharms(const Bullet& carrier)
{
    const bool two = LapTwo();
    BulletSpawn c;
    c.x = carrier.x;
    c.y = carrier.y;
    c.speedLimit = 1.5;
    c.angle = carrier.angle * kRadToDeg;
    c.additive = 1;
    c.hitRadius = 3.0;
    c.grazeRadius = 4.5;
    c.accel = two ? 0.25 : 0.125;
    c.image = gImageRegistry.Get(two ? "FUDAR" : "FUDAB");
    c.colour = two ? 0 : 5;
    c.behaviour = "MANJILC";
    const int32_t turns = two ? 4 : 2;
    for (const double sense : {1.0, -1.0}) {
        c.turnRate = sense;
        for (int32_t i = 1; i <= turns; ++i) {
            c.maxTurn = sense * 90 * i;
            gBulletManager.Spawn(c);
        }
    }
}

// Flies 120 frames, turning a quarter at 60 (LAP 2 the other way) and
// leaving charms on its way, then waits for the release.
void MoveCarrier(Bullet& b)
{
    const int32_t age = b.age;
    if (age == 1)
        b.work[1] = 0.0;
    if (age <= 120)
        b.Advance();
    if (age == 60)
        b.angle = LapTwo() ? b.angle - kQuarterTurn : b.angle + kQuarterTurn;
    if (age < 120 && age % 10 == 0)
        LeaveCharms(b);
    if (age == 120)
        b.speed = 0.0;
    if (Released(b))
        MoveReleased(b);
    ++b.age;
}

void MoveCharm(Bullet& b)
{
    if (Released(b))
        MoveReleased(b);
}

BulletSpawn StoneShot(const Bullet& stone, const char* image, double speed, double hit, double graze)
{
    BulletSpawn s;
    s.x = stone.x;
    s.y = stone.y;
    s.speed = speed;
    s.appearFrames = 5.0;
    s.image = gImageRegistry.Get(image);
    s.colour = 7;
    s.additive = 1;
    s.hitRadius = hit;
    s.grazeRadius = graze;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    return s;
}

void StoneSingle(const Bullet& b)
{
    BulletSpawn s = StoneShot(b, "SYOUDANPU", 1.0, 3.5, 5.25);
    s.angle = RngNextInt(360);
    gBulletManager.Spawn(s);
}

void StoneFan(const Bullet& b)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn s = StoneShot(b, "TYUUDANPU", 1.5, 5.0, 7.5);
    s.angle = RngNextInt(360);
    gBulletManager.SpawnFan(s, 8, 45);
}

// An aimed shot from a drawn point up to 45 pixels off the stone.
void StoneAimed(Bullet& b)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    b.work[1] = RngNextInt(360) * kDegToRad;
    b.work[2] = RngNextInt(45);
    BulletSpawn s = StoneShot(b, "WAKUDANPU", 1.25, 3.5, 5.25);
    s.x = b.x + std::cos(b.work[1]) * b.work[2];
    s.y = b.y + std::sin(b.work[1]) * b.work[2];
    s.angle = AimAtPlayer(b.x, b.y);
    gBulletManager.Spawn(s);
}

// The stone's level is the boss's count in var 0 (0: it still flies).
void MoveStone(Bullet& b)
{
    const int32_t age = b.age;
    b.work[0] = gBoss.vars[kReleaseVar];
    const double level = b.work[0];
    if (level == 0.0) {
        b.Accelerate();
        b.Advance();
    } else {
        if (age % (level < 600 ? 30 : 15) == 0)
            StoneSingle(b);
        if (level >= 1200 && age % 120 == 0)
            StoneFan(b);
        if (level >= 2400 && age % 120 >= 60 && age % (LapTwo() ? 10 : 20) == 0)
            StoneAimed(b);
    }
    ++b.age;
}

constexpr BulletKind kKinds[] = {
    {"FLOWERP", Area4::MoveFlowerParent}, {"FLOWERC", Area4::MoveFlowerChild},
    {"HOKANL", Area4::MoveHaltingShot},   {"WIDE", Area4::MoveWideShot},
    {"BLOOD", MoveBlood},                 {"MANJILP", MoveCarrier},
    {"MANJILC", MoveCharm},               {"STONE", MoveStone},
};
const BulletKindTable kKindTable(kKinds);

}  // namespace

void Stage08UpdateBullet(Bullet& b)
{
    if (MoveNormalBullet(b))
        return;
    kKindTable.Run(b);
}
