// Stage 8's fights: the midboss Torb, and the boss Kesu on LAP 1 and LAP 2
// with the OVERDRIVE card she fights with her partner.
#pragma once

#include "play/stage_hooks.h"

#include <cstdint>

// Stage 8's spell cards by their index k (save cells 2k and 2k + 1).
inline constexpr int32_t kStage08MidbossCard = 44;         // LAP 1, Torb's phase 1
inline constexpr int32_t kStage08SweepCard = 45;           // LAP 1, phase 5
inline constexpr int32_t kStage08CharmCard = 46;           // LAP 1, phase 3
inline constexpr int32_t kStage08StoneCard = 47;           // LAP 1, phase 1 (survival)
inline constexpr int32_t kStage08MidbossCardLapTwo = 48;   // LAP 2, Torb's phase 1
inline constexpr int32_t kStage08SweepCardLapTwo = 49;     // LAP 2, phase 5
inline constexpr int32_t kStage08CharmCardLapTwo = 50;     // LAP 2, phase 3
inline constexpr int32_t kStage08StoneCardLapTwo = 51;     // LAP 2, phase 1 (survival)
inline constexpr int32_t kStage08OverdriveCard = 153;      // LAP 2, phase 99

// The boss hook: the lap's copy, then the fighter, then the phase.
void Stage08UpdateBoss(Boss& boss);
