// Harness aids of the game executable: switches for scripted headless runs
// (tests that drive the real game from its title), read from the
// environment at process start. None of them is a game feature: each works
// only on the headless backend (KIT_BACKEND=null), where no one plays.
//
//   VELMORIA_HARNESS_INVULNERABLE=1  the player is never hit (hits are
//       dropped after each stage script and after each play frame's
//       drawing, also between the frames of a fast-forward), as the play
//       checker's --invulnerable; a recording made with it plays back only
//       with it.
//   VELMORIA_HARNESS_DIGESTS=FILE  the digests of every play frame, one
//       line each, written to FILE as the play checker's --digests writes
//       them (play_digest_log.h): a play and its playback write the same.
//       A write that fails is said once on stderr, and the log stops.
#pragma once

// Reads the switches and installs the aids asked for; does nothing unless
// the headless backend is chosen.
void InstallHarnessAids();
