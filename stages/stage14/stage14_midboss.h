// Ostria, the midboss of stage 14: an opening fan, her virus card, crossing
// fans, her skull card (leaving an extra life and a bomb) and her exit.
#pragma once

#include "play/stage_hooks.h"

#include <cstdint>

// Her spell cards by their index k (save cells 2k and 2k + 1).
inline constexpr int32_t kStage14VirusCard = 98;         // LAP 1, phase 4
inline constexpr int32_t kStage14SkullCard = 99;         // LAP 1, phase 2
inline constexpr int32_t kStage14VirusCardLapTwo = 104;  // LAP 2, phase 4
inline constexpr int32_t kStage14SkullCardLapTwo = 105;  // LAP 2, phase 2

namespace Stage14Fight {

// One frame of her fight, by the phases left.
void MidbossFight(Boss& boss);

}  // namespace Stage14Fight
