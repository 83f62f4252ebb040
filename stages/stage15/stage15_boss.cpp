// Stage 15's boss hook: the fighter, then the phase by the phases left;
// the OVERDRIVE card only on LAP 2.
#include "stages/stage15/stage15_boss.h"

#include "play/boss.h"
#include "stages/stage15/stage15_boss_phases6_1.h"
#include "stages/stage15/stage15_boss_shared.h"
#include "stages/stage15/stage15_midboss.h"
#include "stages/common/stage_common.h"

#include <string_view>

namespace {

using namespace Stage15Fight;

void BossFight(Boss& boss)
{
    // Phases count down from 10. Phases 8 and 4 run the same function, which tells them apart by
    // reading phasesLeft itself.
    switch (boss.phasesLeft) {
    case 10: GearPhase(boss); break;
    case 9: BoxCard(boss); break;
    case 8: LoopingLaserPhase(boss); break;
    case 7: WindCard(boss); break;
    case 6: Stage15Late::StreamCrossAttack(boss); break;
    case 5: Stage15Late::ClosingWallsCard(boss); break;
    case 4: LoopingLaserPhase(boss); break;
    case 3: Stage15Late::SteeredStreamsCard(boss); break;
    case 2: Stage15Late::BlackHoleCard(boss); break;
    case 1: Stage15Late::WanderingPointCard(boss); break;
    // Phase 99 runs its card only on lap two; on lap one that frame does nothing.
    case 99:
        if (LapTwo())
            Stage15Late::WanderingPointOverdrive(boss);
        break;
    default: break;
    }
}

}  // namespace

void Stage15UpdateBoss(Boss& boss)
{
    // Any other boss kind gets no update.
    const std::string_view kind = boss.kind;
    if (kind == "MIDDLE")
        RunMidboss(boss);
    else if (kind == "BOSS")
        BossFight(boss);
}
