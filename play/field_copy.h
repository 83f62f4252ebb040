// The play field as drawn so far in this frame, copied into a new image
// for the effects that draw it back transformed. The caller deletes it.
#pragma once

#include "platform/kit.h"

#include <cstdint>

inline constexpr int32_t kFieldLeft = 32;
inline constexpr int32_t kFieldTop = 16;
inline constexpr int32_t kFieldRight = 416;
inline constexpr int32_t kFieldBottom = 464;

inline int32_t CopyField()
{
    const int32_t copy = GfxCreateImage(kFieldRight - kFieldLeft, kFieldBottom - kFieldTop, 0);
    GfxCopyScreenToImage(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom, copy);
    return copy;
}
