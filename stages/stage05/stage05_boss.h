// Stage 5's fights: the two robot midbosses and the boss Pemba on LAP 1
// and LAP 2, with the OVERDRIVE card.
#pragma once

#include "play/stage_hooks.h"

#include <cstdint>

// Stage 5's spell cards by their index k (save cells 2k and 2k + 1).
inline constexpr int32_t kStage05FirstFloodCard = 22;          // LAP 1, phase 4
inline constexpr int32_t kStage05SecondFloodCard = 23;         // LAP 1, phase 2
inline constexpr int32_t kStage05LastFloodCard = 24;           // LAP 1, phase 1
inline constexpr int32_t kStage05FirstFloodCardLapTwo = 25;    // LAP 2, phase 4
inline constexpr int32_t kStage05SecondFloodCardLapTwo = 26;   // LAP 2, phase 2
inline constexpr int32_t kStage05LastFloodCardLapTwo = 27;     // LAP 2, phase 1
inline constexpr int32_t kStage05OverdriveCard = 150;          // LAP 2, phase 99

// The boss hook: the lap's copy, the fighter by its kind, then the phase.
void Stage05UpdateBoss(Boss& boss);
