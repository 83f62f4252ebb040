// The ending that follows the clear of the last stage of each team: the
// fade to black, the ending dialogue, the staff roll and the return to the
// front end.
#pragma once

#include "stages/stage_common.h"

namespace StageScript {

// One frame of the ending at clock 3400 .. 3405. Playback skips the
// dialogue and the staff roll and goes straight to the replay list.
void RunEnding(StageState& stage);

}  // namespace StageScript
