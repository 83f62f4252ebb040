// Steps the stages' behaviour hooks share: the plain shot most kinds start
// from. (The small enemies' own steps are in stage_zako_steps.h.)
#pragma once

#include "play/stage_hooks.h"

#include <cstdint>

// A plain shot: "NORMAL", full brightness, opaque, cancellable, collidable
// and gone once off screen; the image by key, its colour index, the two
// radii and the frames it takes to appear.
BulletSpawn PlainShot(const char* imageKey, int32_t colour, double hitRadius, double grazeRadius,
                      double appearFrames);
