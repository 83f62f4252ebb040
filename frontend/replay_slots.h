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
// Keeps this play's recording in the slot's file, replacing what it held:
// the copy is written beside the file and takes its place only when whole.
// False, said in one line on stderr, when the slot keeps what it held: the
// copy could not be written (the slot is named), or the recording itself
// was cut short (a full disk during the play) or cannot be read (the
// recording is named), since a cut replay would play on past its end as a
// play that never happened.
bool KeepRecordingInSlot(const std::string& slotPath);
