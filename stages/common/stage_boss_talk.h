// A wait for the end of a fight during which the fight itself may open a
// dialogue (a midboss that talks on her way out): the scene runs on every
// frame it is open, and the clock moves on once the fighter is beaten.
#pragma once

#include "play/stage_hooks.h"

namespace StageScript {

void WaitForBossTalking(StageState& stage);

}  // namespace StageScript
