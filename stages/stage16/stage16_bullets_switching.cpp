// Stage 16's switching bullets: every 30 frames each one changes its look
// and its motion by its param. "HANTEN1" stops and starts, "HANTEN2" zigzags
// and "HANTEN3" spirals out from the boss, turning back and forth.
#include "stages/stage16/stage16.h"

#include "play/boss.h"
#include "services/numeric.h"
#include "services/registries.h"

#include <cmath>

namespace {

constexpr int32_t kSwitchPeriod = 30;
// 60 and 120 degrees, as single-precision radians.
constexpr double kLapOneZig = 1.0471975803375244;
constexpr double kLapTwoZig = 2.094395160675049;
constexpr double kOrbitWidening = 1.6;
constexpr double kOrbitTurnGrowth = 0.0025;  // degrees a frame, per frame of age
constexpr double kOrbitEnd = 464.0;

// The look a switch gives: the image key on each lap and the colour index.
struct Look {
    const char* lapOne;
    const char* lapTwo;
    int32_t colour;
};

void TakeLook(Bullet& b, const Look& look)
{
    b.image = gImageRegistry.Get(LapTwo() ? look.lapTwo : look.lapOne);
    b.colour = look.colour;
}

bool SwitchDue(const Bullet& b)
{
    return b.age % kSwitchPeriod == 0;
}

}  // namespace

namespace Stage16 {

// Blue and still, then red and flying along its unchanged heading.
void MoveStopAndGo(Bullet& b)
{
    if (SwitchDue(b)) {
        if (b.param == 1) {
            TakeLook(b, {"TYUUDANB", "OODAMAB", 5});
            b.speed = 0.0;
            b.param = 0;
        } else {
            TakeLook(b, {"TYUUDANR", "OODAMAR", 0});
            b.speed = LapTwo() ? 5.0 : 4.0;
            b.param = 1;
        }
    }
    b.Advance();
    ++b.age;
}

// Green turning one way, yellow turning back.
void MoveZigzag(Bullet& b)
{
    if (SwitchDue(b)) {
        const double zig = LapTwo() ? kLapTwoZig : kLapOneZig;
        if (b.param == 1) {
            TakeLook(b, {"TYUUDANG", "OODAMAG", 3});
            b.angle = b.angle + zig;
            b.param = 0;
        } else {
            TakeLook(b, {"TYUUDANY", "OODAMAY", 2});
            b.angle = b.angle - zig;
            b.param = 1;
        }
    }
    b.Advance();
    ++b.age;
}

// Placed round the boss's current position at its own distance (taken in
// its first frame, then growing), its heading the position angle, turning
// faster with age in the sense of param (1 or -1).
void MoveOrbitingBoss(Bullet& b)
{
    double& distance = b.work[0];
    if (b.age == 1)
        distance = Distance(b.x - gBoss.x, b.y - gBoss.y);
    if (SwitchDue(b)) {
        if (b.param == 1) {
            TakeLook(b, {"TYUUDANLB", "OODAMALB", 4});
            b.param = -1;
        } else {
            TakeLook(b, {"TYUUDANPI", "OODAMAPI", 8});
            b.param = 1;
        }
    }
    b.x = gBoss.x + std::cos(b.angle) * distance;
    b.y = gBoss.y + std::sin(b.angle) * distance;
    const int32_t age = b.age++;
    b.angle = b.angle + age * kOrbitTurnGrowth * b.param * kDegToRad;
    distance = distance + kOrbitWidening;
    if (distance > kOrbitEnd)
        b.dead = 1;
}

}  // namespace Stage16
