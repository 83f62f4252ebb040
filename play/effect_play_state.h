// What the stages' effect kinds ask of the play around them: the boss's
// spell card, the dialogue and the lap.
#pragma once

#include "play/boss.h"
#include "play/stage_state.h"
#include "play/talk.h"

// No spell card of the boss is running.
inline bool SpellOver()
{
    return gBoss.spellActive == 0;
}

// A spell card of the boss is running.
inline bool SpellRuns()
{
    return gBoss.spellActive == 1;
}

// A dialogue is on.
inline bool Talking()
{
    return gTalk.active == 1;
}

// The play is on lap two.
inline bool OnLapTwo()
{
    return gStageState.lapTwo == 1;
}
