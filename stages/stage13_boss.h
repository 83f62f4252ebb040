// Stage 13's fights: the midboss and the boss Quelm.
#pragma once

#include "play/stage_hooks.h"

// The boss hook.
void Stage13UpdateBoss(Boss& boss);
