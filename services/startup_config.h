// The screen-mode question and Config.cfg, read once at start-up.
#pragma once

#include <cstdint>

// 1 when line 3 of Config.cfg holds exactly the integer 1: the boss's ripple
// is drawn. Set once at start-up.
extern uint8_t gRippleEnabled;

// The screen-mode question and Config.cfg, handed to the kit as settings.
// false when the process is to end (Cancel, or no Config.cfg).
bool ReadStartupConfig();
