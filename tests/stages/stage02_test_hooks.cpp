/*
 * Puts stage 2's boss hook into its hook row, with bullets only moved plainly.
 */
#include "tests/stages/stage02_test_hooks.h"

#include "stages/stage02_boss.h"
#include "stages/stage_common.h"

namespace {

// Fills the row's bullet slot by passing each bullet to MoveNormalBullet.
void MoveNormalOnly(Bullet& bullet)
{
    MoveNormalBullet(bullet);
}

}  // namespace

void InstallStage02FightHooks()
{
    gStageHooks[1] = {MoveNormalOnly, EmptyStageHook, EmptyStageHook, EmptyStageHook,
                      EmptyStageHook, EmptyStageHook, Stage02UpdateBoss};
}
