// Menu input as every front-end screen reads it: Shot decides and Bomb
// cancels on the first frame of a press; a move acts on the first frame of a
// press or, on the repeating lists, on hold frames 1, 9, 17, ... An action
// whose pad button is out of range reads -1 and so never acts.
#include "services/front_end.h"

#include "services/sound_manager.h"

namespace {

constexpr int32_t kRepeatEvery = 8;

bool FirstFrame(InputAction action)
{
    return gInputState.GetHeldFrames(action) == 1;
}

}  // namespace

bool FrontEnd::MovePressed(InputAction action, MenuRepeat repeat) const
{
    if (repeatLock != 0)
        return false;
    if (repeat == MenuRepeat::FirstFrame)
        return FirstFrame(action);
    return gInputState.GetHeldFrames(action) % kRepeatEvery == 1;
}

bool FrontEnd::TakeMove(InputAction action, MenuRepeat repeat)
{
    if (!MovePressed(action, repeat))
        return false;
    gSoundManager.PlayEffect("SELECT", 1.0);
    repeatLock = 1;
    return true;
}

bool FrontEnd::DecidePressed() const
{
    return decideLock == 0 && FirstFrame(InputAction::Shot);
}

bool FrontEnd::CancelPressed() const
{
    return decideLock == 0 && FirstFrame(InputAction::Bomb);
}

// A lock that is already set keeps its timer.
void FrontEnd::AcceptWith(const char* sound)
{
    gSoundManager.PlayEffect(sound, 1.0);
    decideLock = 1;
}

bool FrontEnd::TakeListMove(int32_t last)
{
    if (TakeMove(InputAction::Up, MenuRepeat::Repeating)) {
        cursor = cursor <= 0 ? last : cursor - 1;
        return true;
    }
    if (TakeMove(InputAction::Down, MenuRepeat::Repeating)) {
        cursor = cursor >= last ? 0 : cursor + 1;
        return true;
    }
    return false;
}

bool FrontEnd::PressedUnlessMoving(InputAction action) const
{
    return repeatLock == 0 && FirstFrame(action);
}

bool FrontEnd::SkipPressed() const
{
    return decideLock == 0 && FirstFrame(InputAction::Skip);
}
