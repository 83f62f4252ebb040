// Stage 2's fights against Qesta: the midboss and the boss on both laps,
// and the OVERDRIVE card.
#pragma once

#include "play/stage_hooks.h"

#include <cstdint>

// Stage 2's spell cards by their index k (save cells 2k and 2k + 1).
inline constexpr int32_t kStage02WaterCard = 5;          // LAP 1 boss, phase 3
inline constexpr int32_t kStage02WhirlpoolCard = 6;      // LAP 1 boss, phase 1
inline constexpr int32_t kStage02WaterCardLapTwo = 7;    // LAP 2 boss, phase 4
inline constexpr int32_t kStage02WhirlpoolCardLapTwo = 8;  // LAP 2 boss, phase 2
inline constexpr int32_t kStage02AnchorCard = 9;         // LAP 2 boss, phase 1
inline constexpr int32_t kStage02OverdriveCard = 147;    // LAP 2 boss, phase 99

// The boss hook: the lap's copy, then the fighter by kind, then the phase.
void Stage02UpdateBoss(Boss& boss);
