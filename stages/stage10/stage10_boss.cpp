// Stage 10's boss hook: the lap's copy of each fight and the phase by the
// phases left, with the values in which the laps differ.
#include "stages/stage10/stage10_boss.h"

#include "play/boss.h"
#include "play/spell_cards.h"
#include "stages/stage10/stage10_boss_phases.h"

#include <string_view>

namespace {

using namespace Stage10Fight;

// The midboss hook hands one of these two copies to each attack, chosen by gStageState.lapTwo; the
// fields keep MidbossValues' own order.
const MidbossValues kMidbossLapOne{{15, 24}, {8, 45}, 16, 10, 30, 1.0, 30.0, 1.0};
const MidbossValues kMidbossLapTwo{{18, 20}, {9, 40}, 10, 5, 15, -1.5, 37.5, -1.5};

void MidbossFight(Boss& boss, const MidbossValues& lap)
{
    // The attack is chosen by the phases left: 3 whirls, 2 pairs, 1 bursts. Any other count does
    // nothing here.
    switch (boss.phasesLeft) {
    case 3: WhirlAttack(boss, lap); break;
    case 2: PairAttack(boss, lap); break;
    case 1: BurstAttack(boss, lap); break;
    default: break;
    }
}

// Each CardPhase holds a card index from stage10_boss.h. LAP 2's third figures are LAP 1's plus
// 2000000, for example 5200000 becoming 7200000.
const Lap kBossLapOne{false,
                      40,
                      {kStage10RootCard, 1000, 70, 5200000},
                      {kStage10RingCard, 1000, 70, 5400000},
                      {kStage10LatticeCard, 1250, 70, 5750000},
                      {kStage10SphereCard, 1875, 70, 6000000}};
const Lap kBossLapTwo{true,
                      99,
                      {kStage10RootCardLapTwo, 1000, 70, 7200000},
                      {kStage10BorderCard, 1000, 70, 7400000},
                      {kStage10LatticeCardLapTwo, 1250, 70, 7750000},
                      {kStage10SphereCardLapTwo, 1875, 70, 8000000}};

void BossFight(Boss& boss, const Lap& lap)
{
    switch (boss.phasesLeft) {
    case 7: CurveAttack(boss, lap); break;
    case 6: RootCard(boss, lap); break;
    case 5: SpiralAttack(boss, lap); break;
    // Phase 4 takes its CardPhase from the ringCard slot in both laps. In LAP 2 that slot holds
    // kStage10BorderCard.
    case 4:
        if (lap.two)
            BorderCard(boss, lap);
        else
            RingCard(boss, lap);
        break;
    case 3: FourColourAttack(boss, lap); break;
    case 2: LatticeCard(boss, lap); break;
    case 1: SphereCard(boss, lap); break;
    // Only LAP 2 plays anything at this phase. In LAP 1 it does nothing.
    case kOverdrivePhase:
        if (lap.two)
            LatticeOverdriveCard(boss);
        break;
    default: break;
    }
}

}  // namespace

void Stage10UpdateBoss(Boss& boss)
{
    // Any nonzero lapTwo selects the LAP 2 copies.
    const bool two = gStageState.lapTwo != 0;
    // The kind is compared by its characters. A kind other than "MIDDLE" or "BOSS" gets no update.
    if (boss.kind == std::string_view("MIDDLE"))
        MidbossFight(boss, two ? kMidbossLapTwo : kMidbossLapOne);
    else if (boss.kind == std::string_view("BOSS"))
        BossFight(boss, two ? kBossLapTwo : kBossLapOne);
}
