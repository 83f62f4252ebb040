// Stage 16's boss hook: only the boss, then the phase by the phases left;
// the OVERDRIVE card only on LAP 2.
#include "stages/stage16/stage16_boss.h"

#include "play/boss.h"
#include "stages/stage16/stage16_boss_phases.h"
#include "stages/stage16/stage16_boss_phases5_1.h"
#include "stages/stage16/stage16_boss_shared.h"
#include "stages/common/stage_common.h"

#include <string_view>

namespace {

using namespace Stage16Fight;

// phasesLeft selects the phase: 15 down to 1 on either lap, and 99 for the OVERDRIVE card, which
// runs only when LapTwo() is true. Any other value leaves the frame without a phase.
void BossFight(Boss& boss)
{
    switch (boss.phasesLeft) {
    case 15: OpeningBombs(boss); break;
    case 14: WallCard(boss); break;
    case 13: ReversingFans(boss); break;
    case 12: WaterfallCard(boss); break;
    case 11: BombSpiral(boss); break;
    case 10: WindCard(boss); break;
    case 9: TurningFans(boss); break;
    case 8: BlackoutCard(boss); break;
    case 7: BombRings(boss); break;
    case 6: WingCard(boss); break;
    case 5: OrbitingRings(boss); break;
    case 4: ExplosionCard(boss); break;
    case 3: CorridorCard(boss); break;
    case 2: CannonCard(boss); break;
    case 1: LastCard(boss); break;
    case 99:
        if (LapTwo())
            FinalOverdriveCard(boss);
        break;
    default: break;
    }
}

}  // namespace

void Stage16UpdateBoss(Boss& boss)
{
    // Bosses of any other kind get no fight from this hook.
    if (boss.kind == std::string_view("BOSS"))
        BossFight(boss);
}
