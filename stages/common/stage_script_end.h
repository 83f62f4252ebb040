// The last stretch that most stage timelines share once the boss's fight
// has started: her opening dialogue, the wait for the fight's end, the
// closing dialogue, the clear bonus and the end of the stage.
#pragma once

#include "play/stage_state.h"

#include <cstdint>

namespace StageScript {

// The clocks of the stretch, each the stage's own.
struct BossStretch {
    int32_t openingTalk;  // the dialogue the fight's start opened
    int32_t wait;         // held until the boss is beaten
    int32_t closingTalk;  // the dialogue after the fight
    int32_t clear;        // the clear bonus
    int32_t end;          // the end of the stage, every frame until it leaves
};

// The step of the stretch due at the script's clock, if any.
void RunBossStretch(StageState& stage, const BossStretch& stretch);

}  // namespace StageScript
