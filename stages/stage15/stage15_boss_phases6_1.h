// The later phases of stage 15's boss Wendaro: the stream cross (6), the
// closing walls (5), the steered streams (3), the black holes (2), the
// wandering hit point (1) and the OVERDRIVE card; phase 4 is phase 8's
// pattern (stages/stage15/stage15_boss_shared.h). Each reads the lap itself where
// the laps differ. Used by the boss hook.
#pragma once

#include "play/boss_fight.h"
#include "play/bullet.h"
#include "play/stage_hooks.h"

#include <cstdint>

namespace Stage15Late {

void StreamCrossAttack(Boss& boss);       // phase 6
void ClosingWallsCard(Boss& boss);        // phase 5
void SteeredStreamsCard(Boss& boss);      // phase 3
void BlackHoleCard(Boss& boss);           // phase 2
void WanderingPointCard(Boss& boss);      // phase 1
void WanderingPointOverdrive(Boss& boss); // phase 99

// ---- Shared by these phases ----------------------------------------------

// A bullet at (x, y) of an image by key, with its colour, radii and
// appearance time; the rest as every spawn of the fight starts.
BulletSpawn Shot(double x, double y, const char* imageKey, int32_t colour, double hitRadius,
                 double grazeRadius, double appearFrames);
// A warp to x 96..352 and y 80..80 + yRange, x drawn first.
void WarpRandomly(Boss& boss, int32_t yRange, double flashFrames);
// One frame of a card of the phase table: the declaration with the
// table's warp, the shielded 181-frame intro (introEnd sets the attack's
// start values), the attack, and the card's end.
void RunTableCard(Boss& boss, void (*introEnd)(Boss&), void (*attack)(Boss&));

// The two-stage start of the last two cards: held (the clock standing at
// the card's time) while the boss warps in, then declared with two cut-ins
// and shielded for 180 frames; `ready` sets the attack's start values.
struct HeldCard {
    bool fullWarp;       // a flash where the boss stood too
    bool freezesBonus;
    void (*ready)(Boss&);
};
// One frame of the held start (step 0) and, from the frame it ends, of the
// declared one (step 1). True while either runs.
bool RunHeldCardStart(Boss& boss, const HeldCard& held);
// The card of the phase table for the running phase and lap.
CardPhase TableCard(const Boss& boss);

// The hit points one stage of the wandering card puts up: their starting
// angles in degrees.
struct PointStage {
    int32_t count;
    int32_t angles[5];
};
// The values of the wandering card's attack (phase 1 on either lap, or the
// OVERDRIVE card): the machine's param, the knife groups' count and step
// and their four images, and the stages 1 to 3 and the last.
struct PointAttack {
    double machineParam;
    int32_t count, step;
    const char* knives[4];
    int32_t colours[4];
    PointStage stages[3];
    int32_t lastStage;
    PointStage last;
};
// One attack frame of the wandering card.
void RunPointAttack(Boss& boss, const PointAttack& attack);

}  // namespace Stage15Late
