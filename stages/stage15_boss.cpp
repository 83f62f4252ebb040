// Stage 15's boss hook: the fighter, then the phase by the phases left;
// the OVERDRIVE card only on LAP 2.
#include "stages/stage15_boss.h"

#include "play/boss.h"
#include "stages/stage15_boss_shared.h"
#include "stages/stage15_midboss.h"
#include "stages/stage_common.h"

#include <string_view>

namespace {

using namespace Stage15Fight;

void BossFight(Boss& boss)
{
    switch (boss.phasesLeft) {
    case 10: SkipPhase(boss); break;
    case 9: SkipPhase(boss); break;
    case 8: SkipPhase(boss); break;
    case 7: SkipPhase(boss); break;
    case 6: SkipPhase(boss); break;
    case 5: SkipPhase(boss); break;
    case 4: SkipPhase(boss); break;
    case 3: SkipPhase(boss); break;
    case 2: SkipPhase(boss); break;
    case 1: SkipPhase(boss); break;
    case 99:
        if (LapTwo())
            SkipPhase(boss);
        break;
    default: break;
    }
}

}  // namespace

void Stage15UpdateBoss(Boss& boss)
{
    const std::string_view kind = boss.kind;
    if (kind == "MIDDLE")
        RunMidboss(boss);
    else if (kind == "BOSS")
        BossFight(boss);
}
