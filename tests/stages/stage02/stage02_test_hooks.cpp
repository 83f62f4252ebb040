/*
 * Puts stage 2's bullet update and boss hook into its hook row, leaving the other slots empty.
 */
#include "tests/stages/stage02/stage02_test_hooks.h"

#include "stages/stage02/stage02.h"
#include "stages/stage02/stage02_boss.h"
#include "stages/common/stage_common.h"

void InstallStage02FightHooks()
{
    // Slot 1 holds stage 2's row; the five middle slots get EmptyStageHook.
    gStageHooks[1] = {Stage02UpdateBullet, EmptyStageHook, EmptyStageHook, EmptyStageHook,
                      EmptyStageHook, EmptyStageHook, Stage02UpdateBoss};
}
