// Stage 4: area 2, team 1. The hooks of its script, backgrounds, bullets,
// laser and small enemies.
#pragma once

#include "stages/common/stage_common.h"

void Stage04Script(StageState& stage);
void Stage04DrawBackground(StageState& stage);
void Stage04DrawSpellBackground(Boss& boss);
void Stage04UpdateBullet(Bullet& bullet);
void Stage04UpdateLaser(Laser& laser);
void Stage04UpdateZako(Enemy& enemy);

// What stage 4's small shots share: full brightness, ten frames to appear,
// alpha blending and opaque, radii 3.0 and 4.5, no spin, cancellable,
// collidable and gone once off screen; the image by key.
BulletSpawn Stage04Shot(const char* imageKey, int32_t colour);
// The knives of a SPRASH burst: as above with sixty frames to appear,
// radii 3.5 and 5.25 and the sprite spinning at 10.
BulletSpawn Stage04Knife(const char* imageKey, int32_t colour);
