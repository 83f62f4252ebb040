// Stage 5's boss hook: the lap's copy of the fights, the fighter by its
// kind and the phase by the phases left.
#include "stages/stage05/stage05_boss.h"

#include "play/spell_cards.h"
#include "stages/stage05/stage05.h"
#include "stages/stage05/stage05_boss_phases.h"

#include <string_view>

namespace Stage05Fight {

double AimFromBoss(const Boss& boss)
{
    return AimAtPlayer(boss.x, boss.y);
}

}  // namespace Stage05Fight

namespace {

using namespace Stage05Fight;

// The three flood card indices that a lap hands to the boss's phases, plus whether the OVERDRIVE
// phase fights on that lap.
struct LapCards {
    int32_t firstFlood, secondFlood, lastFlood;
    bool hasOverdrive;
};

constexpr LapCards kLapOne{kStage05FirstFloodCard, kStage05SecondFloodCard, kStage05LastFloodCard, false};
// Only the LAP 2 copy enables the OVERDRIVE card, with the card indices 25 to 27.
constexpr LapCards kLapTwo{kStage05FirstFloodCardLapTwo, kStage05SecondFloodCardLapTwo,
                           kStage05LastFloodCardLapTwo, true};

void BossFight(Boss& boss, const LapCards& lap)
{
    // The phases count down from 5 to 1. Any other count, and the OVERDRIVE phase on LAP 1, leaves
    // the boss idle for that frame.
    switch (boss.phasesLeft) {
    case 5: CurtainPhase(boss); break;
    case 4: FirstFloodCard(boss, lap.firstFlood); break;
    case 3: RingPhase(boss); break;
    case 2: SecondFloodCard(boss, lap.secondFlood); break;
    case 1: LastFloodCard(boss, lap.lastFlood); break;
    case kOverdrivePhase:
        if (lap.hasOverdrive)
            DiveCard(boss);
        break;
    default: break;
    }
}

}  // namespace

void Stage05UpdateBoss(Boss& boss)
{
    const std::string_view kind = boss.kind;
    if (kind == "BOSS") {
        // The lap is read every frame, so the choice of copy follows LapTwo() and is not stored.
        BossFight(boss, LapTwo() ? kLapTwo : kLapOne);
        return;
    }
    // A midboss acts only while exactly one phase is left. Any unknown kind is ignored.
    if (boss.phasesLeft != 1)
        return;
    if (kind == "MIDDLE1")
        SearcherPhase(boss);
    else if (kind == "MIDDLE2")
        InterceptorPhase(boss);
}
