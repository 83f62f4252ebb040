// Stage 3's fight against the sisters Holvina and Ternia: one boss that
// changes sprite and name as the sisters take turns, on both laps, and the
// OVERDRIVE card.
#pragma once

#include "play/stage_hooks.h"

#include <cstdint>

// Stage 3's spell cards by their index k (save cells 2k and 2k + 1).
inline constexpr int32_t kStage03ColumnsCard = 10;        // LAP 1, phase 4 (Holvina)
inline constexpr int32_t kStage03BellsCard = 11;          // LAP 1, phase 2 (Ternia)
inline constexpr int32_t kStage03SightsCard = 12;         // LAP 1, phase 1 (both)
inline constexpr int32_t kStage03ColumnsCardLapTwo = 13;  // LAP 2, phase 4
inline constexpr int32_t kStage03BellsCardLapTwo = 14;    // LAP 2, phase 2
inline constexpr int32_t kStage03SightsCardLapTwo = 15;   // LAP 2, phase 1
inline constexpr int32_t kStage03OverdriveCard = 148;     // LAP 2, phase 99

// The boss hook: the lap's copy, then the phase.
void Stage03UpdateBoss(Boss& boss);
