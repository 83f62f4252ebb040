// Drops that several stages leave in the same figure.
#pragma once

#include <cstdint>

// count Score items 30 pixels round the point 15 pixels above (x, y), the
// first at `start` degrees, each `step` degrees further.
void DropScoreRingAbove(int32_t x, int32_t y, int32_t count, double start, double step);

// count Score items over the square of `span` from (left, top), each
// item's y offset drawn before its x.
void DropScoreSquare(int32_t count, int32_t left, int32_t top, int32_t span);

// Two Connect items, 64 pixels to the left of (x, y) and then to the right.
void DropConnectPair(int32_t x, int32_t y);
