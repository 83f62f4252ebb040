// Stage 12: area 6, team 1. The hooks of its script, backgrounds, bullets,
// lasers and small enemies. The boss's speed cap and drum beat reach the
// bullets through Boss::vars[3].
#pragma once

#include "stages/common/stage_common.h"

void Stage12Script(StageState& stage);
void Stage12DrawBackground(StageState& stage);
void Stage12DrawSpellBackground(Boss& boss);
void Stage12UpdateBullet(Bullet& bullet);
void Stage12UpdateLaser(Laser& laser);
void Stage12UpdateZako(Enemy& enemy);

namespace Stage12 {

// The robot midboss goes by this name everywhere.
inline constexpr const char* kMidbossName = "Dozozidovar";

// The slot of Boss::vars the fights steer the stage's bullets with: the
// speed cap of "BEAT", and the drums' beat (they circle while it is 1.0).
inline constexpr int32_t kBeatVar = 3;

}  // namespace Stage12
