// Stage 10's fights: the robot midboss and the boss Dalme.
#pragma once

#include "play/stage_hooks.h"

void Stage10UpdateBoss(Boss& boss);
