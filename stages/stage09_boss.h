// Stage 9's fight: the boss Ferat, LAP 1 with its mid-fight dialogue, LAP 2
// and the OVERDRIVE card.
#pragma once

#include "play/stage_hooks.h"

// The boss hook.
void Stage09UpdateBoss(Boss& boss);
