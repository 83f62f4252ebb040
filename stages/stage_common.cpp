// Steps every stage shares.
#include "stages/stage_common.h"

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

void AdvanceStageClock(StageState& stage)
{
    if (stage.holdClock == 0)
        ++stage.stageClock;
}
