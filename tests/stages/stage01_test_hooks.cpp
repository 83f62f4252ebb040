/*
 * Fills stage 1's hook row for fight tests, wrapping the bullet and laser updates around the fight
 * handlers.
 */
#include "tests/stages/stage01_test_hooks.h"

#include "stages/stage01_boss.h"
#include "stages/stage_common.h"

namespace {

void FightBullets(Bullet& bullet)
{
    // A false return from the normal move hands the bullet to the fight update.
    if (!MoveNormalBullet(bullet))
        Stage01UpdateFightBullet(bullet);
}

void FightLasers(Laser& laser)
{
    Stage01UpdateFightLaser(laser);
}

}  // namespace

void InstallStage01FightHooks()
{
    gStageHooks[0] = {FightBullets,   FightLasers,    EmptyStageHook,   EmptyStageHook,
                      EmptyStageHook, EmptyStageHook, Stage01UpdateBoss};
}
