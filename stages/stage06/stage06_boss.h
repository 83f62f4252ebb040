// Stage 6's fights: the midboss Solka and the boss Lusavi, LAP 1, LAP 2 and
// the OVERDRIVE card.
#pragma once

#include "play/stage_hooks.h"

#include <cstdint>

// Stage 6's spell cards by their index k (save cells 2k and 2k + 1).
inline constexpr int32_t kStage06CageCard = 28;            // midboss, LAP 1
inline constexpr int32_t kStage06BallCard = 29;            // LAP 1, phase 5
inline constexpr int32_t kStage06SpiralCard = 30;          // LAP 1, phase 3
inline constexpr int32_t kStage06WallCard = 31;            // LAP 1, phase 1
inline constexpr int32_t kStage06CageCardLapTwo = 32;      // midboss, LAP 2
inline constexpr int32_t kStage06BallCardLapTwo = 33;      // LAP 2, phase 5
inline constexpr int32_t kStage06SpiralCardLapTwo = 34;    // LAP 2, phase 3
inline constexpr int32_t kStage06WallCardLapTwo = 35;      // LAP 2, phase 1
inline constexpr int32_t kStage06OverdriveCard = 151;      // LAP 2, phase 99

// The boss hook: the lap's copy, then the fighter, then the phase.
void Stage06UpdateBoss(Boss& boss);
