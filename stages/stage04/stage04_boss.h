// Stage 4's fight against Solka (the stage has no midboss): LAP 1, LAP 2
// and the OVERDRIVE card.
#pragma once

#include "play/stage_hooks.h"

#include <cstdint>

// Stage 4's spell cards by their index k (save cells 2k and 2k + 1).
inline constexpr int32_t kStage04MoonCard = 16;           // LAP 1, phase 4
inline constexpr int32_t kStage04LaserCard = 17;          // LAP 1, phase 2
inline constexpr int32_t kStage04OrbitCard = 18;          // LAP 1, phase 1
inline constexpr int32_t kStage04MoonCardLapTwo = 19;     // LAP 2, phase 4
inline constexpr int32_t kStage04LaserCardLapTwo = 20;    // LAP 2, phase 2
inline constexpr int32_t kStage04OrbitCardLapTwo = 21;    // LAP 2, phase 1
inline constexpr int32_t kStage04OverdriveCard = 149;     // LAP 2, phase 99

// The boss hook: the lap's copy, then the phase.
void Stage04UpdateBoss(Boss& boss);
