// The groups of the engine's own effect kinds, each adding its kinds to the
// table. The stages' own kinds are theirs (stages/stage_effect_groups.h).
#pragma once

#include "play/effect_kinds.h"

void RegisterSparkEffects(EffectKindTable& table);
void RegisterBreakEffects(EffectKindTable& table);
void RegisterAuraEffects(EffectKindTable& table);
void RegisterGuardEffects(EffectKindTable& table);
void RegisterFadeEffects(EffectKindTable& table);
void RegisterCaptionEffects(EffectKindTable& table);
void RegisterMusicEffects(EffectKindTable& table);
void RegisterStaffRollEffects(EffectKindTable& table);
void RegisterSpellCardEffects(EffectKindTable& table);
void RegisterSpellResultEffects(EffectKindTable& table);
void RegisterCutInEffects(EffectKindTable& table);
void RegisterDialogueEffects(EffectKindTable& table);
void RegisterFieldCopyEffects(EffectKindTable& table);
void RegisterShaderEffects(EffectKindTable& table);
void RegisterLightEffects(EffectKindTable& table);
void RegisterAnchorEffects(EffectKindTable& table);
void RegisterSisterEffects(EffectKindTable& table);
