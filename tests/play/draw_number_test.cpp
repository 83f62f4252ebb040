// Right-aligned numbers, one digit at a time from the units leftwards.
#include "play/draw_number.h"
#include "platform/kit.h"
#include "tests/support/kit_fixture.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

class DrawNumberTest : public KitTest {
protected:
    // Each FntDrawFormat call in the trace, in call order, as its text and its first integer
    // argument, the x it was drawn at.
    std::vector<std::pair<std::string, int32_t>> Digits() const
    {
        std::vector<std::pair<std::string, int32_t>> digits;
        for (const TraceRecord& r : Calls(KitOp::FntDrawFormat))
            digits.emplace_back(r.text, r.IntArg(0));
        return digits;
    }
};

TEST_F(DrawNumberTest, DigitsFromTheUnitsLeftwards)
{
    DrawNumber64(625, 45, GfxColor(128, 128, 128), 0, 10, 0, 1);
    // Zero still draws one digit, at the x given.
    EXPECT_EQ(Digits(), (std::vector<std::pair<std::string, int32_t>>{{"0", 625}}));

    // The trace is cleared so Digits sees only the next call.
    KitTraceClear();
    DrawNumber(320, 170, GfxColor(255, 255, 255), 0, 24, 4096, -5);
    // 4096 is drawn 6, 9, 0, 4, each 19 to the left of the one before.
    EXPECT_EQ(Digits(), (std::vector<std::pair<std::string, int32_t>>{
                            {"6", 320}, {"9", 301}, {"0", 282}, {"4", 263}}));
    const auto calls = Calls(KitOp::FntDrawFormat);
    EXPECT_EQ(calls[0].IntArg(1), 170);
    // The first digit carries the y and the color passed in.
    EXPECT_EQ(static_cast<uint32_t>(calls[0].Arg(2)), GfxColor(255, 255, 255));
}

// The largest 64-bit value has 20 digits; a negative 32-bit value gives
// negative digits (callers never pass one).
TEST_F(DrawNumberTest, WidestAndNegativeValues)
{
    DrawNumber64(600, 0, 0, 0, 10, UINT64_MAX, 0);
    const auto digits = Digits();
    ASSERT_EQ(digits.size(), 20u);
    EXPECT_EQ(digits.front().first, "5");
    // UINT64_MAX ends in 5 and begins with 1; twenty digits 10 apart put the last at 600 - 19 * 10
    // = 410.
    EXPECT_EQ(digits.back(), (std::pair<std::string, int32_t>{"1", 410}));

    KitTraceClear();
    DrawNumber(100, 0, 0, 0, 10, -12, 0);
    // The C++ remainder keeps the sign: -12 gives -2, -12 / 10 is -1, whose digit is -1, and -1 /
    // 10 is 0, so only two digits are drawn.
    EXPECT_EQ(Digits(), (std::vector<std::pair<std::string, int32_t>>{{"-2", 100}, {"-1", 90}}));
}

}  // namespace
