// Stage 6: area 3, team 2. The hooks of its script, backgrounds, bullets,
// lasers and small enemies.
#pragma once

#include "stages/common/stage_common.h"

void Stage06Script(StageState& stage);
void Stage06DrawBackground(StageState& stage);
void Stage06DrawSpellBackground(Boss& boss);
void Stage06UpdateBullet(Bullet& bullet);
void Stage06UpdateLaser(Laser& laser);
void Stage06UpdateZako(Enemy& enemy);

// A stage-6 shot: full brightness, opaque, cancellable, collidable and gone
// once off screen, "NORMAL"; the image by key, its colour index, the two
// radii and the frames it takes to appear.
BulletSpawn Stage06Shot(const char* imageKey, int32_t colour, double hitRadius, double grazeRadius,
                        double appearFrames);
