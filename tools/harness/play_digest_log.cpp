/*
 * Writes each counted play frame's two digests as one hex line into a checked file that Open
 * starts anew.
 */
#include "tools/harness/play_digest_log.h"

#include "play/pause_menu.h"
#include "play/stage_state.h"
#include "tools/harness/play_state_hash.h"

#include <cinttypes>
#include <cstdio>

bool PlayDigestLog::Open(const std::string& path)
{
    return Close() && (path.empty() || file_.Open(path));
}

void PlayDigestLog::Write()
{
    if (!file_.Writing() || PlayPaused() || gStageState.InEnding())
        return;
    const PlayDigests d = PlayStateDigests();
    char line[40];
    // Two 16-digit fields, a space and a newline make 34 characters, which fit the 40-byte buffer.
    const int n = std::snprintf(line, sizeof line, "%016" PRIx64 " %016" PRIx64 "\n", d.play, d.looks);
    file_.Write(line, static_cast<size_t>(n));
}
