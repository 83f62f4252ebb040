// Copies of the plays' recordings.
#include "tools/playcheck/recording_keeper.h"

#include "platform/base/fs.h"
#include "services/input_state.h"

std::string PlayPath(const std::string& path, int32_t play)
{
    return play <= 1 ? path : path + "." + std::to_string(play - 1);
}

RecordingKeeper::~RecordingKeeper()
{
    Release();
}

void RecordingKeeper::Release()
{
    if (held_)
        std::fclose(held_);
    held_ = nullptr;
}

bool RecordingKeeper::Hold()
{
    if (path_.empty())
        return true;
    Release();
    held_ = FsOpen(kRecordingPath, "rb");
    return held_ != nullptr;
}

bool RecordingKeeper::Keep(int32_t play)
{
    if (path_.empty())
        return true;
    if (!held_)
        return false;
    // The running play's records may still wait in the stream's buffer.
    if (gInputState.replayFile)
        std::fflush(gInputState.replayFile);
    FILE* out = FsOpenAsIs(PlayPath(path_, play), "wb");
    if (!out)
        return false;
    bool copied = std::fseek(held_, 0, SEEK_SET) == 0;
    char buffer[65536];
    size_t n = 0;
    while (copied && (n = std::fread(buffer, 1, sizeof buffer, held_)) > 0)
        copied = std::fwrite(buffer, 1, n, out) == n;
    copied = copied && !std::ferror(held_);
    return std::fclose(out) == 0 && copied;
}
