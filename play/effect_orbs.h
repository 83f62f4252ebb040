// The shot-eating orbs that robots let loose: what the hunting and the
// patrolling kinds share.
#pragma once

#include "play/effect.h"

#include <cstdint>

// The orb's cell scratch[3] of its 128 x 128 sheet, added, at the size
// scratch[0] gives.
void DrawOrb(const Effect& e);
// Every shot but the bomb's light within 60 pixels is swallowed; of every
// `cycle` swallowed (counted in scratch[4]) the first `withItem` leave a
// score item.
void SwallowShots(Effect& e, int32_t withItem, int32_t cycle);
// The same within another reach (squared distance below reachSquared).
void SwallowShots(Effect& e, double reachSquared, int32_t withItem, int32_t cycle);
// The frame counts; every fourth frame the next of the four cells.
void AdvanceOrbFrame(Effect& e);

// While a dialogue runs the orb shrinks by 2 a frame, gone once its size
// is 0 or below.
void ShrinkOrbWhileTalking(Effect& e);

// What sets one kind of orb apart from the other.
struct OrbKind {
    void (*grow)(Effect&);  // run first, while the play is not paused
    int32_t withItem, cycle;  // the share of swallowed shots that leave an item
    int32_t moveFrom;  // the first frame of its own motion
    void (*move)(Effect&);
};
// One run of an orb: it grows, is drawn, and (unless paused) outside
// dialogue hits the player within 40 pixels and swallows shots, then moves
// its own way from moveFrom on and turns its cell.
void RunOrb(Effect& e, const OrbKind& kind);
