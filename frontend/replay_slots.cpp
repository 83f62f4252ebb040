// The replay slots' files and their summary lines.
#include "frontend/replay_slots.h"

#include "platform/base/fs_write.h"
#include "services/front_end.h"
#include "services/input_state.h"
#include "services/replay_header.h"
#include "services/save_file.h"

#include <cmath>
#include <sstream>

namespace {

constexpr const char* kEmptySlotLine = "--/--/--　--:--　------　-----　------";
constexpr const char* kSlotKeeps = "the slot keeps what it held";

enum HeaderCell : int32_t {
    HeaderTeam = 0,
    HeaderStage = 1,
    HeaderLap = 2,
    HeaderYear = 5,
    HeaderMonth = 6,
    HeaderDay = 7,
    HeaderHour = 8,
    HeaderMinute = 9,
};

// Each read opens the file anew: a cell of a vanished file reads -1, one
// past the end of a short file 0.
int32_t Cell(const std::string& path, int32_t cell)
{
    return gSaveFile.ReadInt(path.c_str(), cell);
}

// Below 10 gets a "0" in front, -1 included ("0-1").
std::string TwoDigits(int32_t value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string ReplaySlotPath(int32_t slot)
{
    return "Replay\\Replay" + std::to_string(slot) + ".rpy";
}

std::string ReplaySlotLine(const std::string& path)
{
    if (gSaveFile.Exists(path.c_str()) == -1)
        return kEmptySlotLine;
    std::ostringstream line;
    line << Cell(path, HeaderYear) << "/" << TwoDigits(Cell(path, HeaderMonth)) << "/"
         << TwoDigits(Cell(path, HeaderDay)) << "　" << TwoDigits(Cell(path, HeaderHour)) << ":"
         << TwoDigits(Cell(path, HeaderMinute));
    line << (Cell(path, HeaderTeam) == 0 ? "　TEAM-A　" : "　TEAM-B　");
    line << (Cell(path, HeaderLap) == 0 ? "LAP-1　STAGE" : "LAP-2　STAGE");
    // The area as the stream writes a double: 1..8 without a point.
    line << std::ceil(Cell(path, HeaderStage) * 0.5);
    return line.str();
}

// The line names the file at fault: the recording when it was cut short or
// cannot be read, else the slot.
bool KeepRecordingInSlot(const std::string& slotPath)
{
    if (gInputState.replayWriteError != 0) {
        FsSayWriteFailed(kReplayFile, gInputState.replayWriteError,
                         "this play's recording was cut short, so the slot keeps what it held");
        return false;
    }
    int error = 0;
    bool recordingFailed = false;
    if (!FsReplaceWithCopy(kReplayFile, slotPath, error, &recordingFailed)) {
        if (recordingFailed)
            FsSayReadFailed(kReplayFile, error, kSlotKeeps);
        else
            FsSayWriteFailed(slotPath, error, kSlotKeeps);
        return false;
    }
    FsWriteWentThrough(slotPath);
    return true;
}

void FrontEnd::BuildReplaySlotLines()
{
    for (int32_t slot = 1; slot <= kReplaySlots; ++slot)
        replaySlotLines[slot - 1] = ReplaySlotLine(ReplaySlotPath(slot));
}
