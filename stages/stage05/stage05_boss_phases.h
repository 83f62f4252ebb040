// The phases of stage 5's fights, shared by both laps: each takes the lap
// from the stage state or the values in which the laps differ. Used by the
// boss hook only.
#pragma once

#include "play/boss_fight.h"
#include "play/stage_hooks.h"

#include <cstdint>

namespace Stage05Fight {

// The robot midbosses, each a single plain phase that ends in an explosion.
void SearcherPhase(Boss& boss);
void InterceptorPhase(Boss& boss);

// The boss's plain phases: the falling curtain (5) and the rings (3).
void CurtainPhase(Boss& boss);
void RingPhase(Boss& boss);

// The flood cards: the first (4), the second (2) and the last (1), each
// with its index k.
void FirstFloodCard(Boss& boss, int32_t card);
void SecondFloodCard(Boss& boss, int32_t card);
void LastFloodCard(Boss& boss, int32_t card);

// Hurt only while the player is at least 64 pixels below her; above that
// line her contact circle grows to 100.
void ShieldWhilePlayerAbove(Boss& boss);

// The OVERDRIVE card, the dive (phase 99).
void DiveCard(Boss& boss);


// The heading from the boss to the player, in degrees.
double AimFromBoss(const Boss& boss);

}  // namespace Stage05Fight
