// The phases of Ostria's midboss fight and what they share. Used by her
// fight only.
#pragma once

#include "play/boss_fight.h"
#include "play/stage_hooks.h"
#include "stages/common/stage_sound.h"

#include <cstdint>

namespace Stage14Fight {

// The phases: 5 the opening fans, 4 the virus card, 3 the crossing fans,
// 2 the skull card, 1 her exit.
void MidbossOpeningFans(Boss& boss);
void MidbossVirusCard(Boss& boss);
void MidbossCrossingFans(Boss& boss);
void MidbossSkullCard(Boss& boss);
void MidbossExit(Boss& boss);

// Shared by her phases.
// The heading from her to the player, in degrees.
double MidbossAim(const Boss& boss);
// A shot of hers at her place: the image by key and its colour, the
// frames it takes to appear, the two radii and its sprite's spin (0: none).
BulletSpawn MidbossShot(const Boss& boss, const char* imageKey, int32_t colour, double appearFrames,
                        double hitRadius, double grazeRadius, int32_t spinSpeed);

// One frame of a card: its declaration on the first frame, the intro (a
// glide to the field's top only in spell practice; the shield kept after
// it), whose end `start` (when given) completes, or the attack, then the end test, the
// card's end with its ring of score items and `drop` when given.
struct MidbossCard {
    CardPhase card;
    void (*start)(Boss&);
    void (*attack)(Boss&);
    void (*drop)();
};
void RunMidbossCard(Boss& boss, const MidbossCard& card);

}  // namespace Stage14Fight
