// A play's digests frame by frame: one line per frame that ran the play,
// its play-state and looks digests (play_state_hash.h) in hex. Frames with
// the pause or game-over menu up, and the frames of the last stages'
// endings (which a playback skips on its way to the replay list), are left
// out, so that a recording and its playback write the same lines.
#pragma once

#include <cstdio>
#include <string>

class PlayDigestLog {
public:
    PlayDigestLog() = default;
    ~PlayDigestLog() { Close(); }
    PlayDigestLog(const PlayDigestLog&) = delete;
    PlayDigestLog& operator=(const PlayDigestLog&) = delete;

    // Starts the file anew; "" writes nothing. False when it cannot be made.
    bool Open(const std::string& path);
    // After a play frame: its line, unless the frame is one left out.
    void Write() const;
    void Close();

private:
    FILE* file_ = nullptr;
};
