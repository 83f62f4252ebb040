// The phases of stage 13's fights, shared by both laps: each reads the lap
// itself where the laps differ. Used by the boss hook only.
#pragma once

#include "play/stage_hooks.h"

namespace Stage13Fight {

// The midboss: converging rings, crossing fans, wrapping streams, rising
// rain (with an Extend and a Bomb at its end) and the exit.
void MidbossRings(Boss& boss);
void MidbossCrossingFans(Boss& boss);
void MidbossStreams(Boss& boss);
void MidbossRain(Boss& boss);
void MidbossExit(Boss& boss);

}  // namespace Stage13Fight
