// The plain motion of a laser's head.
#include "stages/common/stage_laser_motion.h"

#include "stages/common/stage_common.h"

namespace {

bool MayStep(double rate, double limit, double sofar)
{
    // A rising value may step while it has not passed the limit, and a falling one while it has
    // not gone below it. Rate 2, limit 10 and sofar 10 still steps, reaching 12.
    return rate >= 0.0 ? limit >= sofar : limit <= sofar;
}

}  // namespace

void SteerLaserHead(LaserNode& head)
{
    if (MayStep(head.turnRate, head.maxTurn, head.turned)) {
        head.angle = head.angle + head.turnRate;
        head.turned = head.turned + head.turnRate;
    }
    // The speed can overshoot the limit by one accel step, as the turn can overshoot maxTurn by
    // one turnRate.
    if (MayStep(head.accel, head.speedLimit, head.speed))
        head.speed = head.speed + head.accel;
    MoveLaserHead(head);
}

void MoveStraightLaser(Laser& l)
{
    // The quads and nodes are updated before the head moves, so this frame draws the positions of
    // the last frame.
    l.UpdateQuads();
    l.ShiftNodes();
    if (LaserNode* head = l.Head()) {
        MoveLaserHead(*head);
        if (head->speedLimit <= head->speed)
            head->speed = head->speed + head->accel;
    }
    ++l.age;
}

bool LaserHeadOutside(const LaserNode& head, const LaserBounds& b)
{
    // This is the test of the fixed-field LaserHeadOutside, with the stage's own bounds instead.
    return !(b.left <= head.x && head.x <= b.right) || !(b.top <= head.y && head.y <= b.bottom);
}
