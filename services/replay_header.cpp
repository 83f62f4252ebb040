// The replay header.
#include "services/replay_header.h"

#include "services/save_file.h"
#include "services/stage_number.h"

#include <cstring>

namespace {

// Rebuilds the value from four bytes, least significant first, so a file reads the same on any
// host; memcpy carries the bits into the signed type, so the bytes FF FF FF FF give -1.
int32_t DecodeCell(const uint8_t* bytes)
{
    const uint32_t v = uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
                       uint32_t{bytes[3]} << 24;
    int32_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
}

void EncodeCell(int32_t value, uint8_t* bytes)
{
    uint32_t v;
    std::memcpy(&v, &value, sizeof v);
    for (int32_t i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

// All four bytes go out in one fwrite; true only when every one of them went in.
bool WriteReplayInt(FILE* file, int32_t value)
{
    uint8_t bytes[4];
    EncodeCell(value, bytes);
    return std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
}

bool ReadReplayCell(FILE* file, int32_t& value)
{
    uint8_t bytes[4] = {};
    const bool whole = std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes;
    value = whole ? DecodeCell(bytes) : 0;
    return whole;
}

// The buffer starts zeroed, so a null stream or a short read leaves every missing cell at 0 once
// decoded.
ReplayHeader ReplayHeader::Read(FILE* file)
{
    uint8_t bytes[kReplayHeaderBytes] = {};
    if (file)
        std::fread(bytes, 1, sizeof bytes, file);
    int32_t cells[kReplayHeaderCells];
    for (int32_t i = 0; i < kReplayHeaderCells; ++i)
        cells[i] = DecodeCell(bytes + 4 * i);
    return ReplayHeader{cells[0], cells[1], cells[2], cells[3], cells[4],
                        cells[5], cells[6], cells[7], cells[8], cells[9]};
}

// A cell that fails does not stop the ones after it; only the errno of the first failure is
// returned.
int ReplayHeader::Write(const char* path) const
{
    const int32_t cells[kReplayHeaderCells] = {team, stage, lap, mode, seed,
                                               year, month, day, hour, minute};
    int error = 0;
    for (int32_t i = 0; i < kReplayHeaderCells; ++i) {
        if (gSaveFile.WriteInt(path, i, cells[i]) != 0 && error == 0)
            error = gSaveFile.LastWriteError();
    }
    return error;
}

bool ReplayHeader::Playable() const
{
    // Any other mode, a team outside 0..1, or a stage that ValidStage refuses makes the header
    // unplayable.
    const bool knownMode = mode == 0 || mode == 1 || mode == 5;
    return (team == 0 || team == 1) && ValidStage(stage) && knownMode;
}
