// Sines and cosines the way some motions and effects take them, with the
// angle held in single precision.
#pragma once

#include "services/numeric.h"

#include <cmath>

// The sine of an angle in radians held in single precision, the result
// rounded to single precision too.
inline double SingleSinRadians(double radians)
{
    const float a = static_cast<float>(radians);
    return static_cast<float>(std::sin(static_cast<double>(a)));
}

// The same for an angle in degrees.
inline double SingleSin(double degrees)
{
    return SingleSinRadians(degrees * kDegToRad);
}

inline double SingleCos(double degrees)
{
    const float a = static_cast<float>(degrees * kDegToRad);
    return static_cast<float>(std::cos(static_cast<double>(a)));
}

// The angle in degrees held in single precision, its sine and cosine
// taken by the single-precision routines.
inline double FloatSin(double degrees)
{
    return std::sin(static_cast<float>(degrees * kDegToRad));
}

inline double FloatCos(double degrees)
{
    return std::cos(static_cast<float>(degrees * kDegToRad));
}
