// A play's digests frame by frame: one line per frame that ran the play,
// its play-state and looks digests (play_state_hash.h) in hex. Frames with
// the pause or game-over menu up, and the frames of the last stages'
// endings (which a playback skips on its way to the replay list), are left
// out, so that a recording and its playback write the same lines.
//
// Every write is checked through to the close (checked_file.h): the first
// that fails is said once, and the log writes nothing more.
#pragma once

#include "tools/harness/checked_file.h"

#include <string>

class PlayDigestLog {
public:
    // Closes the last file, then starts the one at path anew; "" writes
    // nothing. False when the last file failed or the new one cannot be
    // made.
    bool Open(const std::string& path);
    // After a play frame: its line, unless the frame is one left out.
    void Write();
    // False when any write of the file failed.
    bool Close() { return file_.Close(); }
    bool Failed() const { return file_.Failed(); }

private:
    CheckedFile file_;
};
