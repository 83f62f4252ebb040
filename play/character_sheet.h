// The 86 x 86 character sheets that the boss and the style-8 enemies share:
// the standing loop, the columns of a pose, the bobbing while standing, and
// the sprite tick and drawing counters of boss and enemies.
#pragma once

#include "services/numeric.h"

#include <cmath>
#include <cstdint>

inline constexpr int32_t kCharacterCell = 86;
inline constexpr int32_t kCharacterHalf = 43;
inline constexpr int32_t kSpriteTickWrap = 20000;

// The standing loop of four columns: 0, 1, 2, then 3 only on a frame that
// is a multiple of 3, else 1 again.
inline int32_t StandingColumn(int32_t animFrame)
{
    const int32_t column = animFrame % 4;
    return column == 3 && animFrame % 3 != 0 ? 1 : column;
}

// Column 0 for the first frames, 1 until second, then 2.
inline int32_t PoseColumn(int32_t frames, int32_t first, int32_t second)
{
    return frames < first ? 0 : frames < second ? 1 : 2;
}

// The top of a bobbing cell: 7.5 pixels up and down, a full swing every 180
// draws, the sine rounded to single precision.
inline int32_t BobbedTop(double top, int32_t bobFrames)
{
    const double bob = static_cast<float>(std::sin(2.0 * bobFrames * kDegToRad));
    return ToInt32(top + 7.5 * bob);
}

// A drawing counter one step on, wrapping instead of overflowing.
inline int32_t NextCount(int32_t counter)
{
    return static_cast<int32_t>(static_cast<uint32_t>(counter) + 1u);
}

// The sprite tick: the frame steps on every period-th tick, and the tick
// starts again from 0 past 20000.
inline void StepSpriteTick(int32_t& tick, int32_t& frame, int32_t period)
{
    tick = NextCount(tick);
    if (tick % period == 0)
        frame = NextCount(frame);
    if (tick > kSpriteTickWrap)
        tick = 0;
}
