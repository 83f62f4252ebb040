// Stage 8's fights: the midboss Torb, and the boss Kesu on LAP 1 and LAP 2
// with her partner's card and the OVERDRIVE card.
#pragma once

#include "play/stage_hooks.h"

// The boss hook: the lap's copy, then the fighter, then the phase.
void Stage08UpdateBoss(Boss& boss);
