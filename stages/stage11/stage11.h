// Stage 11: area 6, team 0, against Solka and then Nolve. The hooks of its
// script, backgrounds, bullets, laser and small enemies.
#pragma once

#include "stages/common/stage_common.h"

#include <cstdint>

void Stage11Script(StageState& stage);
void Stage11DrawBackground(StageState& stage);
void Stage11DrawSpellBackground(Boss& boss);
void Stage11UpdateBullet(Bullet& bullet);
void Stage11UpdateLaser(Laser& laser);
void Stage11UpdateZako(Enemy& enemy);

namespace Stage11 {

// What stage 11's shots share: full brightness, opaque, collidable, gone
// once off screen; the image by key, its colour, the appearance frames and
// the two radii.
BulletSpawn Shot(const char* imageKey, int32_t colour, double appearFrames, double hitRadius, double grazeRadius);

}  // namespace Stage11
