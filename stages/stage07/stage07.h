// Stage 7: area 4, team 0, against the other team's pilots. The hooks of
// its script, backgrounds, bullets, laser and small enemies.
#pragma once

#include "stages/common/stage_common.h"

#include <cstdint>

void Stage07Script(StageState& stage);
// Stage 8 draws its field with this hook too.
void Stage07DrawBackground(StageState& stage);
void Stage07DrawSpellBackground(Boss& boss);
void Stage07UpdateBullet(Bullet& bullet);
void Stage07UpdateLaser(Laser& laser);
void Stage07UpdateZako(Enemy& enemy);

// What stage 7's shots share: full brightness, opaque, collidable, gone
// once off screen; the image by key, its colour, the appearance frames and
// the two radii.
BulletSpawn Stage07Shot(const char* imageKey, int32_t colour, double appearFrames, double hitRadius,
                        double grazeRadius);
