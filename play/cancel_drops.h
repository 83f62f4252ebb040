// What a cancelled or cleared bullet or laser node leaves behind.
#pragma once

#include <cstdint>

// The "BULLETEFFECT" spark of the given colour at the whole-pixel position.
void LeaveCancelSpark(double x, double y, int32_t colour);
// A small score item rising from the whole-pixel position.
void LeaveShotScoreItem(double x, double y);
