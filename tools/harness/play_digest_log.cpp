#include "tools/harness/play_digest_log.h"

#include "platform/base/fs.h"
#include "play/pause_menu.h"
#include "play/stage_state.h"
#include "tools/harness/play_state_hash.h"

#include <cinttypes>

bool PlayDigestLog::Open(const std::string& path)
{
    Close();
    return path.empty() || (file_ = FsOpenAsIs(path, "w")) != nullptr;
}

void PlayDigestLog::Write() const
{
    if (!file_ || PlayPaused() || gStageState.InEnding())
        return;
    const PlayDigests d = PlayStateDigests();
    std::fprintf(file_, "%016" PRIx64 " %016" PRIx64 "\n", d.play, d.looks);
}

void PlayDigestLog::Close()
{
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
}
