// The replay stream at the start of a play: a new recording, or the
// playback of a saved replay.
#pragma once

#include "services/replay_header.h"

#include <cstdio>

// Opens the replay chosen for a playback and reads its header. nullptr when
// the file cannot be opened or its header is not one a playback can start
// from (the file is closed again).
FILE* OpenPlaybackReplay(ReplayHeader& header);
// Takes team, stage, lap, mode and seed from the header and keeps the file,
// positioned at the first record, as the replay stream.
void StartPlayback(FILE* file, const ReplayHeader& header);
// Writes the header of a new recording (seeding the generator from the
// clock) and opens the recording at its first record.
void StartRecording();
// A playback that cannot start: back to the replay list, the title music on.
void ReturnToReplayList();
