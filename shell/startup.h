// Process start-up and teardown around the main loop.
#pragma once

#include <cstdint>

// 1 when line 3 of Config.cfg holds exactly the integer 1: the boss's ripple
// is drawn. Set once at start-up.
extern uint8_t gRippleEnabled;

// The whole life of the process: single instance, the screen-mode question,
// Config.cfg, the private fonts, the kit, the main loop, teardown. Returns
// the exit code: 0, or -1 when the kit or its draw target cannot be started.
int32_t WinMain();

// The screen-mode question and Config.cfg, handed to the kit as settings.
// false when the process is to end (Cancel, or no Config.cfg).
bool ReadStartupConfig();
