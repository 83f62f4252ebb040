/*
 * Points stage 1's hook row at its bullet, laser and boss updates, leaving the four hooks between
 * them empty.
 */
#include "tests/stages/stage01/stage01_test_hooks.h"

#include "stages/stage01/stage01.h"
#include "stages/stage01/stage01_boss.h"
#include "stages/common/stage_common.h"

void InstallStage01FightHooks()
{
    gStageHooks[0] = {Stage01UpdateBullet, Stage01UpdateLaser,   EmptyStageHook,   EmptyStageHook,
                      EmptyStageHook, EmptyStageHook, Stage01UpdateBoss};
}
