// Stage 5: area 3, team 0, the flooded works. The hooks of its script,
// backgrounds, bullets, lasers and small enemies, and what its fights share
// with them.
#pragma once

#include "stages/common/stage_common.h"

void Stage05Script(StageState& stage);
void Stage05DrawBackground(StageState& stage);
void Stage05DrawSpellBackground(Boss& boss);
void Stage05UpdateBullet(Bullet& bullet);
void Stage05UpdateLaser(Laser& laser);
void Stage05UpdateZako(Enemy& enemy);

// The robots' display names (the boss's is in the table of fighter names).
inline constexpr const char* kStage05SearcherName = "Searcher";
inline constexpr const char* kStage05InterceptorName = "Interceptor";

// The two sensor flags the sensor lines of one orientation share
// (StageState::param 3 vertical, 4 horizontal): 0 armed, 1 tripped.
inline constexpr int32_t kStage05VerticalSensorFlag = 3;
inline constexpr int32_t kStage05HorizontalSensorFlag = 4;

// The boss variable that holds the OVERDRIVE card's dive depth, read by the
// bullets that die at a line moving with it.
inline constexpr int32_t kStage05DiveDepthVar = 3;

// What stage 5's shots share: full brightness, opaque, cancellable,
// collidable and gone once off screen, the image by key; every other value
// is the caller's.
BulletSpawn Stage05Shot(const char* imageKey, int32_t colour, double appearFrames, double hitRadius,
                        double grazeRadius);
// The still lines of the sensors and the cross lasers: speed 0, additive,
// uncancellable, thin (half width 2, no radii), not collidable, not
// gathered, a 26 x 256 strip.
LaserSpawn Stage05ThinLine(double x, double y, double angle, const char* imageKey, int32_t colour,
                           std::string_view behaviour, int32_t nodes, int32_t param);
