// The stages' rows of the play engine's hook table.
#pragma once

#include "play/stage_hooks.h"

// Row s - 1 of the table gets the seven hooks of stage s.
void FillStageHooks(StageHooks (&table)[kStageCount]);
