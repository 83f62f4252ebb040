// Copies of the plays' recordings.
#include "tools/playcheck/recording_keeper.h"

#include "services/input_state.h"

#include <cstdio>

std::string PlayPath(const std::string& path, int32_t play)
{
    return play <= 1 ? path : path + "." + std::to_string(play - 1);
}

bool RecordingKeeper::Hold()
{
    if (path_.empty())
        return true;
    held_.close();
    held_.open(kRecordingPath, std::ios::binary);
    return held_.is_open();
}

bool RecordingKeeper::Keep(int32_t play)
{
    if (path_.empty())
        return true;
    if (!held_.is_open())
        return false;
    // The running play's records may still wait in the stream's buffer.
    if (gInputState.replayFile)
        std::fflush(gInputState.replayFile);
    held_.clear();
    held_.seekg(0);
    std::ofstream out(PlayPath(path_, play), std::ios::binary | std::ios::trunc);
    out << held_.rdbuf();
    out.close();
    return !out.fail();
}
