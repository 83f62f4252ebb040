// Stage 5's bullet behaviours: the knife throwers and their bouncing knives,
// the robots' shots that burst at the field's edge, the wave shots that
// surge and rest, the boss's rising shells, the orbiting big shells and the
// shells of the dive that die at a line moving with the dive.
#include "stages/stage05/stage05.h"
#include "stages/common/stage_behaviours.h"
#include "stages/common/stage_kinds.h"

#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"

#include <cmath>
#include <iterator>

namespace {

constexpr double kPi = 3.1415927410125732;
constexpr double kCentreX = 224.0;
constexpr double kCentreY = 240.0;

bool InsideField(const Bullet& b)
{
    return 32.0 <= b.x && b.x <= 416.0 && 16.0 <= b.y && b.y <= 464.0;
}

// At age 30 a thrower inside the field releases its knives across its path.
void RunKnifeThrower(Bullet& b)
{
    if (b.age == 30 && InsideField(b)) {
        const bool two = LapTwo();
        BulletSpawn knife = Stage05Shot("KNIFEPU", 7, 0.0, 3.5, 5.25);
        knife.behaviour = "RKNIFEC";
        knife.angle = b.angle * kRadToDeg + (two ? 45.0 : 90.0);
        knife.speed = two ? 2.5 : 2.125;
        SpawnShotFan(b.x, b.y, knife, two ? 4 : 2, two ? 90 : 180);
    }
    b.Advance();
    ++b.age;
}

// Bounced back into the field once (both walls at a corner), then free.
void RunKnife(Bullet& b)
{
    if (!InsideField(b) && b.work[0] < 1.0) {
        b.work[0] = b.work[0] + BounceOffField(b.x, b.y, b.angle);
        b.image = gImageRegistry.Get("KNIFEDB");
    }
    b.Advance();
}

constexpr double kBurstSpeeds[] = {4.0, 3.4, 2.8, 2.2, 1.6};

// Gone at the edge of a wider box; on LAP 2 it bursts there first.
void RunGunShot(Bullet& b)
{
    if (10.0 <= b.x && b.x <= 438.0 && -6.0 <= b.y && b.y <= 486.0) {
        b.Advance();
        return;
    }
    if (LapTwo()) {
        BulletSpawn shot = Stage05Shot("KOUDANR", 0, 0.0, 3.5, 5.25);
        shot.additive = 1;
        shot.animated = 1;
        shot.angle = AimAtPlayer(b.x, b.y) - 60.0;
        for (double speed : kBurstSpeeds) {
            shot.speed = speed;
            SpawnShotFan(b.x, b.y, shot, 5, 30);
        }
    }
    b.dead = 1;
}

// Waits until its age passes param, then surges to its limit, slows to a
// stop and rests `rest` frames (work[1] resting, work[0] the rest frames).
void RunSurge(Bullet& b, int32_t rest)
{
    if (b.age <= b.param)
        return;
    if (b.work[1] == 0.0) {
        if (b.accel > 0.0) {
            b.speed = b.speed + b.accel;
            if (b.speed >= b.speedLimit) {
                b.speed = b.speedLimit;
                b.accel = -b.accel;
            }
        } else {
            b.speed = b.speed + b.accel;
            if (b.speed <= 0.0) {
                b.speed = 0.0;
                b.accel = -b.accel;
                b.work[1] = 1.0;
            }
        }
        b.Advance();
        return;
    }
    b.work[0] = b.work[0] + 1.0;
    if (b.work[0] >= rest) {
        b.work[0] = 0.0;
        b.work[1] = 0.0;
    }
}

void RunWave(Bullet& b)
{
    RunSurge(b, LapTwo() ? 150 : 240);
    ++b.age;
    if (b.y > 480.0)
        b.dead = 1;
}

void RunWave2(Bullet& b)
{
    RunSurge(b, LapTwo() ? 10 : 55);
    ++b.age;
}

void BounceOffSides(Bullet& b)
{
    if (b.x < 32.0) {
        b.x = 64.0 - b.x;
        b.angle = kPi - b.angle;
    } else if (b.x > 416.0) {
        b.x = 832.0 - b.x;
        b.angle = kPi - b.angle;
    }
}

// A shell rising to a line leaves one slow grain there, heading upwards at
// random.
void BurstIntoGrain(Bullet& b, const char* image, int32_t colour, uint8_t killOffscreen, std::string_view kind)
{
    b.dead = 1;
    BulletSpawn grain = Stage05Shot(image, colour, 15.0, 3.0, 4.5);
    grain.speed = 1.0;
    grain.angle = 180 + RngNextInt(180);
    grain.killOffscreen = killOffscreen;
    grain.behaviour = kind;
    SpawnShot(b.x, b.y, grain);
}

void RunShell(Bullet& b)
{
    BounceOffSides(b);
    if (b.y <= 128.0)
        BurstIntoGrain(b, "TSUBUDANW", 9, 1, kNormalBehaviour);
    else
        b.Advance();
}

double DiveDepth()
{
    return gBoss.GetVar(kStage05DiveDepthVar);
}

void RunDiveShell(Bullet& b)
{
    BounceOffSides(b);
    if (b.y <= kCentreY - DiveDepth())
        BurstIntoGrain(b, "TSUBUDANLB", 4, 0, "NORMALOD");
    else
        b.Advance();
}

void RunDiveGrain(Bullet& b)
{
    b.MoveNormal();
    if (b.y < 16.0 - DiveDepth())
        b.dead = 1;
}

// Circles the field's centre on a widening orbit (work[0] the radius),
// against the clock on LAP 1.
void RunBigShell(Bullet& b)
{
    const double r = b.work[0];
    const double turn = 0.5 * b.age * kDegToRad;
    const double a = LapTwo() ? b.angle + turn : b.angle - turn;
    b.x = kCentreX + r * std::cos(a);
    b.y = kCentreY + r * std::sin(a);
    if (r <= 150.0)
        b.work[0] = r + 0.75;
    ++b.age;
}

constexpr BulletKind kKinds[] = {
    {"RKNIFEP", RunKnifeThrower}, {"RKNIFEC", RunKnife},     {"GUN", RunGunShot},
    {"WAVE", RunWave},            {"WAVE2", RunWave2},       {"KIHOUDAN", RunShell},
    {"BIGKIHOU", RunBigShell},    {"KIHOUDANOD", RunDiveShell}, {"NORMALOD", RunDiveGrain},
};
const BulletKindTable kKindTable(kKinds);

}  // namespace

BulletSpawn Stage05Shot(const char* imageKey, int32_t colour, double appearFrames, double hitRadius,
                        double grazeRadius)
{
    return PlainShot(imageKey, colour, hitRadius, grazeRadius, appearFrames);
}

void Stage05UpdateBullet(Bullet& b)
{
    if (!MoveNormalBullet(b))
        kKindTable.Run(b);
}
