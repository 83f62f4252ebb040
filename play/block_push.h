// The square blocks that push the player: which side of a 64 x 64 block the
// player is put out on.
#pragma once

#include "play/player_contact.h"

#include <cstdint>

inline constexpr double kBlockHalfSide = 32.0;
inline constexpr double kPlayerBoxHalfW = 15.0;
inline constexpr double kPlayerBoxHalfH = 25.0;

// The index of the largest of four depths, the earlier on a tie.
inline int32_t DeepestSide(const double (&depth)[4])
{
    int32_t side = 0;
    for (int32_t i = 1; i < 4; ++i) {
        if (depth[i] > depth[side])
            side = i;
    }
    return side;
}

// The side a block centred on (x, y) pushes the player out on: 0 above it,
// 1 below, 2 to its left, 3 to its right, by the deepest overlap of the
// player's 30 x 50 box; -1 when the boxes do not overlap or the player is
// hurt.
inline int32_t BlockPushSide(double x, double y)
{
    const double px = gPlayer.x;
    const double py = gPlayer.y;
    const bool overlaps = y - kBlockHalfSide < py + kPlayerBoxHalfH && y + kBlockHalfSide > py - kPlayerBoxHalfH &&
                          x - kBlockHalfSide < px + kPlayerBoxHalfW && x + kBlockHalfSide > px - kPlayerBoxHalfW;
    if (!overlaps || !PlayerTouchable())
        return -1;
    const double depth[4] = {y + kBlockHalfSide - py, py - (y - kBlockHalfSide), x + kBlockHalfSide - px,
                             px - (x - kBlockHalfSide)};
    return DeepestSide(depth);
}
