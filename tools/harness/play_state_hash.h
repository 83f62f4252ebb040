// 64-bit digests of everything a play frame changes, in two parts.
//
// Play state: what the play's later frames read to decide what happens. The
// figures, the stage's clock and values, the dialogue's step, the menu flags
// and the fade lock, the player (position, timers, flags, bomb, guard; the
// bomb box only while a bomb runs), the
// boss (position, phase, clocks, hit points, shared values, aura clock,
// bonus), every record of every list (bullets with their appearance, grazes
// and ids, lasers and their nodes, small enemies, items, player shots, and
// every effect whole: effects decide, spawn and draw random numbers) and the
// number of random draws.
//
// Looks: the counters that only the drawers read. The sprite cells and turn
// counters of the player, the boss and the small enemies, the player's
// blinking, option turn and hit-mark turn, the boss's circles, the spell
// background's turn and scroll, the ripple's clock, the spin and sheet cells
// of bullets, and the spin of items.
//
// Two runs that stay in step give the same digests after every frame; a
// recording and its playback too, pauses included (the pause keeps the play
// and the looks alike). Left out on purpose: what a play reads from the save
// files or the clock and only shows (high score, total play time, a card's
// attempts and captures, the spell's real time), so that a recording and its
// playback digest alike although the recording has written those files
// meanwhile.
#pragma once

#include <cstdint>

struct PlayDigests {
    uint64_t play = 0;
    uint64_t looks = 0;

    bool operator==(const PlayDigests&) const = default;
};

PlayDigests PlayStateDigests();
// The play-state digest alone.
uint64_t PlayStateHash();
