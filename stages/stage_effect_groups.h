// The groups of the stages' own effect kinds, each adding its kinds to a
// table. Only the stages name them (stages/stage_effect_kinds.cpp): the
// engine's table learns them at start-up.
#pragma once

#include "play/effect_kinds.h"

void RegisterStage05Effects(EffectKindTable& table);
void RegisterStage05WaterEffects(EffectKindTable& table);
void RegisterStage07Effects(EffectKindTable& table);
void RegisterStage08Effects(EffectKindTable& table);
void RegisterStage09Effects(EffectKindTable& table);
void RegisterStage10Effects(EffectKindTable& table);
void RegisterStage11Effects(EffectKindTable& table);
void RegisterStage14Effects(EffectKindTable& table);
void RegisterStage14ObstacleEffects(EffectKindTable& table);
void RegisterStage14HeadEffects(EffectKindTable& table);
void RegisterStage15MineEffects(EffectKindTable& table);
void RegisterStage15BossEffects(EffectKindTable& table);
void RegisterStage15HoleEffects(EffectKindTable& table);
void RegisterStage15AtariEffects(EffectKindTable& table);
void RegisterStage16BombEffects(EffectKindTable& table);
void RegisterStage16WallEffects(EffectKindTable& table);
void RegisterStage16WingEffects(EffectKindTable& table);
void RegisterStage16ExplosionEffects(EffectKindTable& table);
void RegisterStage16TargetEffects(EffectKindTable& table);
