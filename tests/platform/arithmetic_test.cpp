/*
 * Checks that the tests run in the game's floating-point mode, where products and square roots are
 * rounded to single precision, while integer conversions and glibc's sine keep double precision.
 * It also pins down how ToInt32 truncates and its fixed result for out-of-range and NaN input. It
 * checks that the angle constants are float values widened to double.
 */
#include "platform/base/fpu.h"
#include "services/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// volatile keeps the compiler from folding the arithmetic at full precision.
volatile double gHundred = 100.0;
volatile double gPoint57 = 0.57;
volatile double gTwo = 2.0;

}  // namespace

TEST(Arithmetic, TestsRunInTheGamesSinglePrecisionMode)
{
    EXPECT_TRUE(FpuIsGameMode());
    // In double, 100 times the stored 0.57 falls just below 57 and truncates to 56; rounded to
    // single precision, the product is exactly 57.
    EXPECT_EQ(std::trunc(gHundred * gPoint57), 57.0);
    // The expected value is the square root of two rounded to float and widened back to double.
    EXPECT_EQ(std::sqrt(gTwo), 1.4142135381698608);
}

TEST(Arithmetic, ConversionsAndTrigonometryAreNotRounded)
{
    // Rounded to single precision, this value would become 16777216.
    volatile int32_t big = 16777217;  // 2^24 + 1 needs 25 bits
    EXPECT_EQ(static_cast<double>(big), 16777217.0);
    // glibc's sine runs outside the x87 unit and keeps full double precision.
    EXPECT_EQ(std::sin(gTwo), 0.90929742682568171);
}

TEST(Arithmetic, ToInt32CutsTowardZeroAndDefinesTheBadCases)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double in;
        int32_t out;
    } cases[] = {
        {1.9, 1},
        {-1.9, -1},
        {0.0, 0},
        {2147483647.0, INT32_MAX},
        {-2147483648.0, INT32_MIN},
        {2147483648.0, INT32_MIN},
        {-2147483649.0, INT32_MIN},
        {inf, INT32_MIN},
        {-inf, INT32_MIN},
        {std::numeric_limits<double>::quiet_NaN(), INT32_MIN},
    };
    // Out-of-range values such as 2147483648.0, both infinities and NaN all give INT32_MIN, never
    // INT32_MAX.
    for (const auto& c : cases)
        EXPECT_EQ(ToInt32(c.in), c.out) << c.in;
}

TEST(Arithmetic, AngleConstantsAreTheSinglePrecisionValues)
{
    EXPECT_EQ(kDegToRad, static_cast<double>(static_cast<float>(3.14159265358979323846 / 180)));
    EXPECT_EQ(kRadToDeg, static_cast<double>(static_cast<float>(180 / 3.14159265358979323846)));
    const double turns[][2] = {{kEighthTurn, 0.125}, {kQuarterTurn, 0.25}, {kHalfTurn, 0.5},
                               {kThreeQuarterTurn, 0.75}, {kFullTurn, 1.0}};
    for (const auto& [turn, part] : turns)
        EXPECT_EQ(turn, static_cast<double>(static_cast<float>(2 * 3.14159265358979323846 * part))) << part;
}
