// The shot-eating orbs that robots let loose: what the hunting and the
// patrolling kinds share.
#pragma once

#include "play/effect.h"

#include <cstdint>

// The orb's cell scratch[3] of its 128 x 128 sheet, added, at the size
// scratch[0] gives.
void DrawOrb(const Effect& e);
// Every shot but the bomb's light within 60 pixels is swallowed; of every
// `cycle` swallowed (counted in scratch[4]) the first `withItem` leave a
// score item.
void SwallowShots(Effect& e, int32_t withItem, int32_t cycle);
// The same within another reach (squared distance below reachSquared).
void SwallowShots(Effect& e, double reachSquared, int32_t withItem, int32_t cycle);
// The frame counts; every fourth frame the next of the four cells.
void AdvanceOrbFrame(Effect& e);
