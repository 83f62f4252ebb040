// Stage 11's fights: Solka (the midboss) and Nolve (the boss).
#pragma once

#include "play/boss.h"

void Stage11UpdateBoss(Boss& boss);
