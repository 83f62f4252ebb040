// Drops that several stages leave in the same figure.
#pragma once

#include <cstdint>

// count Score items 30 pixels round the point 15 pixels above (x, y), the
// first at `start` degrees, each `step` degrees further.
void DropScoreRingAbove(int32_t x, int32_t y, int32_t count, double start, double step);

// Two Connect items, 64 pixels to the left of (x, y) and then to the right.
void DropConnectPair(int32_t x, int32_t y);
