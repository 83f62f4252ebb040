#include "play/single_trig.h"

#include <gtest/gtest.h>

namespace {

// The two single-precision ways of taking a sine or cosine are not the
// same: the double routine rounded to single precision and the
// single-precision routine give other bits at some angles, and each motion
// or effect keeps the one it was written with.
struct TrigCase {
    double degrees;
    double singleSin, floatSin, singleCos, floatCos;
};

constexpr TrigCase kCases[] = {
    {13.0, 0.22495104372501373, 0.22495105862617493, 0.97437006235122681, 0.97437006235122681},
    {188.0, -0.13917310535907745, -0.13917312026023865, -0.9902680516242981, -0.9902680516242981},
    {420.0, 0.86602538824081421, 0.86602538824081421, 0.50000005960464478, 0.5},
    {90.0, 1.0, 1.0, -4.3711388286737929e-08, -4.3711388286737929e-08},
};

TEST(SingleTrig, TheRoundedDoubleRoutineAndTheSingleRoutineKeepTheirOwnBits)
{
    for (const TrigCase& c : kCases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(SingleSin(c.degrees), c.singleSin);
        EXPECT_EQ(FloatSin(c.degrees), c.floatSin);
        EXPECT_EQ(SingleCos(c.degrees), c.singleCos);
        EXPECT_EQ(FloatCos(c.degrees), c.floatCos);
    }
}

TEST(SingleTrig, TheSineOfRadiansIsTheSineOfDegreesOnceConverted)
{
    for (const double degrees : {13.0, 188.0, 420.0, -33.5}) {
        SCOPED_TRACE(degrees);
        EXPECT_EQ(SingleSinRadians(degrees * kDegToRad), SingleSin(degrees));
    }
}

}  // namespace
