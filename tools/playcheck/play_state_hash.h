// A 64-bit digest of everything a play frame changes: the figures, the
// stage's clock and values, the player, the boss, the dialogue and menu
// flags, every record of every list and the number of random draws. Two
// runs that stay in step give the same digest after every frame.
//
// Left out on purpose: what a play reads from the save files or the clock
// and only shows (high score, total play time, a card's attempts and
// captures, the spell's real time), so that a recording and its playback
// digest alike although the recording has written those files meanwhile.
#pragma once

#include <cstdint>

uint64_t PlayStateHash();
