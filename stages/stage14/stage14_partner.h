// Ostria in the boss fight of stage 14: she fights beside the boss as a
// small enemy whose hit points are the boss's. Her patterns follow each
// other as the boss's spell cards start and end:
// OSTRIATALK (placed by the dialogue) -> OSTRIA3 -> OSTRIA3S -> OSTRIA4 ->
// OSTRIA4S, and OSTRIAOD in the OVERDRIVE card.
#pragma once

#include "play/enemy.h"

#include <cstdint>

namespace Stage14 {

// Her hit points: whatever the player's shots take off them goes to the
// boss's current phase instead.
inline constexpr int32_t kPartnerHp = 5000;

// One frame of her pattern; false (and nothing done) when the enemy is
// not one of her patterns.
bool RunPartner(Enemy& enemy);

// Ostria as a small enemy of the given pattern at (x, y), as every change
// of her pattern and the fights spawn her; nullptr when the enemy list is
// full.
Enemy* SpawnPartner(int32_t x, int32_t y, const char* pattern);

}  // namespace Stage14
