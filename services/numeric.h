// Number helpers shared by every part of the game.
#pragma once

#include <cmath>
#include <cstdint>

// Degrees to radians and back, as single-precision values held in doubles.
// No other value of pi/180 is used anywhere in the game.
inline constexpr double kDegToRad = 0.01745329238474369;
inline constexpr double kRadToDeg = 57.295780181884766;

// Turns in radians, likewise single-precision values held in doubles: an
// eighth (45 degrees), a quarter, a half (pi), three quarters and a whole
// one. Shortened decimals such as 0.7853982 or 4.712389 are other doubles,
// and the game's rounding tells them apart now and then.
inline constexpr double kEighthTurn = 0.7853981852531433;
inline constexpr double kQuarterTurn = 1.5707963705062866;
inline constexpr double kHalfTurn = 3.1415927410125732;
inline constexpr double kThreeQuarterTurn = 4.71238899230957;
inline constexpr double kFullTurn = 6.2831854820251465;

// The distance of a point dx, dy away, as the game's arithmetic takes it:
// the squares, their sum and the root each rounded like every other
// operation. std::hypot works in full double precision inside and is not
// used.
inline double Distance(double dx, double dy)
{
    return std::sqrt(dx * dx + dy * dy);
}

// Cuts a double toward zero to a 32-bit integer. NaN, infinities and values
// outside the int32 range give INT32_MIN, the value the processor's own
// conversion yields, so replays recorded with such values stay in step.
inline int32_t ToInt32(double v)
{
    if (!(v > -2147483649.0 && v < 2147483648.0))
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

// The same for 64-bit integers: INT64_MIN for NaN, infinities and values
// outside the int64 range.
inline int64_t ToInt64(double v)
{
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0))
        return INT64_MIN;
    return static_cast<int64_t>(v);
}

// Sums and differences as the processor forms them: modulo 2^32 or 2^64,
// two's complement. The counts kept in the save files (play time, play
// counts, a card's attempts and captures) and the score totals summed from
// them wrap so at their limits, e.g. INT32_MAX + 1 gives INT32_MIN, and what
// is written back keeps exactly those bits.
inline int32_t WrapAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

inline int64_t WrapAdd(int64_t a, int64_t b)
{
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

inline int32_t WrapSub(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// The low 32 bits of the product.
inline int32_t WrapMul(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// One more on a 32-bit counter; INT32_MAX goes on to INT32_MIN.
inline void WrapIncrement(int32_t& counter)
{
    counter = WrapAdd(counter, 1);
}
