// The switch that lets a boss wander for a stretch of every cycle.
#pragma once

#include <cstdint>

// One frame of the switch: `count` counts the cycle's frames and
// `wandering` is 1.0 while the boss wanders. The switch flips when the
// count reaches flipAt (modulo flipAt + 1) and flips back when it reaches
// restartAt (modulo restartAt + 1), which also sets the count back to 1.
// True while wandering; the caller moves the boss and counts the frame.
bool FlipWanderSwitch(double& count, double& wandering, int32_t flipAt, int32_t restartAt);
