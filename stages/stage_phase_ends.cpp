// Ends of plain phases that some fights vary.
#include "stages/stage_phase_ends.h"

#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect.h"
#include "services/sound_manager.h"

// Zero counts as run out for both the hit points and the time.
bool PhaseOverWithoutFraction(const Boss& boss)
{
    return boss.hp <= 0 || boss.time <= 0;
}

void EndPlainPhaseDroppingAfterClear(void (*drop)())
{
    gSoundManager.PlayEffect("BBREAK", 1.0);
    --gBoss.phasesLeft;
    // The flag is raised only around ClearAll, so drop runs with it back at 0.
    gBoss.cancelToItems = 1;
    gBulletManager.ClearAll();
    gBoss.cancelToItems = 0;
    drop();
    gBoss.ResetPhase();
    gBoss.PayConnectBonus();
}

void ClearAndShowResultAgain()
{
    // Unlike EndPlainPhaseDroppingAfterClear, no sound plays and phasesLeft is not decremented.
    gBoss.cancelToItems = 1;
    gBulletManager.ClearAll();
    gBoss.cancelToItems = 0;
    gEffectManager.Spawn(0.0, 0.0, "SPELLGET", 0, 8, 0.0, 0);
    gBoss.ResetPhase();
    gBoss.PayConnectBonus();
}
