// Stage 14's boss hook: the fighter, then the phase by the phases left;
// the OVERDRIVE card only on LAP 2.
#include "stages/stage14/stage14_boss.h"

#include "play/boss.h"
#include "stages/stage14/stage14_boss_phases.h"
#include "stages/stage14/stage14_midboss.h"
#include "stages/common/stage_common.h"

#include <string_view>

namespace {

void BossFight(Boss& boss)
{
    using namespace Stage14Fight;
    switch (boss.phasesLeft) {
    case 8: BossOpening(boss); break;
    case 7: SearchConeCard(boss); break;
    case 6: BossNeckStream(boss); break;
    case 5: OrbitingHeadsCard(boss); break;
    case 4: PartnerJoins(boss); break;
    case 3: SweepingHeadsCard(boss); break;
    case 2: BossNeckRings(boss); break;
    case 1: AuraHeadCard(boss); break;
    case 99:
        if (LapTwo())
            PairOverdriveCard(boss);
        break;
    default: break;
    }
}

}  // namespace

void Stage14UpdateBoss(Boss& boss)
{
    if (boss.kind == std::string_view("MIDDLE"))
        Stage14Fight::MidbossFight(boss);
    else if (boss.kind == std::string_view("BOSS"))
        BossFight(boss);
}
