// Stage 16: the final area, team 1. The hooks of its script and spell
// background.
#pragma once

#include "stages/stage_common.h"

void Stage16Script(StageState& stage);
void Stage16DrawSpellBackground(Boss& boss);
