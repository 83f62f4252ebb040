// Stage 13: area 7, team 0. The hooks of its script, backgrounds, bullets
// and small enemies (it has no laser behaviour).
#pragma once

#include "stages/common/stage_common.h"

#include <cstdint>

void Stage13Script(StageState& stage);
void Stage13DrawBackground(StageState& stage);
void Stage13DrawSpellBackground(Boss& boss);
void Stage13UpdateBullet(Bullet& bullet);
void Stage13UpdateZako(Enemy& enemy);

// The background's sway counter: it lives as long as the process and starts
// again only when the background is loaded.
extern int32_t gStage13SwayFrame;

// A stage-13 shot: full brightness, opaque, cancellable, collidable and gone
// once off screen, "NORMAL"; the image by key, its colour index, the two
// radii and the frames it takes to appear.
BulletSpawn Stage13Shot(const char* imageKey, int32_t colour, double hitRadius, double grazeRadius,
                        double appearFrames);
