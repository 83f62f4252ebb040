// Stage 11's boss hook: Solka or Nolve by kind, then the phase by the
// phases left; each phase reads the lap where the laps differ.
#include "stages/stage11/stage11_boss.h"

#include "play/stage_state.h"
#include "stages/stage11/stage11_boss_phases.h"

#include <string_view>

using namespace Stage11Fight;

namespace {

constexpr std::string_view kMidbossKind = "MIDDLE";
constexpr std::string_view kBossKind = "BOSS";
constexpr int32_t kOverdrivePhase = 99;

void SolkaFight(Boss& boss)
{
    switch (boss.phasesLeft) {
    case 3: RingsAttack(boss); break;
    case 2: StrayCard(boss); break;
    case 1: HopperCard(boss); break;
    default: break;
    }
}

void NolveFight(Boss& boss, bool lapTwo)
{
    switch (boss.phasesLeft) {
    case 8: TrackAttack(boss); break;
    case 7: BandCard(boss); break;
    case 6: CircleAttack(boss); break;
    case 5: GiantSawCard(boss); break;
    case 4: SquareAttack(boss); break;
    case 3: PressCard(boss); break;
    case 2: LineAttack(boss); break;
    case 1: SwellCard(boss); break;
    case kOverdrivePhase:
        if (lapTwo)
            Stage11Fight::OverdriveCard(boss);
        break;
    default: break;
    }
}

}  // namespace

void Stage11UpdateBoss(Boss& boss)
{
    if (boss.kind == kMidbossKind)
        SolkaFight(boss);
    else if (boss.kind == kBossKind)
        NolveFight(boss, gStageState.lapTwo != 0);
}
