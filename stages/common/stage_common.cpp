// Steps every stage shares.
#include "stages/common/stage_common.h"

#include <cmath>

void EmptyStageHook(Bullet&) {}
void EmptyStageHook(Laser&) {}
void EmptyStageHook(StageState&) {}
void EmptyStageHook(Boss&) {}
void EmptyStageHook(Enemy&) {}

bool MoveNormalBullet(Bullet& bullet)
{
    // A bullet of any other behaviour is not touched here; the false result leaves it to the
    // stage's own hook.
    if (bullet.behaviour != kNormalBehaviour)
        return false;
    bullet.MoveNormal();
    return true;
}

void CountThenLeaveUpwards(Enemy& e)
{
    CountThenLeaveUpwards(e, 960, 1000);
}

void CountThenLeaveUpwards(Enemy& e, int32_t leaveAfter, int32_t goneAfter)
{
    // The timer counts before both tests, so with the defaults the enemy first rises when the
    // timer reaches 961 and is dead when it reaches 1001.
    ++e.stateTimer;
    if (e.stateTimer > leaveAfter)
        e.MoveAtAngle(4.0, 270.0, 60);
    if (e.stateTimer > goneAfter)
        e.dead = 1;
}

void AdvanceStageClock(StageState& stage)
{
    // A wave or a wait sets holdClock in each frame it runs, so while it is non-zero the script
    // runs the same clock value again.
    if (stage.holdClock == 0)
        ++stage.stageClock;
}

void MoveLaserHead(LaserNode& head)
{
    head.x = head.x + std::cos(head.angle) * head.speed;
    head.y = head.y + std::sin(head.angle) * head.speed;
}

bool LaserHeadOutside(const LaserNode& head)
{
    return !(-128.0 <= head.x && head.x <= 576.0) || !(-144.0 <= head.y && head.y <= 624.0);
}

int32_t BounceOffField(double& x, double& y, double& angle)
{
    constexpr double kPi = 3.1415927410125732;
    constexpr double kTwoPi = 6.2831854820251465;
    int32_t bounces = 0;
    if (x < 32.0 || x > 416.0) {
        // Each wall mirrors the point: 64 - x is 32 + (32 - x) and 832 - x is 416 + (416 - x), so
        // x = 420 becomes 412 and x = 30 becomes 34.
        x = x < 32.0 ? 64.0 - x : 832.0 - x;
        angle = kPi - angle;
        ++bounces;
    }
    // This test also runs after a side bounce, so a point past a corner bounces on both axes and
    // the result is 2.
    if (y < 16.0 || y > 464.0) {
        y = y < 16.0 ? 32.0 - y : 928.0 - y;
        angle = kTwoPi - angle;
        ++bounces;
    }
    return bounces;
}
