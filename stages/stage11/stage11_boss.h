// Stage 11's fights: Solka (the midboss: an attack and two cards) and Nolve
// (the boss: four attacks among the saw tracks and four cards), LAP 1,
// LAP 2 and the OVERDRIVE card.
#pragma once

#include "play/boss.h"

#include <cstdint>

// Stage 11's spell cards by their index k (save cells 2k and 2k + 1).
inline constexpr int32_t kStage11MidbossFirstCard = 70;        // LAP 1, midboss phase 2
inline constexpr int32_t kStage11MidbossLastCard = 71;         // LAP 1, midboss phase 1
inline constexpr int32_t kStage11BandCard = 72;                // LAP 1, phase 7
inline constexpr int32_t kStage11SawCard = 73;                 // LAP 1, phase 5
inline constexpr int32_t kStage11PressCard = 74;               // LAP 1, phase 3
inline constexpr int32_t kStage11SwellCard = 75;               // LAP 1, phase 1
inline constexpr int32_t kStage11LapTwoOffset = 6;             // the LAP 2 card is k + 6
inline constexpr int32_t kStage11OverdriveCard = 156;          // LAP 2, phase 99

// The boss hook: the fighter by kind, the lap's copy, then the phase.
void Stage11UpdateBoss(Boss& boss);
