// The boss's stretch at the end of a stage's timeline.
#include "stages/common/stage_script_end.h"

#include "stages/common/stage_common.h"

namespace StageScript {

void RunBossStretch(StageState& stage, const BossStretch& stretch)
{
    const int32_t clock = stage.stageClock;
    if (clock == stretch.openingTalk)
        RunTalk(stage, false);
    else if (clock == stretch.wait)
        WaitForBoss(stage);
    else if (clock == stretch.closingTalk)
        RunTalk(stage, true);
    else if (clock == stretch.clear)
        AwardClearBonus();
    else if (clock == stretch.end)
        FinishStage(stage, false);
}

}  // namespace StageScript
