// The midboss's phases and what they share. Used by the midboss only.
#pragma once

#include "play/boss_fight.h"
#include "play/stage_hooks.h"
#include "stages/common/stage_common.h"

#include <cstdint>

namespace Stage15Fight {

// The phases, by the phases left: 5 the lattice, 4 the drifting mines, 3
// the closing rings, 2 the clouded screen, 1 the standing mines.
void MidbossLattice(Boss& boss);
void MidbossMineCard(Boss& boss);
void MidbossRings(Boss& boss);
void MidbossCloudCard(Boss& boss);
void MidbossTargetCard(Boss& boss);

// A bullet of the midboss at its place: full brightness, opaque, "NORMAL";
// the image by key, its colour index, the two radii and the frames it
// takes to appear.
BulletSpawn MidbossShot(const Boss& boss, const char* imageKey, int32_t colour, double hitRadius,
                        double grazeRadius, double appearFrames);
// The same, spinning 150 a frame.
BulletSpawn MidbossSpinningShot(const Boss& boss, const char* imageKey, int32_t colour, double hitRadius,
                                double grazeRadius, double appearFrames);

// One frame of a card (phases 4 and 2): declared in its first frame, the
// intro to (x, y) over 180 frames with the attack at 1, the attack and,
// once over, the card's end. keepsShield: the intro's end leaves the
// shield up, and the attack lifts it.
struct MidbossCard {
    CardPhase card;
    double x, y;
    bool keepsShield;
    void (*attack)(Boss&);
};
void RunMidbossCard(Boss& boss, const MidbossCard& card);

}  // namespace Stage15Fight
