// The ten 32-bit cells at the start of a replay file (the recording
// SAVEDATA\Replay.svd and its copies); the input records follow at byte 40.
#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr const char* kReplayFile = "SAVEDATA\\Replay.svd";
inline constexpr int32_t kReplayHeaderCells = 10;
inline constexpr long kReplayHeaderBytes = 4 * kReplayHeaderCells;
// Where the frame number of the next record would stand: the play ended here.
inline constexpr int32_t kReplayEndMarker = -1;

struct ReplayHeader {
    int32_t team = 0;     // 0 team 0, 1 team 1
    int32_t stage = 0;    // 1..16
    int32_t lap = 0;      // 0 LAP 1, any other value LAP 2
    int32_t mode = 0;     // the lap select's value: 0, 1 or 5
    int32_t seed = 0;
    int32_t year = 0;     // local year - 2000 at the start of the play
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;

    // Reads the cells from the stream's position (the start of the file);
    // cells past the end of the file read 0.
    static ReplayHeader Read(FILE* file);
    // Writes the cells one by one through the save-file cell accessor; 0
    // when every one went through, else the errno of the first that failed.
    int Write(const char* path) const;
    // A header a playback can start from: team 0 or 1, a stage 1..16 and a
    // known mode. The date is only shown; any lap value is a lap.
    bool Playable() const;
};

// One 32-bit little-endian value of a replay file; false when the stream
// did not take all of it.
bool WriteReplayInt(FILE* file, int32_t value);
// Reads one; false, with the value 0, when fewer than 4 bytes are left.
bool ReadReplayCell(FILE* file, int32_t& value);
