// Keyboard and pad hold counters, and the nine actions built on them.
#include "services/input_state.h"

#include "platform/kit.h"

#include <algorithm>
#include <climits>

InputState gInputState;

namespace {

// The fixed keyboard key of each action.
constexpr int32_t kActionKeys[kInputActionCount] = {
    KitKeyLeft, KitKeyUp, KitKeyRight, KitKeyDown,
    KitKeyZ, KitKeyX, KitKeyLShift, KitKeyEscape, KitKeyLControl,
};

bool IsPadButton(int32_t button)
{
    return button >= 0 && button < kPadButtonCount;
}

// A held counter stops at the largest int32 instead of overflowing.
void CountHold(int32_t& counter, bool down)
{
    if (!down)
        counter = 0;
    else if (counter < INT32_MAX)
        ++counter;
}

}  // namespace

// Actions outside the table give key 0 instead of reading past kActionKeys.
int32_t ActionKey(int32_t action)
{
    return action >= 0 && action < kInputActionCount ? kActionKeys[action] : 0;
}

void InputState::UpdateKeys()
{
    uint8_t keys[256] = {};
    InpGetKeyboardState(keys);
    // Only a state byte of exactly 1 counts as down; any other value resets that key's counter.
    for (int32_t k = 0; k < 256; ++k)
        CountHold(keyHold[k], keys[k] == 1);
}

void InputState::UpdatePad()
{
    const uint32_t bits = static_cast<uint32_t>(InpGetPadBits(1));
    // Bit b of the pad bits is button b.
    for (int32_t b = 0; b < kPadButtonCount; ++b)
        CountHold(padHold[b], (bits & (1u << b)) != 0);
    // Each mapped action's pad counter takes the larger of its button and keyboard counts (pad 3,
    // key 10 gives 10), so UpdateKeys must run first in the frame or stale key counts leak in.
    for (int32_t a = 0; a < kInputActionCount; ++a) {
        const int32_t p = actionButton[a];
        if (IsPadButton(p))
            padHold[p] = std::max(padHold[p], keyHold[kActionKeys[a]]);
    }
}

void InputState::SetActionButton(int32_t action, int32_t button)
{
    // The button is stored unchecked; an out-of-range one simply leaves that action without pad
    // input.
    if (action >= 0 && action < kInputActionCount)
        actionButton[action] = button;
}

int32_t InputState::GetActionButton(int32_t action) const
{
    if (action < 0 || action >= kInputActionCount)
        return 0;
    return actionButton[action];
}

int32_t InputState::GetHeldFrames(int32_t action) const
{
    const int32_t p = GetActionButton(action);
    // Callers must treat -1 as no reading, not as a hold count.
    if (!IsPadButton(p)) {
        SysDebugPrintf("ハンドルエラー\n");
        return -1;
    }
    return padHold[p];
}
