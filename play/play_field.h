// Where the play field stands on the 640 x 480 screen.
#pragma once

#include <cstdint>

inline constexpr int32_t kFieldLeft = 32;
inline constexpr int32_t kFieldTop = 16;
inline constexpr int32_t kFieldRight = 416;
inline constexpr int32_t kFieldBottom = 464;
inline constexpr int32_t kFieldCentreX = (kFieldLeft + kFieldRight) / 2;
inline constexpr int32_t kFieldCentreY = (kFieldTop + kFieldBottom) / 2;
