// Stage 1: area 1, team 0. The hooks of its script, backgrounds, bullets,
// lasers and small enemies.
#pragma once

#include "stages/common/stage_common.h"

void Stage01Script(StageState& stage);
void Stage01DrawBackground(StageState& stage);
void Stage01DrawSpellBackground(Boss& boss);
void Stage01UpdateBullet(Bullet& bullet);
void Stage01UpdateLaser(Laser& laser);
void Stage01UpdateZako(Enemy& enemy);

// What stage 1's shots share: full brightness, five frames to appear, alpha
// blending and opaque, the sprite spinning at 150, radii 3.5 and 5.25,
// cancellable, collidable and gone once off screen; the image by key.
BulletSpawn Stage01Shot(const char* imageKey, int32_t colour);
BulletSpawn Stage01ShotOfImage(int32_t image, int32_t colour);
// The small grains of the boss's shots: as above with radii 3.0 and 4.5 and
// no spin.
BulletSpawn Stage01Grain(const char* imageKey, int32_t colour);
