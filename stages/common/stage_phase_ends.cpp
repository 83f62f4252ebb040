// Ends of plain phases that some fights vary.
#include "stages/common/stage_phase_ends.h"

#include "play/boss.h"
#include "play/bullet.h"
#include "play/boss_fight.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/item.h"
#include "services/registries.h"
#include "services/sound_manager.h"

namespace {

constexpr int32_t kExplosionLayer = 8;
constexpr int32_t kResultLayer = 8;
constexpr int32_t kCentreX = 224;
constexpr int32_t kCentreY = 240;

}  // namespace

void ClearFieldToItems(Boss& boss)
{
    // The flag is raised only around ClearAll, so only this clear turns bullets into items.
    boss.cancelToItems = 1;
    gBulletManager.ClearAll();
    boss.cancelToItems = 0;
}

bool PhaseOverWithoutFraction(const Boss& boss)
{
    // Either test alone ends the phase, and a value of exactly 0 counts.
    return boss.hp <= 0 || boss.time <= 0;
}

void EndPlainPhaseDroppingAfterClear(void (*drop)())
{
    // This end works on the global gBoss rather than on a passed boss.
    gSoundManager.PlayEffect("BBREAK", 1.0);
    --gBoss.phasesLeft;
    ClearFieldToItems(gBoss);
    // The drop comes after the clear and before ResetPhase.
    drop();
    gBoss.ResetPhase();
    gBoss.PayConnectBonus();
}

void ExplodeMidboss(Boss& boss, void (*dropBeforeClear)())
{
    gSoundManager.PlayEffect("BEXPLODE", 1.0);
    --boss.phasesLeft;
    // This drop is optional; the nullptr default skips it.
    if (dropBeforeClear)
        dropBeforeClear();
    ClearFieldToItems(boss);
    // The blast is placed at the boss's position before present is cleared.
    gEffectManager.Spawn(boss.x, boss.y, "BEXPLODE", gImageRegistry.Get("EXPLODE"), kExplosionLayer, 0.0, 0);
    boss.PayConnectBonus();
    boss.present = 0;
    boss.defeated = 1;
}

void EndTimedLastCard(Boss& boss, int32_t cardIndex)
{
    const bool practice = gGameStatus.practice != 0;
    gSoundManager.PlayEffect(practice ? "BFBREAK" : "BBREAK", 1.0);
    // The capture argument is 2 x cardIndex + 1, so card 0 passes 1 and card 3 passes 7.
    boss.PayCapture(2 * cardIndex + 1);
    boss.StoreClearTime();
    --boss.phasesLeft;
    --boss.spellsLeft;
    // Both drops land at (224, 240).
    DropScoreRing(kCentreX, kCentreY);
    DropBossItem(kCentreX, kCentreY, ItemKindExtend, gImageRegistry.Get("EXTENDITEM"));
    ClearFieldToItems(boss);
    gEffectManager.Spawn(0.0, 0.0, "SPELLGET", 0, kResultLayer, 0.0, 0);
    boss.spellActive = 0;
    // Only spell practice ends the fight here. Otherwise the phase resets for the next step.
    if (practice) {
        boss.present = 0;
        boss.defeated = 1;
    } else {
        boss.ResetPhase();
    }
    // The connect bonus is paid last, on both branches.
    boss.PayConnectBonus();
}

void ClearAndShowResultAgain()
{
    ClearFieldToItems(gBoss);
    // Layer 8 is the same value as kResultLayer in EndTimedLastCard.
    gEffectManager.Spawn(0.0, 0.0, "SPELLGET", 0, 8, 0.0, 0);
    gBoss.ResetPhase();
    gBoss.PayConnectBonus();
}
