// Stage 7's fights: the midboss and the boss pair.
#pragma once

#include "play/stage_hooks.h"

// The boss hook.
void Stage07UpdateBoss(Boss& boss);
