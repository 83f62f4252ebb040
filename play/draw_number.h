// Right-aligned numbers drawn one digit at a time: the units digit starts at
// x, each further digit digitWidth + spacing pixels to its left. Used by the
// side panel, the connect display and the effects.
#pragma once

#include <cstdint>

void DrawNumber64(int32_t x, int32_t y, uint32_t colour, int32_t font, int32_t digitWidth,
                  uint64_t value, int32_t spacing);
// The digits of a signed value come by truncating division, so a negative
// value draws negative digits; callers pass values of 0 or more.
void DrawNumber(int32_t x, int32_t y, uint32_t colour, int32_t font, int32_t digitWidth,
                int32_t value, int32_t spacing);
