// Stage 15's midboss Pemba: a lattice of surging bullets, the drifting
// mines, rings closing in from the field's edge, the card that clouds the
// screen, and the standing mines with their target marks.
#pragma once

#include "play/stage_hooks.h"

#include <cstdint>

// The midboss's spell cards by their index k (save cells 2k and 2k + 1).
inline constexpr int32_t kStage15MineCard = 110;            // LAP 1, phase 4
inline constexpr int32_t kStage15CloudCard = 111;           // LAP 1, phase 2
inline constexpr int32_t kStage15TargetCard = 112;          // LAP 1, phase 1
inline constexpr int32_t kStage15MineCardLapTwo = 119;      // LAP 2, phase 4
inline constexpr int32_t kStage15CloudCardLapTwo = 120;     // LAP 2, phase 2
inline constexpr int32_t kStage15TargetCardLapTwo = 121;    // LAP 2, phase 1

namespace Stage15Fight {

// The "MIDDLE" fighter of the boss hook: the phase by the phases left.
void RunMidboss(Boss& boss);

}  // namespace Stage15Fight
