// Stage 14's boss hook: the midboss and the boss fights.
#pragma once

#include "play/stage_hooks.h"

void Stage14UpdateBoss(Boss& boss);
