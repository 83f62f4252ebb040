// The play field as drawn so far in this frame, copied into a new image
// for the effects that draw it back transformed. The caller deletes it.
#pragma once

#include "platform/kit.h"
#include "play/play_field.h"

#include <cstdint>

inline int32_t CopyField()
{
    const int32_t copy = GfxCreateImage(kFieldRight - kFieldLeft, kFieldBottom - kFieldTop, 0);
    GfxCopyScreenToImage(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom, copy);
    return copy;
}
