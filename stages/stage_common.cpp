// Steps every stage shares.
#include "stages/stage_common.h"

void EmptyStageHook(Bullet&) {}
void EmptyStageHook(Laser&) {}
void EmptyStageHook(StageState&) {}
void EmptyStageHook(Boss&) {}
void EmptyStageHook(Enemy&) {}

void AdvanceStageClock(StageState& stage)
{
    if (stage.holdClock == 0)
        ++stage.stageClock;
}
