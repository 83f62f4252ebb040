// Steps the stages' behaviour hooks share: the plain shot most kinds start
// from, and the small enemies' move into their main state.
#pragma once

#include "play/stage_hooks.h"

#include <cstdint>

// A plain shot: "NORMAL", full brightness, opaque, cancellable, collidable
// and gone once off screen; the image by key, its colour index, the two
// radii and the frames it takes to appear.
BulletSpawn PlainShot(const char* imageKey, int32_t colour, double hitRadius, double grazeRadius,
                      double appearFrames);

// The small enemies' main state (3) begins: the move ends and the state's
// timer starts from 0.
void EnterZakoMainState(Enemy& enemy);
