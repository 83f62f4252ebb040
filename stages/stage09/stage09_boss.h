// Stage 9's fight: the boss Ferat, LAP 1 with its mid-fight dialogue, LAP 2
// and the OVERDRIVE card.
#pragma once

#include "play/stage_hooks.h"

#include <cstdint>

// Stage 9's spell cards by their index k (save cells 2k and 2k + 1).
inline constexpr int32_t kStage09SparkCard = 52;          // LAP 1, phase 8
inline constexpr int32_t kStage09PhoenixCard = 53;        // LAP 1, phase 6
inline constexpr int32_t kStage09FrogCard = 54;           // LAP 1, phase 4
inline constexpr int32_t kStage09WallCard = 55;           // LAP 1, phase 2
inline constexpr int32_t kStage09BellCard = 56;           // LAP 1, phase 1
inline constexpr int32_t kStage09SparkCardLapTwo = 57;    // LAP 2, phase 8
inline constexpr int32_t kStage09PhoenixCardLapTwo = 58;  // LAP 2, phase 6
inline constexpr int32_t kStage09FrogCardLapTwo = 59;     // LAP 2, phase 4
inline constexpr int32_t kStage09WallCardLapTwo = 60;     // LAP 2, phase 2
inline constexpr int32_t kStage09BellCardLapTwo = 61;     // LAP 2, phase 1
inline constexpr int32_t kStage09OverdriveCard = 154;     // LAP 2, phase 99

// The boss hook: the lap's copy of the fight, then the phase.
void Stage09UpdateBoss(Boss& boss);
