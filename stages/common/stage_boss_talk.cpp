// The wait for a fight that opens its own dialogue.
#include "stages/common/stage_boss_talk.h"

#include "play/boss.h"
#include "play/talk.h"

namespace StageScript {

void WaitForBossTalking(StageState& stage)
{
    stage.holdClock = 1;
    if (gTalk.active != 0)
        gTalk.RunStageTalk();
    if (gBoss.defeated == 1)
        stage.holdClock = 0;
}

}  // namespace StageScript
