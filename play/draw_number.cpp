// Right-aligned numbers, one digit at a time.
#include "play/draw_number.h"

#include "platform/kit.h"

namespace {

constexpr int32_t kMaxDigits = 30;

// Draws the digits of value, units first; 0 is the one digit 0.
template <class Value>
void DrawDigits(int32_t x, int32_t y, uint32_t colour, int32_t font, int32_t step, Value value)
{
    int32_t k = 0;
    do {
        const int32_t digit = static_cast<int32_t>(value % 10);
        FntDrawFormat(x - k * step, y, colour, font, "%d", digit);
        value /= 10;
        ++k;
    } while (value != 0 && k < kMaxDigits);
}

}  // namespace

void DrawNumber64(int32_t x, int32_t y, uint32_t colour, int32_t font, int32_t digitWidth,
                  uint64_t value, int32_t spacing)
{
    DrawDigits(x, y, colour, font, digitWidth + spacing, value);
}

void DrawNumber(int32_t x, int32_t y, uint32_t colour, int32_t font, int32_t digitWidth,
                int32_t value, int32_t spacing)
{
    DrawDigits(x, y, colour, font, digitWidth + spacing, value);
}
