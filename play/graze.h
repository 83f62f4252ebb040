// A graze: a bullet or laser node brushing past the player.
#pragma once

#include <cstdint>

// Plays "GRAZE", counts the graze, raises the point value by pointGain,
// feeds the running connect bonus 6 frames and leaves the "GRAZEFIRE" spark
// of the given colour at (x, y).
void GrazeAt(double x, double y, int32_t colour, int32_t pointGain);

// The player is hit: "MISS", and the player's hit flag.
void HitPlayer();
