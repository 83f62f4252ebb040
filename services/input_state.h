// Keyboard and pad hold counters, and the nine actions built on them.
//
// Each action is bound to one pad button, and its fixed keyboard key is
// merged into that button's counter, so an action's hold count is the
// counter of its button: 0 while up, 1 on the first frame of a press, 2, 3,
// ... while held. During replay playback the pad counters come from the
// replay; the keyboard counters stay live.
#pragma once

#include <cstdint>
#include <cstdio>

enum class InputAction : int32_t {
    Left = 0,
    Up = 1,
    Right = 2,
    Down = 3,
    Shot = 4,   // also decide in menus
    Bomb = 5,   // also cancel in menus
    Slow = 6,
    Pause = 7,
    Skip = 8,   // dialogue skip, replay fast-forward
};

inline constexpr int32_t kInputActionCount = 9;
inline constexpr int32_t kPadButtonCount = 16;
inline constexpr int32_t kDefaultPadDeadZone = 600;
// PadConfig.svd: cell 0 the dead zone, cells 1..5 the buttons of these
// actions, with their defaults.
inline constexpr int32_t kPadConfigButtons = 5;
inline constexpr InputAction kPadConfigActions[kPadConfigButtons] = {
    InputAction::Shot, InputAction::Bomb, InputAction::Slow, InputAction::Pause, InputAction::Skip,
};
inline constexpr int32_t kDefaultPadButtons[kPadConfigButtons] = {5, 4, 11, 7, 13};

class InputState {
public:
    int32_t keyHold[256] = {};
    int32_t padHold[kPadButtonCount] = {};
    int32_t actionButton[kInputActionCount] = {};
    int32_t padDeadZone = 0;           // thousandths of the stick's travel
    FILE* replayFile = nullptr;        // the open replay stream, or none
    int32_t replayFrame = 0;
    // 0 while the recording of this play is whole; else the errno of its
    // first write that failed, and nothing more is written to it.
    int replayWriteError = 0;

    void UpdateKeys();
    void UpdatePad();
    void SetActionButton(int32_t action, int32_t button);
    // The action's pad button; 0 for an action outside 0..8.
    int32_t GetActionButton(int32_t action) const;
    // The action's hold count, or -1 (with a debug line) when its button
    // lies outside 0..15.
    int32_t GetHeldFrames(int32_t action) const;
    int32_t GetHeldFrames(InputAction action) const
    {
        return GetHeldFrames(static_cast<int32_t>(action));
    }

    // Appends this pass's input to the replay being recorded: one record
    // per held action, then the frame number moves on.
    void RecordReplayFrame();
    // One record of the action with the frame number and its hold count.
    void WriteReplayRecord(int32_t action);
    // Appends the end marker -1 to the replay being recorded, if one is open.
    void WriteReplayEnd();
    // The playback step of a play frame: the pad counters become the
    // recorded hold counts of this frame (Pause and whatever shares its
    // button excepted), the keyboard counters stay live.
    void PlayReplayFrame();
    // The next value of the playback stream, 0 past its end; reading the end
    // marker ends the playback (back to the title).
    int32_t ReadReplayInt();
    // The same; false when the stream had no whole value left.
    bool ReadReplayValue(int32_t& value);
    // Closes the replay stream, if one is open; a recording whose last bytes
    // cannot be written then is cut short, as above.
    void CloseReplayStream();
    // The recording cannot be written (errno error): says so once and
    // writes nothing more of it.
    void RecordingFailed(int error);
};

extern InputState gInputState;

// The fixed keyboard key of an action (0..8); 0 for any other number.
int32_t ActionKey(int32_t action);
