// The end of the game's last stages: the fade to black, the ending dialogue
// in picture mode, the staff roll and the return to the front end.
#pragma once

#include "play/stage_state.h"

namespace StageScript {

// Clock values 3400 to 3405 of a last stage; any other clock does nothing.
// 3400 holds the clock over 120 music fade steps; 3401 to 3404 open the
// ending dialogue, run it, start the staff roll and wait for it (all four
// pass at once in playback); 3405 returns to the front end.
void RunEnding(StageState& stage);

}  // namespace StageScript
