// Stage 16's fight: the boss Narvosk, fifteen phases on both laps and the
// OVERDRIVE card.
#pragma once

#include "play/stage_hooks.h"

#include <cstdint>

// Stage 16's spell cards by their index k (save cells 2k and 2k + 1).
inline constexpr int32_t kStage16WallCard = 128;         // LAP 1, phase 14
inline constexpr int32_t kStage16WaterfallCard = 129;    // LAP 1, phase 12
inline constexpr int32_t kStage16WindCard = 130;         // LAP 1, phase 10
inline constexpr int32_t kStage16BlackoutCard = 131;     // LAP 1, phase 8
inline constexpr int32_t kStage16WingCard = 132;         // LAP 1, phase 6
inline constexpr int32_t kStage16ExplosionCard = 133;    // LAP 1, phase 4
inline constexpr int32_t kStage16CorridorCard = 134;     // LAP 1, phase 3
inline constexpr int32_t kStage16CannonCard = 135;       // LAP 1, phase 2
inline constexpr int32_t kStage16LastCard = 136;         // LAP 1, phase 1
inline constexpr int32_t kStage16LapTwoCards = 9;        // LAP 2's k: LAP 1's + 9
inline constexpr int32_t kStage16OverdriveCard = 161;    // LAP 2, phase 99

// The boss hook: the fighter, then the phase.
void Stage16UpdateBoss(Boss& boss);
