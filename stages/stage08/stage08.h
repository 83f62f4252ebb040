// Stage 8: area 4, team 1. The hooks of its script, spell backgrounds,
// bullets and small enemies; its play-field background is stage 7's.
#pragma once

#include "stages/common/stage_common.h"

void Stage08Script(StageState& stage);
void Stage08DrawSpellBackground(Boss& boss);
void Stage08UpdateBullet(Bullet& bullet);
void Stage08UpdateZako(Enemy& enemy);

// A shot at (x, y): its look by image key and colour, the frames it takes
// to appear and its hit and graze radii; every other value plain.
BulletSpawn Stage08Shot(double x, double y, const char* image, int32_t colour, double appear, double hit,
                        double graze);

namespace Stage08 {

// The shots the midboss and the boss's partner share, from (x, y).
// Six scales (a fan of 6 x 45) from rest, speeding up to `limit` while
// curling by up to maxTurn degrees, heading aim + sense x offset; sense -1
// curls them the other way. "SHOT" first.
struct ScaleLook {
    const char* image;
    int32_t colour;
    double limit;
    double maxTurn;
};
void FireScaleFan(double x, double y, double aim, double offset, double sense, const ScaleLook& look);
// Six crosses (fans of 4 x 90) braking to six speeds, the k-th turned
// sense x 15 k degrees from base. "BELL" first.
void FireStarBurst(double x, double y, double base, double sense, const char* image, int32_t colour);

}  // namespace Stage08
