// How many processors the game may run on: those of its affinity mask (under
// taskset, or in a container, fewer than the machine has), at least 1. The
// worker pools size themselves by it.
#pragma once

#include <cstdint>

int32_t UsableCores();
