// The groups of effect kinds, each adding its kinds to the table.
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
void RegisterStage05Effects(EffectKindTable& table);
void RegisterStage05WaterEffects(EffectKindTable& table);
void RegisterStage07Effects(EffectKindTable& table);
void RegisterStage08Effects(EffectKindTable& table);
void RegisterStage09Effects(EffectKindTable& table);
void RegisterStage10Effects(EffectKindTable& table);
void RegisterStage11Effects(EffectKindTable& table);
void RegisterStage14Effects(EffectKindTable& table);
void RegisterStage14ObstacleEffects(EffectKindTable& table);
void RegisterStage15HoleEffects(EffectKindTable& table);
void RegisterStage15AtariEffects(EffectKindTable& table);
void RegisterStage16BombEffects(EffectKindTable& table);
void RegisterStage16WallEffects(EffectKindTable& table);
void RegisterStage16WingEffects(EffectKindTable& table);
void RegisterStage15MineEffects(EffectKindTable& table);
void RegisterStage16ExplosionEffects(EffectKindTable& table);
void RegisterStage16TargetEffects(EffectKindTable& table);
void RegisterStage15BossEffects(EffectKindTable& table);
