// Steps the small-enemy patterns of several stages share: the first
// frame's setup and the move from the entry into the main state.
#pragma once

#include "play/enemy.h"

#include <cstdint>

// The state of a pattern's main behaviour, after its entry (state 0).
inline constexpr int32_t kZakoMainState = 3;

// On the enemy's first frame only: its hit points (hp and maxHp) and its
// two radii.
void SetUpZako(Enemy& enemy, int32_t hp, double playerRadius, double shotRadius);
// The entry is over: the mover stopped, the main state from frame 0; with
// faceForward the sprite also turns to face forward (some stages leave the
// facing the move gave it).
void EnterZakoMainState(Enemy& enemy, bool faceForward);
// One frame of an entry move along `degrees` that lasts `frames` frames
// (the mover called on frames + 1), then the main state. True in the frame
// the main state begins.
bool RunZakoEntry(Enemy& enemy, double speed, double degrees, int32_t frames);
// As above; with faceForward false the sprite keeps the facing the move
// gave it.
bool RunZakoEntry(Enemy& enemy, double speed, double degrees, int32_t frames, bool faceForward);
// Two pixels a frame to the right (toRight) or to the left, facing that
// way when `face`; gone once x is past rightEdge or below leftEdge.
void CrossSideways(Enemy& enemy, bool toRight, bool face, int32_t leftEdge, int32_t rightEdge);
