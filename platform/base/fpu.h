// The game's arithmetic mode.
//
// The game thread runs its floating-point work on the x87 unit with the
// precision control set to single precision: every +, -, *, / and sqrt rounds
// its result to a 24-bit significand while values stay stored as doubles.
// Replays and several exact comparisons depend on this rounding.
#pragma once

#include <cstdint>

// Switches the calling thread's x87 unit to single precision, round to
// nearest, all exceptions masked. SysInit calls it on the game thread; every
// test executable calls it before its tests run.
void FpuSetGameMode();

// The x87 control word of the calling thread (for checks).
uint16_t FpuControlWord();

// True when the calling thread's x87 unit rounds to single precision.
bool FpuIsGameMode();

// The SSE control and status register of the calling thread (for checks that
// no platform call changes flush-to-zero, denormals-are-zero or rounding).
uint32_t FpuSseControl();
