// Steps every stage shares.
#include "stages/stage_common.h"

// Holds the do-nothing hooks for stages that lack one kind, the shared NORMAL bullet step, a
// count-then-leave enemy step and the clock advance that ends each script.
void EmptyStageHook(Bullet&) {}
void EmptyStageHook(Laser&) {}
void EmptyStageHook(StageState&) {}
void EmptyStageHook(Boss&) {}
void EmptyStageHook(Enemy&) {}

bool MoveNormalBullet(Bullet& bullet)
{
    if (bullet.behaviour != kNormalBehaviour)
        return false;
    bullet.MoveNormal();
    return true;
}

void CountThenLeaveUpwards(Enemy& e)
{
    ++e.stateTimer;
    // From frame 961 it moves at speed 4 toward 270 degrees, and it is removed after frame 1000.
    if (e.stateTimer > 960)
        e.MoveAtAngle(4.0, 270.0, 60);
    if (e.stateTimer > 1000)
        e.dead = 1;
}

void AdvanceStageClock(StageState& stage)
{
    if (stage.holdClock == 0)
        ++stage.stageClock;
}
