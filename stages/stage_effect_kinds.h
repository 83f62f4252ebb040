// The stages' own effect kinds (walls, saws, water, search heads, ...): the
// play engine knows only its own, and the spine adds these at start-up.
#pragma once

#include "play/effect_kinds.h"

// Adds the effect kinds of every stage to the table, stage by stage.
void RegisterStageEffectKinds(EffectKindTable& table);
