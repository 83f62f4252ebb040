// The sine and cosine of an angle in degrees the way some motions take
// them: the angle in radians held in single precision, and the result too.
#pragma once

#include "services/numeric.h"

#include <cmath>

inline double SingleSin(double degrees)
{
    const float a = static_cast<float>(degrees * kDegToRad);
    return static_cast<float>(std::sin(static_cast<double>(a)));
}

inline double SingleCos(double degrees)
{
    const float a = static_cast<float>(degrees * kDegToRad);
    return static_cast<float>(std::cos(static_cast<double>(a)));
}
