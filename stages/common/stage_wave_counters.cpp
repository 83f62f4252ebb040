// The wave counters put back at 0.
#include "stages/common/stage_wave_counters.h"

namespace StageScript {

void ClearParams(StageState& stage, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        stage.param[i] = 0.0;
}

}  // namespace StageScript
