// Replay recording: one 12-byte record (frame, action, hold count) per held
// action and recorded pass, and the end marker -1 at a game over. With no
// replay stream open (no SAVEDATA directory) nothing is written; the frame
// number still counts.
#include "services/input_state.h"

#include "platform/kit.h"
#include "services/replay_header.h"

void InputState::RecordReplayFrame()
{
    for (int32_t a = 0; a < kInputActionCount; ++a) {
        const int32_t p = GetActionButton(a);
        if (p < 0 || p >= kPadButtonCount) {
            SysDebugPrintf("ハンドルエラー\n");
            continue;
        }
        if (padHold[p] > 0)
            WriteReplayRecord(a);
    }
    ++replayFrame;
}

void InputState::WriteReplayRecord(int32_t action)
{
    if (!replayFile)
        return;
    WriteReplayInt(replayFile, replayFrame);
    WriteReplayInt(replayFile, action);
    WriteReplayInt(replayFile, GetHeldFrames(action));
}

void InputState::WriteReplayEnd()
{
    if (replayFile)
        WriteReplayInt(replayFile, kReplayEndMarker);
}

void InputState::CloseReplayStream()
{
    if (replayFile) {
        std::fclose(replayFile);
        replayFile = nullptr;
    }
}
