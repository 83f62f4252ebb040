// The phases of stage 16's boss, shared by both laps: each reads the lap
// itself where the laps differ. Used by the boss hook only.
#pragma once

#include "play/stage_hooks.h"

namespace Stage16Fight {

// Phases 15 to 11: the opening bombs (15), the walls that eat shots (14),
// the reversing fans (13), the waterfall between rising blocks (12) and the
// spiral of small bombs (11).
void OpeningBombs(Boss& boss);
void WallCard(Boss& boss);
void ReversingFans(Boss& boss);
void WaterfallCard(Boss& boss);
void BombSpiral(Boss& boss);

// Phases 10 to 6: the wind (10), the turning fans (9), the blackout and the
// swords (8), the bomb rings (7) and the wings and lasers (6).
void WindCard(Boss& boss);
void TurningFans(Boss& boss);
void BlackoutCard(Boss& boss);
void BombRings(Boss& boss);
void WingCard(Boss& boss);

}  // namespace Stage16Fight
