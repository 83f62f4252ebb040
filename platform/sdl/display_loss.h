// The X display going away under the game (its server ended, the connection
// broke). Xlib's own answer is exit(1) from inside the call that noticed,
// which runs the static destructors while the game's worker threads and
// SDL's audio thread go on, and the GL library may fault on the dead
// connection before Xlib notices at all. Instead the game prints one line,
//
//   Velmoria lost its display (:0): the connection to the X server was broken.
//
// and ends at once with kDisplayLostExitCode, running no destructors: no
// save file is being written at that moment (the game writes them on its own
// thread, between Xlib calls, each write whole), and what the threads were
// doing is dropped with the process.
#pragma once

inline constexpr int kDisplayLostExitCode = 1;

// Takes over Xlib's I/O error handler, for every connection (SDL's and the
// message boxes' own), and sees a fault first: one while an X connection of
// the process has been hung up ends as a lost display, any other goes on to
// the handler that was there before. Once is enough; later calls do nothing.
void WatchForDisplayLoss();
