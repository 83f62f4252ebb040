// Replay recording: one 12-byte record (frame, action, hold count) per held
// action and recorded pass, and the end marker -1 at a game over. With no
// replay stream open (no SAVEDATA directory) nothing is written; the frame
// number still counts. From the first write that fails (a full disk) the
// recording is cut short: it is said once, nothing more is written, and the
// replay cannot be kept. A value that went in only in part (a write past a
// file-size limit stops short, then fails) is cut off again, so the file
// holds whole 4-byte values.
#include "services/input_state.h"

#include "platform/base/fs_write.h"
#include "platform/kit.h"
#include "services/numeric.h"
#include "services/replay_header.h"

#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Drops what the stream still holds, so that the close writes nothing
// more, and cuts a part of a value off the end of the file. A stream with
// no file under it (a test's) is only dropped.
void StopRecordingWhole(FILE* file)
{
    __fpurge(file);
    const int fd = fileno(file);
    struct stat st;
    if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size % 4 != 0)
        (void)ftruncate(fd, st.st_size - st.st_size % 4);
}

}  // namespace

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
    if (replayWriteError == 0 && std::fflush(replayFile) != 0)
        RecordingFailed(errno);
    errno = 0;
    const bool closed = std::fclose(replayFile) == 0;
    const int closeError = errno;
    replayFile = nullptr;
    if (replayWriteError == 0 && !closed)
        RecordingFailed(closeError);
}

void InputState::RecordingFailed(int error)
{
    replayWriteError = error != 0 ? error : EIO;
    if (replayFile)
        StopRecordingWhole(replayFile);
    FsSayWriteFailed(kReplayFile, replayWriteError, "this play's replay is cut short and cannot be kept");
}
