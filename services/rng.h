// The game's one random-number generator: a 32-bit Mersenne Twister with the
// original (1998) seeding, scaled to a range by multiply-and-shift.
//
// Replays store only the seed and the input, so the sequence is fixed to the
// bit and every caller draws in a fixed order.
#pragma once

#include <cstdint>

// Seeds the generator; the seed's 32 bits are taken as unsigned.
void RngSeed(int32_t seed);
// A uniform integer 0..n (n >= 0): the high 32 bits of the next output times
// n + 1. n = 0 and n = -1 give 0; each call consumes one output.
int32_t RngNextInt(int32_t n);
// The outputs drawn since the last seeding: tests and the play checker
// compare it to see that two runs drew alike.
uint64_t RngDrawCount();

// Keeps the generator's whole state aside and puts it back: what is drawn in
// between does not count.
void RngSaveState();
void RngRestoreState();
