// Stage 10's fights: the robot midboss and the boss Dalme, LAP 1, LAP 2 and
// the OVERDRIVE card.
#pragma once

#include "play/stage_hooks.h"

#include <cstdint>

// Stage 10's spell cards by their index k (save cells 2k and 2k + 1).
inline constexpr int32_t kStage10RootCard = 62;          // LAP 1, phase 6
inline constexpr int32_t kStage10RingCard = 63;          // LAP 1, phase 4
inline constexpr int32_t kStage10LatticeCard = 64;       // LAP 1, phase 2
inline constexpr int32_t kStage10SphereCard = 65;        // LAP 1, phase 1
inline constexpr int32_t kStage10RootCardLapTwo = 66;    // LAP 2, phase 6
inline constexpr int32_t kStage10BorderCard = 67;        // LAP 2, phase 4
inline constexpr int32_t kStage10LatticeCardLapTwo = 68;  // LAP 2, phase 2
inline constexpr int32_t kStage10SphereCardLapTwo = 69;   // LAP 2, phase 1
inline constexpr int32_t kStage10OverdriveCard = 155;    // LAP 2, phase 99

// The boss hook: the lap's copy, then the fighter, then the phase.
void Stage10UpdateBoss(Boss& boss);
