// Stage 10: area 5, team 1. The hooks of its script, backgrounds, bullets,
// lasers and small enemies.
#pragma once

#include "stages/common/stage_common.h"

#include <cstdint>

void Stage10Script(StageState& stage);
void Stage10DrawBackground(StageState& stage);
void Stage10DrawSpellBackground(Boss& boss);
void Stage10UpdateBullet(Bullet& bullet);
void Stage10UpdateLaser(Laser& laser);
void Stage10UpdateZako(Enemy& enemy);

// The frame count of the still background's bobbing: reset when the picture
// is loaded, it runs for the whole process and stands while the game is
// paused or over.
extern int32_t gStage10BobFrame;

namespace Stage10 {

// The robot midboss's name over the gauge.
inline constexpr const char* kMidbossName = "Searcher";

// A stage-10 shot: full brightness, opaque, cancellable, collidable and gone
// once off screen, "NORMAL"; the image by key, its colour index, the two
// radii and the frames it takes to appear.
BulletSpawn Shot(const char* imageKey, int32_t colour, double hitRadius, double grazeRadius, double appearFrames);

}  // namespace Stage10
