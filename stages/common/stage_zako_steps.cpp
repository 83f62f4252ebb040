// The small-enemy steps several stages share.
#include "stages/common/stage_zako_steps.h"

void SetUpZako(Enemy& e, int32_t hp, double playerRadius, double shotRadius)
{
    // Calling this every frame is fine: the hit points and radii are set only while initialised is
    // 0.
    if (e.initialised == 0)
        e.SetHitPoints(hp, playerRadius, shotRadius);
}

void EnterZakoMainState(Enemy& e, bool faceForward)
{
    // The state timer goes back to 0, so the main state counts from its own frame 0.
    e.moving = 0;
    e.state = kZakoMainState;
    e.stateTimer = 0;
    if (faceForward)
        e.facing = 0;
}

bool RunZakoEntry(Enemy& e, double speed, double degrees, int32_t frames)
{
    // The short form always faces forward.
    return RunZakoEntry(e, speed, degrees, frames, true);
}

bool RunZakoEntry(Enemy& e, double speed, double degrees, int32_t frames, bool faceForward)
{
    e.MoveAtAngle(speed, degrees, frames);
    // With frames = 60 the timer reads 1 to 60 and returns false; the 61st call enters the main
    // state, so MoveAtAngle runs 61 times.
    if (++e.stateTimer <= frames)
        return false;
    EnterZakoMainState(e, faceForward);
    return true;
}

// An x exactly on an edge survives; the enemy is removed only once x is strictly past it.
void CrossSideways(Enemy& e, bool toRight, bool face, int32_t leftEdge, int32_t rightEdge)
{
    if (toRight) {
        e.x += 2;
        if (face)
            e.facing = 1;
        if (e.x > rightEdge)
            e.dead = 1;
    } else {
        e.x -= 2;
        if (face)
            e.facing = 2;
        if (e.x < leftEdge)
            e.dead = 1;
    }
}
