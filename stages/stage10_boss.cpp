// Stage 10's boss hook: the lap's copy of each fight and the phase by the
// phases left, with the values in which the laps differ.
#include "stages/stage10_boss.h"

#include "play/boss.h"
#include "stages/stage10_boss_phases.h"

#include <string_view>

namespace {

using namespace Stage10Fight;

const MidbossValues kMidbossLapOne{{15, 24}, {8, 45}, 16, 10, 30, 1.0, 30.0, 1.0};
const MidbossValues kMidbossLapTwo{{18, 20}, {9, 40}, 10, 5, 15, -1.5, 37.5, -1.5};

void MidbossFight(Boss& boss, const MidbossValues& lap)
{
    switch (boss.phasesLeft) {
    case 3: WhirlAttack(boss, lap); break;
    case 2: PairAttack(boss, lap); break;
    case 1: BurstAttack(boss, lap); break;
    default: break;
    }
}

// Dalme's fight is not in yet: it ends at once.
void BossFight(Boss& boss)
{
    boss.present = 0;
    boss.defeated = 1;
}

}  // namespace

void Stage10UpdateBoss(Boss& boss)
{
    const bool two = gStageState.lapTwo != 0;
    if (boss.kind == std::string_view("MIDDLE"))
        MidbossFight(boss, two ? kMidbossLapTwo : kMidbossLapOne);
    else if (boss.kind == std::string_view("BOSS"))
        BossFight(boss);
}
