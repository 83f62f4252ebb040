// The plain bullet motion, "NORMAL".
#include "play/bullet.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// The turn and the speed change share one rule: the step is taken while the
// value so far has not passed the limit in the step's direction. The test
// looks at the value before the step, so the last step may overshoot.
bool MayStep(double rate, double limit, double sofar)
{
    return rate >= 0.0 ? limit >= sofar : limit <= sofar;
}

}  // namespace

void Bullet::Turn()
{
    if (MayStep(turnRate, maxTurn, turned)) {
        angle = angle + turnRate;
        turned = turned + turnRate;
    }
}

void Bullet::Accelerate()
{
    if (MayStep(accel, speedLimit, speed))
        speed = speed + accel;
}

void Bullet::Advance()
{
    if (std::bit_cast<uint64_t>(angle) != std::bit_cast<uint64_t>(headingOf)) {
        headingCos = std::cos(angle);
        headingSin = std::sin(angle);
        headingOf = angle;
    }
    x = x + headingCos * speed;
    y = y + headingSin * speed;
}

void Bullet::MoveNormal()
{
    Turn();
    Accelerate();
    Advance();
}
