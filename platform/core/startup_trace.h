// Start-up timing for measuring (bench/startup_time.sh): with
// VELMORIA_STARTUP_TRACE=1 in the environment each mark prints one line to
// stderr, "startup <label> <wall clock in ns> <ms since the first mark>";
// without it a mark costs one test.
#pragma once

void StartupTraceMark(const char* label);
// Marks each of the first few presented frames as "present-N" (the game's
// first pass loads and shows an empty screen; its second shows the title).
void StartupTracePresented();
