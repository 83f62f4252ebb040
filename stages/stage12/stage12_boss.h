// Stage 12's boss hook: the robot midboss and the boss on both laps.
#pragma once

#include "play/stage_hooks.h"

void Stage12UpdateBoss(Boss& boss);
