// Stage 1's fights against Faylin: the midboss and the boss on both laps,
// and the OVERDRIVE card.
#pragma once

#include "play/stage_hooks.h"

#include <cstdint>

// Stage 1's spell cards by their index k (save cells 2k and 2k + 1).
inline constexpr int32_t kStage01LightsCard = 0;         // LAP 1 boss, phase 3
inline constexpr int32_t kStage01SwarmCard = 1;          // LAP 1 boss, phase 1
inline constexpr int32_t kStage01WiresCard = 2;          // LAP 2 midboss, phase 2
inline constexpr int32_t kStage01LightsCardLapTwo = 3;   // LAP 2 boss, phase 3
inline constexpr int32_t kStage01SwarmCardLapTwo = 4;    // LAP 2 boss, phase 1
inline constexpr int32_t kStage01OverdriveCard = 146;    // LAP 2 boss, phase 99

// The boss hook: the lap's copy, then the fighter by kind, then the phase.
void Stage01UpdateBoss(Boss& boss);

