// Stage 3's boss hook: the lap's copy of the fight and the phase by the
// phases left, with the values in which the laps differ; and the steps the
// sisters' phases share.
#include "stages/stage03/stage03_boss.h"

#include "play/player.h"
#include "services/registries.h"
#include "stages/stage03/stage03_boss_phases.h"

#include <string_view>

namespace {

// Picks the lap's values by gStageState.lapTwo, then runs one of the sisters' phases by
// boss.phasesLeft, handing each phase only the values in which LAP 1 and LAP 2 differ. Phases 5
// and 4 are Holvina's, 3 and 2 Ternia's, 1 the shared sights card, and 99 the OVERDRIVE card. The
// helpers below set up a held intro, place boss and player for a swap, and change the boss's
// sprite and name.
constexpr std::string_view kBossKind = "BOSS";
constexpr int32_t kOverdrivePhase = 99;
constexpr double kPlayerSwapX = 209.0;
constexpr double kPlayerSwapY = 404.0;

// One lap's values for every phase; hasOverdrive is true only in kLapTwo, so phase 99 does nothing
// on LAP 1.
struct SistersLap {
    SpiralAttackValues spiral;
    ColumnsCardValues columns;
    VolleyAttackValues volleys;
    BellsCardValues bells;
    SightsCardValues sights;
    bool hasOverdrive;
};

const SistersLap kLapOne{
    {240, 10, 8, 45, 1.0, 2.0, 360, 6.0, 2.0},
    {{kStage03ColumnsCard, 450, 70, 1500000}, 10, 48, 12, 30, 3.5, 40, 20},
    {1100, 120.0, 60.0, 6.0, 2, 5, 2.0, 0.25, 8, 45},
    {{kStage03BellsCard, 1000, 70, 1500000}, {{180, 209, 1}, {0, 0, 1}}, 1, 4.0, 330},
    {{kStage03SightsCard, 900, 70, 2000000}, "SET", 4, 1, 1},
    false,
};

const SistersLap kLapTwo{
    {300, 5, 20, 18, 1.25, 1.5, 420, 8.0, 3.5},
    {{kStage03ColumnsCardLapTwo, 450, 70, 2500000}, 21, 25, 40, 9, 6.0, 20, 16},
    {900, 60.0, 10.0, 3.3333, 3, 8, 4.0, 0.3, 16, 22},
    {{kStage03BellsCardLapTwo, 900, 70, 2500000}, {{180, 269, 1}, {330, 600, 3}}, 2, 5.0, 630},
    {{kStage03SightsCardLapTwo, 900, 70, 3000000}, "SETR", 2, 2, 3},
    true,
};

}  // namespace

void Stage03UpdateBoss(Boss& boss)
{
    // Only the boss whose kind is "BOSS" is driven here; any other boss is left untouched.
    if (boss.kind != kBossKind)
        return;
    const SistersLap& lap = gStageState.lapTwo != 0 ? kLapTwo : kLapOne;
    // Each phasesLeft value maps to one phase; counts not listed fall to default and do nothing
    // this frame.
    switch (boss.phasesLeft) {
    case 5:
        HolvinaSpiralAttack(boss, lap.spiral);
        break;
    case 4:
        HolvinaColumnsCard(boss, lap.columns);
        break;
    case 3:
        TerniaVolleyAttack(boss, lap.volleys);
        break;
    case 2:
        TerniaBellsCard(boss, lap.bells);
        break;
    case 1:
        SistersSightsCard(boss, lap.sights);
        break;
    case kOverdrivePhase:
        if (lap.hasOverdrive)
            SistersOverdriveCard(boss);
        break;
    default:
        break;
    }
}

// Zeroes the timer's fraction before setting whole seconds, so the clock starts at exactly
// `seconds`; returns what RunIntro returns for the given length.
bool RunHeldIntro(int32_t seconds, int32_t length)
{
    gBoss.timerFraction = 0.0;
    gBoss.time = seconds;
    return RunIntro({false, 0.0, 0.0, 0, true, length, true});
}

// The player is moved to the fixed point (209, 404) whatever the boss's x and y.
void PlaceForSwap(Boss& boss, double x, double y)
{
    boss.x = x;
    boss.y = y;
    gPlayer.x = kPlayerSwapX;
    gPlayer.y = kPlayerSwapY;
}

// The sprite is looked up by key in gImageRegistry, then the boss is renamed.
void ChangeFighter(Boss& boss, const char* spriteKey, const char* name)
{
    boss.spriteHandle = gImageRegistry.Get(spriteKey);
    boss.ChangeName(name);
}
