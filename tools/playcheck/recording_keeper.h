// The recording of each play of a run, kept under the run's names: the
// first play's as given, the next ones with ".1", ".2", ... added.
//
// The game writes the running play's recording to SAVEDATA/Replay.svd and
// deletes it when the stage is restarted (or left from the pause menu);
// the keeper holds the file open from the play's start, so that what the
// play recorded can still be copied once the next play has begun.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

inline constexpr const char* kRecordingPath = "SAVEDATA/Replay.svd";

// The file of one play of a run: the path as given for the first, with
// ".1", ".2", ... for the plays after it.
std::string PlayPath(const std::string& path, int32_t play);

class RecordingKeeper {
public:
    // path "" keeps nothing.
    explicit RecordingKeeper(std::string path) : path_(std::move(path)) {}
    ~RecordingKeeper();
    RecordingKeeper(const RecordingKeeper&) = delete;
    RecordingKeeper& operator=(const RecordingKeeper&) = delete;

    // After the StartPlay pass of play n: holds its recording. False, said
    // with the reason, when it is missing or not a regular file.
    bool Hold(int32_t play);
    // Once play n's recording stream is closed, with recordingError its
    // write error (InputState::replayWriteError): writes what the held
    // recording holds to the file of play n, which must be a regular file
    // or missing. False, said with the reason, when a write fails or the
    // recording was cut short (then the file is not written).
    bool Keep(int32_t play, int recordingError);

private:
    std::string path_;
    FILE* held_ = nullptr;

    void Release();
};
