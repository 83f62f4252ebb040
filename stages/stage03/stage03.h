// Stage 3: area 2, team 0. The hooks of its script, backgrounds, bullets,
// lasers and small enemies.
#pragma once

#include "stages/common/stage_common.h"

void Stage03Script(StageState& stage);
void Stage03DrawBackground(StageState& stage);
void Stage03DrawSpellBackground(Boss& boss);
void Stage03UpdateBullet(Bullet& bullet);
void Stage03UpdateLaser(Laser& laser);
void Stage03UpdateZako(Enemy& enemy);

// What stage 3's shots share: full brightness, alpha blending and opaque,
// radii 3.0 and 4.5, no spin, cancellable, collidable and gone once off
// screen, five frames to appear; the image by key.
BulletSpawn Stage03Shot(const char* imageKey, int32_t colour);
