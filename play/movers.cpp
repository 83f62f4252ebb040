// The movers shared by small enemies and the boss.
#include "play/movers.h"

#include "play/boss.h"
#include "play/enemy.h"
#include "play/pause_menu.h"
#include "services/numeric.h"
#include "services/rng.h"

#include <cmath>

namespace {

constexpr int32_t kWanderLeftRowEnd = 173;
constexpr int32_t kWanderRightRowStart = 275;
constexpr int32_t kWanderLowLine = 149;
constexpr double kNearPlayerReach = 60.0;

// Move counts below 1 would never end; they make one step.
int32_t StepCount(int32_t frames)
{
    // A count of 0 or -5 becomes 1, so the share 1 / frames never divides by zero.
    return frames < 1 ? 1 : frames;
}

template <class Body>
void StopMove(Body& body)
{
    // StopMove leaves moveProgress as it was; each start resets it.
    body.moving = 0;
    body.facing = 0;
}

}  // namespace

int32_t FacingForTarget(double startX, double targetX)
{
    if (targetX > startX)
        return 1;
    if (targetX < startX)
        return 2;
    return 0;
}

int32_t FacingForAngle(double angle)
{
    // Only exactly 90 and 270 count as straight; 0 to below 90 and above 270 to 360 face right,
    // and all else, negatives and angles past 360 included, faces left.
    if (angle == 90.0 || angle == 270.0)
        return 0;
    if ((angle >= 0.0 && angle < 90.0) || (angle > 270.0 && angle <= 360.0))
        return 1;
    return 2;
}

template <class Body>
void MoveBodyTo(Body& body, double targetX, double targetY, int32_t frames, MoveRules rules)
{
    if (!PlayPaused()) {
        if (body.moving == 0) {
            body.moving = 1;
            body.moveStart[0] = body.x;
            body.moveStart[1] = body.y;
            body.moveTarget[0] = targetX;
            body.moveTarget[1] = targetY;
            body.moveProgress = 0.0;
            if (!rules.keepFacing)
                body.facing = FacingForTarget(body.moveStart[0], targetX);
        }
        const double p = body.moveProgress;
        body.x = ToInt32(body.moveStart[0] + (body.moveTarget[0] - body.moveStart[0]) * p);
        body.y = ToInt32(body.moveStart[1] + (body.moveTarget[1] - body.moveStart[1]) * p);
        body.moveProgress = p + 1.0 / StepCount(frames);
    }
    if (body.moveProgress >= 1.0 || rules.killed)
        StopMove(body);
}

template <class Body>
void MoveBodyAtAngle(Body& body, double speed, double angle, int32_t frames, MoveRules rules)
{
    if (PlayPaused())
        return;
    if (body.moving == 0) {
        body.moveProgress = 0.0;
        body.moving = 1;
        // Speed and heading are fixed at the start; the slowdown below uses the running call's
        // speed, not moveSpeed.
        body.moveSpeed = speed;
        body.moveAngle = angle;
        if (!rules.keepFacing)
            body.facing = FacingForAngle(angle);
    }
    const double a = body.moveAngle * kDegToRad;
    // Each step is cut to whole pixels toward zero: at x 10, a step of +0.5 stays at 10 while -0.5
    // lands on 9.
    body.x = ToInt32(body.x + std::cos(a) * body.moveSpeed);
    body.y = ToInt32(body.y + std::sin(a) * body.moveSpeed);
    body.moveProgress = body.moveProgress + 1.0;
    const int32_t n = StepCount(frames);
    // The last third slows down to 0; a move too short for thirds keeps
    // its speed.
    const int32_t third = n / 3;
    // With frames 9 and speed 6, third is 3: steps 1 to 6 move 6, then the speed drops by 2 after
    // each step, so steps 7, 8 and 9 move 4, 2 and 0.
    if (third > 0 && body.moveProgress >= 2 * third) {
        if (speed > 0.0)
            body.moveSpeed = body.moveSpeed - speed / third;
        else
            body.moveSpeed = body.moveSpeed + std::fabs(speed) / third;
    }
    // moveProgress counts whole steps, so it meets n exactly on the last one.
    if (body.moveProgress == n || rules.killed) {
        body.moveProgress = 0.0;
        body.moveSpeed = 0.0;
        body.moveAngle = 0.0;
        StopMove(body);
    }
}

template <class Body>
void WanderBody(Body& body, double speed, int32_t frames, int32_t row, MoveRules rules)
{
    if (PlayPaused())
        return;
    // While moving, the 0 passed on is ignored: the heading stays the one drawn at the start.
    const double angle = body.moving == 0 ? WanderHeading(row, body.y) : 0.0;
    MoveBodyAtAngle(body, speed, angle, frames, rules);
}

double WanderHeading(int32_t row, int32_t y)
{
    const bool low = y > kWanderLowLine;
    // With y growing downward, row 0 heads right, row 1 straight across the upper or lower
    // half-turn, row 2 left; a low body heads up, a high one down.
    if (row == 0)
        return low ? RngNextInt(90) - 90 : RngNextInt(90);
    if (row == 1)
        return low ? RngNextInt(180) + 180 : RngNextInt(180);
    return low ? RngNextInt(90) + 180 : RngNextInt(90) + 90;
}

int32_t WanderRow(int32_t x)
{
    // x up to 173 is row 0, 275 and up row 2, 174 to 274 row 1.
    if (x <= kWanderLeftRowEnd)
        return 0;
    if (x >= kWanderRightRowStart)
        return 2;
    return 1;
}

int32_t WanderRowNearPlayer(int32_t x, double playerX)
{
    // At x 200 with the player at 300, the player is over 60 pixels right, giving row 0; with the
    // player at 220 it gives row 1.
    if ((playerX - kNearPlayerReach > x && x < 274) || x <= 174)
        return 0;
    if (playerX + kNearPlayerReach < x || x > 273)
        return 2;
    return 1;
}

// The templates are defined only here, so these lines make the Enemy and Boss versions other files
// link against.
template void MoveBodyTo<Enemy>(Enemy&, double, double, int32_t, MoveRules);
template void MoveBodyTo<Boss>(Boss&, double, double, int32_t, MoveRules);
template void MoveBodyAtAngle<Enemy>(Enemy&, double, double, int32_t, MoveRules);
template void MoveBodyAtAngle<Boss>(Boss&, double, double, int32_t, MoveRules);
template void WanderBody<Enemy>(Enemy&, double, int32_t, int32_t, MoveRules);
template void WanderBody<Boss>(Boss&, double, int32_t, int32_t, MoveRules);
