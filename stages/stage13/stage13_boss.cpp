// Stage 13's boss hook: the fighter, then the phase by the phases left;
// the OVERDRIVE card only on LAP 2.
#include "stages/stage13/stage13_boss.h"

#include "play/boss.h"
#include "stages/stage13/stage13_boss_phases.h"

#include <string_view>

namespace {

using namespace Stage13Fight;

void MidbossFight(Boss& boss)
{
    // Phases count down from 5 to 1. Any other value draws nothing.
    switch (boss.phasesLeft) {
    case 5: MidbossRings(boss); break;
    case 4: MidbossCrossingFans(boss); break;
    case 3: MidbossStreams(boss); break;
    case 2: MidbossRain(boss); break;
    case 1: MidbossExit(boss); break;
    default: break;
    }
}

void BossFight(Boss& boss)
{
    switch (boss.phasesLeft) {
    case 8: BossRings(boss); break;
    case 7: MirrorCard(boss); break;
    case 6: BossSlantedRings(boss); break;
    case 5: FocusCard(boss); break;
    case 4: BossFourFans(boss); break;
    case 3: SwapCard(boss); break;
    case 2: BossEllipses(boss); break;
    case 1: TurnCard(boss); break;
    // Phase 99 fights only on lap two; on lap one it does nothing.
    case 99:
        if (gStageState.lapTwo != 0)
            OverdriveFocusCard(boss);
        break;
    default: break;
    }
}

}  // namespace

void Stage13UpdateBoss(Boss& boss)
{
    // Kinds other than "MIDDLE" and "BOSS" are left untouched.
    if (boss.kind == std::string_view("MIDDLE"))
        MidbossFight(boss);
    else if (boss.kind == std::string_view("BOSS"))
        BossFight(boss);
}
