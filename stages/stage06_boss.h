// Stage 6's fights: the midboss Solka and the boss Lusavi, LAP 1, LAP 2 and
// the OVERDRIVE card.
#pragma once

#include "play/stage_hooks.h"

// The boss hook: the lap's copy, then the fighter, then the phase.
void Stage06UpdateBoss(Boss& boss);
