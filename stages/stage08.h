// Stage 8: area 4, team 1. The hooks of its script, spell backgrounds,
// bullets and small enemies; its play-field background is stage 7's.
#pragma once

#include "stages/stage_common.h"

// The fighters' names over the gauge: the midboss, the boss, and the boss
// with her partner.
inline constexpr const char* kTorbName = "トルブ";
inline constexpr const char* kKesuName = "ケス";
inline constexpr const char* kKesuTorbName = "ケス＆トルブ";

void Stage08Script(StageState& stage);
void Stage08DrawSpellBackground(Boss& boss);
void Stage08UpdateBullet(Bullet& bullet);
void Stage08UpdateZako(Enemy& enemy);
