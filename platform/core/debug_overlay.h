// The game's debug print: the last lines printed stay on the screen, drawn
// over everything at each present, and are copied to stderr.
//
// KIT_DEBUG_OVERLAY=0 keeps them off the screen. KIT_DEBUG_PRINT=1 copies
// them to stderr also on the headless backend, =0 never; by default only a
// game with a window copies them.
#pragma once

// Adds printed text; lines end at "\n", an unfinished one is continued by
// the next print. copyToStderr false keeps it off stderr whatever the
// settings.
void DebugOverlayPrint(const char* text, bool copyToStderr = true);
// Draws the kept lines (called before the backend presents).
void DebugOverlayDraw();
