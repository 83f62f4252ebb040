// The stages' own effect kinds, added group by group in stage order.
#include "stages/stage_effect_kinds.h"

#include "stages/stage_effect_groups.h"

// Fills the engine's effect-kind table with the stages' own kinds by calling the stage groups one
// after another, stage 5 first and stage 16 last. The table learns the kinds in the order of these
// calls, and this function keeps no state of its own.
void RegisterStageEffectKinds(EffectKindTable& table)
{
    RegisterStage05Effects(table);
    RegisterStage07Effects(table);
    RegisterStage08Effects(table);
    RegisterStage09Effects(table);
    RegisterStage10Effects(table);
    RegisterStage11Effects(table);
    RegisterStage14Effects(table);
    RegisterStage14HeadEffects(table);
    RegisterStage15MineEffects(table);
    RegisterStage15BossEffects(table);
    RegisterStage15HoleEffects(table);
    RegisterStage16BombEffects(table);
    RegisterStage16WallEffects(table);
    RegisterStage16WingEffects(table);
    RegisterStage16ExplosionEffects(table);
    RegisterStage16TargetEffects(table);
}
