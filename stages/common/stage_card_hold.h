// A last card declared after a hold: for a few seconds the clock stands and
// the gauge shows hit points the card has not got yet, then the card is
// declared and, two seconds later, the attack begins.
#pragma once

#include "play/boss_fight.h"

#include <cstdint>

struct Boss;

// One frame of the hold (step 0): the clock stands at `seconds` and, while
// the phase has not begun, the whole-width gauge shows `shownHp`; the boss
// is shielded and, when `moves`, goes to the field's centre over `frames`
// frames. After `frames` frames the declaration step (1) follows.
void HoldBeforeCard(Boss& boss, int32_t seconds, int32_t shownHp, int32_t frames, bool moves);

// One frame of the declaration step: the card declared in its first frame,
// the attack step (3) begun at `attackFrame` with the shield lifted. True
// in that frame, for the caller's start values.
bool DeclareBeforeAttack(Boss& boss, const CardPhase& card, int32_t portrait, int32_t attackFrame);
