// Stage 7's fights: the midboss Tamsu, and the pair Tovin and Dorwen, whose
// Boss record takes the sprite of whichever of the two a phase fights while
// the other runs as a small enemy (the partner). LAP 1, LAP 2 and the
// OVERDRIVE card.
#pragma once

#include "play/stage_hooks.h"

#include <cstdint>

// Stage 7's spell cards by their index k (save cells 2k and 2k + 1).
inline constexpr int32_t kStage07MidbossCard = 36;          // LAP 1, midboss phase 1
inline constexpr int32_t kStage07AuraCard = 37;             // LAP 1, phase 5
inline constexpr int32_t kStage07MirrorCard = 38;           // LAP 1, phase 3
inline constexpr int32_t kStage07LaserCard = 39;            // LAP 1, phase 1
inline constexpr int32_t kStage07MidbossCardLapTwo = 40;    // LAP 2, midboss phase 1
inline constexpr int32_t kStage07AuraCardLapTwo = 41;       // LAP 2, phase 5
inline constexpr int32_t kStage07MirrorCardLapTwo = 42;     // LAP 2, phase 3
inline constexpr int32_t kStage07LaserCardLapTwo = 43;      // LAP 2, phase 1
inline constexpr int32_t kStage07OverdriveCard = 152;       // LAP 2, phase 99

// The boss hook: the fighter by kind, the lap's copy, then the phase.
void Stage07UpdateBoss(Boss& boss);
