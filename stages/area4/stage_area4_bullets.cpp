// Area 4's bullets of the small enemies: the flower that opens into petals
// circling a travelling centre, the ring that halts and sets off again, and
// the ice shot that turns straight down.
#include "stages/area4/stage_area4.h"

#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"

#include <cmath>

namespace Area4 {
namespace {

constexpr double kPetalRadius = 16.0;

// The petals carry the flower's position in speedLimit and accel and its
// heading (radians) in scale.
void OpenFlower(const Bullet& flower)
{
    const bool two = LapTwo();
    BulletSpawn petal;
    petal.x = flower.x;
    petal.y = flower.y;
    petal.speed = flower.speed;
    petal.speedLimit = flower.x;
    petal.accel = flower.y;
    petal.scale = flower.angle;
    petal.angle = 270.0;
    petal.appearFrames = 10.0;
    petal.image = gImageRegistry.Get(two ? "KOMEDANLB" : "KOMEDANPI");
    petal.colour = two ? 4 : 8;
    petal.hitRadius = 3.0;
    petal.grazeRadius = 4.5;
    petal.behaviour = "FLOWERC";
    gBulletManager.SpawnRing(petal, two ? 8 : 5, two ? 45 : 72, 270.0, kPetalRadius);
}

}  // namespace

void MoveFlowerParent(Bullet& b)
{
    if (b.age == 1)
        OpenFlower(b);
    b.Advance();
    ++b.age;
}

// work[0], work[1]: the centre, travelling on the flower's heading at its
// speed; work[2]: the petal's start angle. A petal turns a degree a frame.
void MoveFlowerChild(Bullet& b)
{
    const int32_t age = b.age;
    if (age == 1) {
        b.work[2] = b.angle;
        b.work[0] = b.speedLimit + std::cos(b.scale) * b.speed;
        b.work[1] = b.accel + std::sin(b.scale) * b.speed;
    }
    b.work[0] = b.work[0] + std::cos(b.scale) * b.speed;
    b.work[1] = b.work[1] + std::sin(b.scale) * b.speed;
    const double t = age * kDegToRad + b.work[2];
    b.x = b.work[0] + kPetalRadius * std::cos(t);
    b.y = b.work[1] + kPetalRadius * std::sin(t);
    b.angle = std::atan2(b.y - b.work[1], b.x - b.work[0]);
    ++b.age;
}

// Slows for 90 frames, stands until 210, then sets off in violet.
void MoveHaltingShot(Bullet& b)
{
    const int32_t age = b.age;
    if (age < 90) {
        b.Accelerate();
        b.Advance();
    } else if (age >= 210) {
        if (age == 210 && b.param == 1)
            gSoundManager.PlayEffect("BELL", 1.0);
        b.image = gImageRegistry.Get("TYOUDANPU");
        b.colour = 7;
        b.speed = LapTwo() ? 4.0 : 2.0;
        b.Advance();
    }
    ++b.age;
}

void MoveWideShot(Bullet& b)
{
    if (b.age == 60) {
        if (b.param == 1)
            gSoundManager.PlayEffect("BELL", 1.0);
        b.angle = kQuarterTurn;
    }
    b.Advance();
    ++b.age;
}

}  // namespace Area4
