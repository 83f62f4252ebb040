// The phases of stage 10's two fights, shared by both laps: each takes the
// values in which the laps differ. Used by the boss hook only.
#pragma once

#include "play/boss_fight.h"
#include "play/bullet.h"
#include "play/stage_hooks.h"
#include "stages/stage10.h"

#include <cstdint>

// Kept apart from the other stages' fights of the same names.
namespace Stage10Fight {

// ---- The robot midboss ----------------------------------------------------

// One ring of a volley: its count and step.
struct Ring {
    int32_t count;
    int32_t step;
};

// The robot's three phases on one lap: the rings of each, the red ring's
// period in phase 2, the bursts' slow period and the toggle's period in
// phase 1, and the swings (amplitude and rate of the driving angle).
struct MidbossValues {
    Ring whirl;
    Ring pair;
    int32_t redPeriod;
    int32_t slowPeriod;
    int32_t togglePeriod;
    double swingRate;       // phases 3 and 2: degrees per driving degree
    double burstSwing;      // phase 1: the swing's amplitude
    double burstSwingRate;  // phase 1: degrees per driving degree
};

void WhirlAttack(Boss& boss, const MidbossValues& values);
void PairAttack(Boss& boss, const MidbossValues& values);
void BurstAttack(Boss& boss, const MidbossValues& values);

}  // namespace Stage10Fight
