// The kill drops that small enemies of many stages leave alike, ready for
// a pattern table's drop column.
#pragma once

#include "play/enemy.h"
#include "stages/common/stage_common.h"

#include <cstdint>

// `count` Score items scattered about the enemy.
template <int32_t count>
void DropScoreScatter(const Enemy& enemy)
{
    DropScatteredScore(enemy.x, enemy.y, count);
}

// `count` Score items on a ring about the enemy, `step` degrees apart.
template <int32_t count, int32_t step>
void DropScoreRing(const Enemy& enemy)
{
    DropEnemyScoreRing(enemy.x, enemy.y, count, step);
}

// One Connect item where the enemy fell.
void DropConnectItem(const Enemy& enemy);

// The ring of Score items, then one Connect item.
template <int32_t count, int32_t step>
void DropScoreRingAndConnect(const Enemy& enemy)
{
    DropScoreRing<count, step>(enemy);
    DropConnectItem(enemy);
}
// Two Connect items, 64 pixels to its left and then to its right.
void DropConnectItemPair(const Enemy& enemy);
// Nothing: the partners and figures that drop no items.
void DropNothing(const Enemy& enemy);
