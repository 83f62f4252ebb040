// Process start-up and teardown around the main loop.
#pragma once

#include <cstdint>

// The whole life of the process: single instance, the screen-mode question,
// Config.cfg, the private fonts, the kit, the main loop, teardown. Returns
// the exit code: 0, or -1 when the kit or its draw target cannot be started.
int32_t WinMain();
