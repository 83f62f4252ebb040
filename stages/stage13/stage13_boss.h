// Stage 13's fights: the midboss and the boss Quelm, LAP 1, LAP 2 and the
// OVERDRIVE card.
#pragma once

#include "play/stage_hooks.h"

#include <cstdint>

// Stage 13's spell cards by their index k (save cells 2k and 2k + 1).
inline constexpr int32_t kStage13MirrorCard = 90;        // LAP 1, phase 7
inline constexpr int32_t kStage13FocusCard = 91;         // LAP 1, phase 5
inline constexpr int32_t kStage13SwapCard = 92;          // LAP 1, phase 3
inline constexpr int32_t kStage13TurnCard = 93;          // LAP 1, phase 1
inline constexpr int32_t kStage13MirrorCardLapTwo = 94;  // LAP 2, phase 7
inline constexpr int32_t kStage13FocusCardLapTwo = 95;   // LAP 2, phase 5
inline constexpr int32_t kStage13SwapCardLapTwo = 96;    // LAP 2, phase 3
inline constexpr int32_t kStage13TurnCardLapTwo = 97;    // LAP 2, phase 1
inline constexpr int32_t kStage13OverdriveCard = 158;    // LAP 2, phase 99

// The boss hook: the fighter, then the phase.
void Stage13UpdateBoss(Boss& boss);
