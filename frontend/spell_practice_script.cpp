// The spell-practice script. Stand-in until the practice screen lands: it
// only moves the stage clock on, as every script does at its end.
#include "frontend/front_end.h"
#include "play/stage_state.h"

void SpellPracticeScript(StageState& stage)
{
    if (stage.holdClock == 0)
        ++stage.stageClock;
}
