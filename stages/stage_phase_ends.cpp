// Ends of plain phases that some fights vary.
#include "stages/stage_phase_ends.h"

#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect.h"
#include "shell/registries.h"
#include "shell/sound_manager.h"

namespace {

constexpr int32_t kExplosionLayer = 8;

}  // namespace

bool PhaseOverWithoutFraction(const Boss& boss)
{
    return boss.hp <= 0 || boss.time <= 0;
}

void EndPlainPhaseDroppingAfterClear(void (*drop)())
{
    gSoundManager.PlayEffect("BBREAK", 1.0);
    --gBoss.phasesLeft;
    gBoss.cancelToItems = 1;
    gBulletManager.ClearAll();
    gBoss.cancelToItems = 0;
    drop();
    gBoss.ResetPhase();
    gBoss.PayConnectBonus();
}

void ExplodeMidboss(Boss& boss, void (*dropBeforeClear)())
{
    gSoundManager.PlayEffect("BEXPLODE", 1.0);
    --boss.phasesLeft;
    if (dropBeforeClear)
        dropBeforeClear();
    boss.cancelToItems = 1;
    gBulletManager.ClearAll();
    boss.cancelToItems = 0;
    gEffectManager.Spawn(boss.x, boss.y, "BEXPLODE", gImageRegistry.Get("EXPLODE"), kExplosionLayer, 0.0, 0);
    boss.PayConnectBonus();
    boss.present = 0;
    boss.defeated = 1;
}

void ClearAndShowResultAgain()
{
    gBoss.cancelToItems = 1;
    gBulletManager.ClearAll();
    gBoss.cancelToItems = 0;
    gEffectManager.Spawn(0.0, 0.0, "SPELLGET", 0, 8, 0.0, 0);
    gBoss.ResetPhase();
    gBoss.PayConnectBonus();
}
