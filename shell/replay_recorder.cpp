// Replay recording. Stand-in until the replay recorder lands: with no
// replay stream open a recorded pass writes nothing and only counts.
#include "shell/input_state.h"

void InputState::RecordReplayFrame()
{
    ++replayFrame;
}

void InputState::WriteReplayEnd()
{
    if (!replayFile)
        return;
    const int32_t marker = -1;
    std::fwrite(&marker, sizeof marker, 1, replayFile);
}

void InputState::CloseReplayStream()
{
    if (replayFile) {
        std::fclose(replayFile);
        replayFile = nullptr;
    }
}
