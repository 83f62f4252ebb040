// The counts SAVEDATA\System.svd keeps for the title's result screen: the
// plays started and the frames played, over every play ever made.
#pragma once

#include <cstdint>

inline constexpr int32_t kPlayCountCell = 0;
inline constexpr int32_t kPlayFramesCell = 1;

// One more play started, as the lap select and spell practice count theirs;
// the count wraps at its limit as it always did.
void CountPlay();
