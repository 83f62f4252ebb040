// The last phases of stage 16's boss, shared by both laps: the rings that
// orbit the boss (5), the energy balls and the border explosions (4), the
// corridor the player is carried round (3), the aimed cannon (2), the last
// card whose layers join in as the boss weakens (1) and the OVERDRIVE card.
// Used by the boss hook only.
#pragma once

#include "play/boss_fight.h"
#include "play/stage_hooks.h"

#include <cstdint>

namespace Stage16Fight {

void OrbitingRings(Boss& boss);
void ExplosionCard(Boss& boss);
void CorridorCard(Boss& boss);
void CannonCard(Boss& boss);
void LastCard(Boss& boss);
void FinalOverdriveCard(Boss& boss);

// The start of the last three cards in two steps. In the first the clock
// stands at the card's seconds and the boss, shielded, waits `holdFrames`
// (`practiceHoldFrames` in spell practice), moving to the hold point on
// every frame where it has one; its first frame shows the whole-width gauge
// and begins the phase with `heldHp` and the bonus that stands. The second
// step follows in the same frame: the card is declared in its first frame,
// the boss moves on to the leaving point where it has one, and after 180
// frames the attack begins (from frame 1), with the shield lifted where
// `liftsShield` says. A card with `freezesBonus` keeps its whole bonus.
struct TwoStageStart {
    int32_t heldHp;
    int32_t holdFrames, practiceHoldFrames;
    bool holdMoves, holdMovesOnlyInPractice;
    double holdX, holdY;
    int32_t holdMoveFrames;
    bool leaves;
    double leaveX, leaveY;
    bool liftsShield;
    bool freezesBonus;
};
// One frame of the two steps; true in the frame the attack begins.
bool RunTwoStageStart(Boss& boss, const TwoStageStart& start, const CardPhase& card);

}  // namespace Stage16Fight
