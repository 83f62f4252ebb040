// Ostria's attacks beside the boss, one per pattern of her chain, and the
// steps they share: each runs her main state (3) for one frame, passes her
// damage to the boss and changes her pattern when the boss's card starts or
// ends. Used by the partner hook only.
#pragma once

#include "play/enemy.h"

namespace Stage14Partner {

// Whatever her hit points lost since the last frame comes off the boss's.
void PassDamageToBoss(Enemy& enemy);
// She dies and, in the same frame, comes back at her place as `pattern`.
void Become(Enemy& enemy, const char* pattern);

// OSTRIATALK: steps in once the dialogue is past its first line.
void StepIntoPlace(Enemy& enemy);
// OSTRIATALK in any state: the dialogue over, the fight begins (OSTRIA3).
void JoinWhenTalkEnds(Enemy& enemy);
// OSTRIA3: sweeping fans of plain and spider skulls.
void SweepingSkulls(Enemy& enemy);
// OSTRIA3S: ten standing rings and rope shots through the lane.
void StandingRings(Enemy& enemy);
// OSTRIAOD: red standing rings, rope shots, then circling the centre.
void OverdriveRings(Enemy& enemy);
// OSTRIA4: wider fans that speed up as they sweep, and spider skulls.
void WideningSkulls(Enemy& enemy);
// OSTRIA4S: a spiral of miasma clouds out of her hand.
void MiasmaSpiral(Enemy& enemy);

}  // namespace Stage14Partner
