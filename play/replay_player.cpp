// Replay playback: in each play frame the recorded hold counts of that frame
// replace the pad counters.
//
// A damaged replay never stops the game or hangs it. A file that ends
// without its end marker (a recording cut short) plays on with no input; a
// record cut short is dropped; a record of an unknown action, or of one
// bound to no pad button, is skipped; an end marker in place of an action
// or hold count ends the playback like one in place of a frame number; and
// records that go back in time, which no recording writes, end the input
// there with a debug line instead of being read again in every frame. The
// end marker ends the playback only once the game-over menu is up.
#include "services/input_state.h"

#include "platform/kit.h"
#include "play/pause_menu.h"
#include "play/play_scene.h"
#include "services/front_end.h"
#include "services/numeric.h"
#include "services/replay_header.h"

#include <algorithm>

namespace {

enum class RecordStep {
    Applied,    // a record of this frame was read
    FrameDone,  // no more records for this frame
    Ended,      // the end marker ended the playback
};

// The record's hold count goes to the counter of the button the action is
// bound to now; Pause, and whatever shares its button, is never replayed.
void ApplyRecord(InputState& input, int32_t action, int32_t hold)
{
    if (action < 0 || action >= kInputActionCount)
        return;
    const int32_t button = input.GetActionButton(action);
    if (button == input.GetActionButton(static_cast<int32_t>(InputAction::Pause)))
        return;
    if (button < 0 || button >= kPadButtonCount)
        return;
    input.padHold[button] = hold;
}

// A record of a later frame is read again in the next frame.
RecordStep PutBack(InputState& input, int32_t frame)
{
    if (frame > input.replayFrame) {
        std::fseek(input.replayFile, -4, SEEK_CUR);
        return RecordStep::FrameDone;
    }
    SysDebugPrintf("replay: record of frame %d found at frame %d; no more input\n", frame, input.replayFrame);
    std::fseek(input.replayFile, 0, SEEK_END);
    return RecordStep::FrameDone;
}

RecordStep ApplyNextRecord(InputState& input)
{
    int32_t frame = 0;
    const bool haveFrame = input.ReadReplayValue(frame);
    if (!input.replayFile)
        return RecordStep::Ended;
    if (!haveFrame)
        return RecordStep::FrameDone;
    if (frame != input.replayFrame)
        return PutBack(input, frame);
    int32_t action = 0;
    int32_t hold = 0;
    const bool haveAction = input.ReadReplayValue(action);
    if (!input.replayFile)
        return RecordStep::Ended;
    const bool haveHold = haveAction && input.ReadReplayValue(hold);
    if (!input.replayFile)
        return RecordStep::Ended;
    if (!haveHold)
        return RecordStep::FrameDone;
    ApplyRecord(input, action, hold);
    return RecordStep::Applied;
}

}  // namespace

void InputState::PlayReplayFrame()
{
    std::fill(std::begin(padHold), std::end(padHold), 0);
    RecordStep step;
    while ((step = ApplyNextRecord(*this)) == RecordStep::Applied) {
    }
    if (step == RecordStep::Ended)
        std::fill(std::begin(padHold), std::end(padHold), 0);
    else
        WrapIncrement(replayFrame);
}

// The end marker is written when the game-over menu opens, where the next
// record would stand; a play whose last frames held nothing reaches it
// early. The playback then runs on without input, the stream held on the
// marker, and ends at the marker's read after the game-over menu opened.
bool InputState::ReadReplayValue(int32_t& value)
{
    value = 0;
    if (!replayFile)
        return false;
    const bool whole = ReadReplayCell(replayFile, value);
    if (value != kReplayEndMarker)
        return whole;
    if (gPauseMenu.gameOver != 0)
        EndReplayPlayback(FrontEndScreenTitle);
    else
        std::fseek(replayFile, -4, SEEK_CUR);
    return false;
}

int32_t InputState::ReadReplayInt()
{
    int32_t value = 0;
    ReadReplayValue(value);
    return value;
}
