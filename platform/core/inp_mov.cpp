// Keyboard and pad. (The movie operations are in mov.cpp.)
#include "platform/core/kit_state.h"
#include "platform/core/trace.h"
#include "platform/kit.h"

#include <cstring>

int32_t InpGetKeyboardState(uint8_t* keys256)
{
    // A null buffer gives -1; otherwise the backend fills all 256 bytes.
    if (!keys256)
        return -1;
    KitBackend().GetKeyboard(keys256);
    return 0;
}

int32_t InpIsKeyDown(int32_t key)
{
    // Keys outside 0..255 read as up.
    if (key < 0 || key > 255)
        return 0;
    uint8_t keys[256];
    KitBackend().GetKeyboard(keys);
    return keys[key] ? 1 : 0;
}

int32_t InpGetPadBits(int32_t pad)
{
    // Only the low 16 bits are returned.
    return static_cast<int32_t>(KitBackend().GetPadBits(gKit.padDeadZone) & 0xFFFFu);
}

void InpSetPadDeadZone(int32_t pad, double zone)
{
    // Clamps to [0, 1]; NaN fails both tests and becomes 0.
    gKit.padDeadZone = (zone >= 0.0 && zone <= 1.0) ? zone : (zone > 1.0 ? 1.0 : 0.0);
    KitTraceAdd(KitOp::InpSetPadDeadZone, 0, {double(pad), zone});
}
