// The global drawing state: blend mode and parameter, brightness, filter.
#pragma once

#include <algorithm>
#include <cstdint>

struct DrawState {
    int32_t blend = 0;
    int32_t blendParam = 0;  // 0..255
    int32_t brightR = 255;   // 0..255 each
    int32_t brightG = 255;
    int32_t brightB = 255;
    int32_t filter = 0;

    bool operator==(const DrawState&) const = default;
};

inline int32_t ClampByte(int32_t v)
{
    return std::clamp(v, 0, 255);
}
