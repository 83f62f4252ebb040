// Stage 14's boss hook: the midboss and the boss fights.
#pragma once

#include "play/stage_hooks.h"

#include <cstdint>

// The boss's spell cards by their index k (save cells 2k and 2k + 1).
inline constexpr int32_t kStage14SearchCard = 100;          // LAP 1, phase 7
inline constexpr int32_t kStage14OrbitCard = 101;           // LAP 1, phase 5
inline constexpr int32_t kStage14SweepCard = 102;           // LAP 1, phase 3
inline constexpr int32_t kStage14AuraCard = 103;            // LAP 1, phase 1
inline constexpr int32_t kStage14SearchCardLapTwo = 106;    // LAP 2, phase 7
inline constexpr int32_t kStage14OrbitCardLapTwo = 107;     // LAP 2, phase 5
inline constexpr int32_t kStage14SweepCardLapTwo = 108;     // LAP 2, phase 3
inline constexpr int32_t kStage14AuraCardLapTwo = 109;      // LAP 2, phase 1
inline constexpr int32_t kStage14OverdriveCard = 159;       // LAP 2, phase 99

void Stage14UpdateBoss(Boss& boss);
