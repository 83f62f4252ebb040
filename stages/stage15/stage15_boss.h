// Stage 15's fights: the midboss Pemba and the boss Wendaro.
#pragma once

#include "play/stage_hooks.h"

void Stage15UpdateBoss(Boss& boss);
