// Stage 12's boss hook.
#pragma once

#include "play/stage_hooks.h"

void Stage12UpdateBoss(Boss& boss);
