// Replay recording: one 12-byte record (frame, action, hold count) per held
// action and recorded pass, and the end marker -1 at a game over. With no
// replay stream open (no SAVEDATA directory) nothing is written; the frame
// number still counts. From the first write that fails (a full disk) the
// recording is cut short: it is said once, nothing more is written, and the
// replay cannot be kept.
#include "services/input_state.h"

#include "platform/base/fs_write.h"
#include "platform/kit.h"
#include "services/numeric.h"
#include "services/replay_header.h"

#include <cerrno>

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
    WrapIncrement(replayFrame);
}

void InputState::WriteReplayRecord(int32_t action)
{
    if (!replayFile || replayWriteError != 0)
        return;
    errno = 0;
    if (!WriteReplayInt(replayFile, replayFrame) || !WriteReplayInt(replayFile, action) ||
        !WriteReplayInt(replayFile, GetHeldFrames(action)))
        RecordingFailed(errno);
}

void InputState::WriteReplayEnd()
{
    if (!replayFile || replayWriteError != 0)
        return;
    errno = 0;
    if (!WriteReplayInt(replayFile, kReplayEndMarker))
        RecordingFailed(errno);
}

void InputState::CloseReplayStream()
{
    if (!replayFile)
        return;
    errno = 0;
    const bool flushed = std::fflush(replayFile) == 0;
    const int flushError = errno;
    errno = 0;
    const bool closed = std::fclose(replayFile) == 0;
    const int closeError = errno;
    replayFile = nullptr;
    if (replayWriteError == 0 && !(flushed && closed))
        RecordingFailed(!flushed ? flushError : closeError);
}

void InputState::RecordingFailed(int error)
{
    replayWriteError = error != 0 ? error : EIO;
    FsSayWriteFailed(kReplayFile, replayWriteError, "this play's replay is cut short and cannot be kept");
}
