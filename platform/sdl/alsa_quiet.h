// ALSA reports every failed lookup of its configuration on stderr. Opening
// the sound device on a machine without a sound card would print a screen of
// such lines before the game's own one-line message; this keeps them quiet.
#pragma once

// Gives the ALSA library (when it is installed at all) an error handler that
// prints nothing. Idempotent; keeps the library loaded for the process.
void QuietAlsaErrors();
