// The 25 replay slots, Replay/Replay1.rpy .. Replay/Replay25.rpy, and the
// one-line summary of each that the replay screens show.
#pragma once

#include <cstdint>
#include <string>

// The file of slot 1..25.
std::string ReplaySlotPath(int32_t slot);
// The slot's line: the date and time of the play, the team, the lap and
// the area, read cell by cell from the file's header; a fixed line of
// dashes when there is no file.
std::string ReplaySlotLine(const std::string& path);
