// The counters a wave keeps in the stage's param elements, and the wave
// that puts them back at 0 in its last frame.
#pragma once

#include "stages/common/stage_common.h"

#include <cstdint>

namespace StageScript {

// The wave counters param[0] .. param[count - 1] back at 0.
void ClearParams(StageState& stage, int32_t count);

// RunWave, and in its last frame the first `count` param elements back
// at 0. True in that frame.
template <class Actions>
bool RunWaveClearingParams(StageState& stage, int32_t length, int32_t count, Actions&& actions)
{
    if (!RunWave(stage, length, actions))
        return false;
    ClearParams(stage, count);
    return true;
}

}  // namespace StageScript
