// Stage 6's boss hook: the lap's copy of each fight and the phase by the
// phases left, with the values in which the laps differ.
#include "stages/stage06/stage06_boss.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/spell_cards.h"
#include "services/registries.h"
#include "stages/stage06/stage06_boss_phases.h"

#include <iterator>
#include <string_view>

namespace {

using namespace Stage06Fight;

// The midboss's two phase value sets for one lap; Stage06UpdateBoss picks a whole set by lap, so
// the warps and the cage always come from the same lap.
struct MidbossLap {
    WarpAttackValues warps;
    CageCardValues cage;
};

// The warp values give 5 rings 72 degrees apart (5 × 72 = 360), so each volley spans the full
// circle; LAP 2 does the same with 12 × 30.
const MidbossLap kMidbossLapOne{
    {45.0, 30, 5, 72, false},
    {{kStage06CageCard, 1400, 70, 2000000}, 40, 0.0125, 0.5},
};

// The opening phase's body radius on LAP 2 is a hundredth of LAP 1's.
const MidbossLap kMidbossLapTwo{
    {0.45, 60, 12, 30, true},
    {{kStage06CageCardLapTwo, 1400, 70, 3000000}, 24, 0.01875, 0.75},
};

// Phases are counted down: 3 is the warps, 2 the cage, 1 the exit, and any other value leaves the
// frame idle.
void MidbossFight(Boss& boss, const MidbossLap& lap)
{
    switch (boss.phasesLeft) {
    case 3: WarpAttack(boss, lap.warps); break;
    case 2: CageCard(boss, lap.cage); break;
    case 1: MidbossExit(boss); break;
    default: break;
    }
}

// BurstAttack takes these rows in turn; LAP 2 adds a third row and tighter star rings (4 stars 90
// apart instead of 2 at 180).
constexpr StarStyle kBurstLapOne[] = {
    {15, 2, 180, "BSTARB", 5, 0, 2, 10, 4, 90, "HANTENY", 2, 1},
    {10, 2, 180, "BSTARY", 2, 1, 4, 15, 4, 90, "HANTENB", 5, 0},
};
constexpr StarStyle kBurstLapTwo[] = {
    {15, 4, 90, "BSTARB", 5, 0, 2, 8, 6, 60, "HANTENR", 0, 0},
    {10, 2, 180, "BSTARY", 2, 1, 4, 10, 4, 90, "HANTENY", 2, 0},
    {8, 2, 180, "BSTARR", 0, 2, 8, 15, 4, 90, "HANTENB", 5, 0},
};

// The boss's six phase value sets for one lap, plus whether the OVERDRIVE phase runs at all.
struct BossLap {
    BounceAttackValues bounce;
    BallCardValues balls;
    BurstAttackValues burst;
    SpiralCardValues spirals;
    WrapAttackValues wrap;
    WallCardValues wall;
    bool hasOverdrive;
};

const BossLap kBossLapOne{
    {30, 1, 4, 90, 1},
    {{kStage06BallCard, 1200, 70, 2200000}, 60, 10, 36},
    {220, 340, 82.5, kBurstLapOne, static_cast<int32_t>(std::size(kBurstLapOne))},
    {{kStage06SpiralCard, 1500, 70, 2500000}, 60, false, 12, 30, 12, 30},
    {15, 3, 120, 1, 4, 90, 0.0},
    {{kStage06WallCard, 2500, 99, 3000000}, 53, 2, 30, "DLASER", 10, 210},
    false,
};

const BossLap kBossLapTwo{
    {15, 2, 8, 45, 2},
    {{kStage06BallCardLapTwo, 1200, 70, 3200000}, 30, 20, 18},
    {320, 380, 55.0, kBurstLapTwo, static_cast<int32_t>(std::size(kBurstLapTwo))},
    {{kStage06SpiralCardLapTwo, 1500, 70, 3500000}, 45, true, 10, 36, 20, 18},
    {10, 4, 90, 2, 5, 72, 180.0},
    {{kStage06WallCardLapTwo, 2150, 70, 4000000}, 52, 4, 15, "DLASERY", 20, 180},
    true,
};

// Phases run 6 down to 1; kOverdrivePhase reaches OverdriveBallCard only when the lap's flag is
// set, so on LAP 1 that phase does nothing.
void BossFight(Boss& boss, const BossLap& lap)
{
    switch (boss.phasesLeft) {
    case 6: BounceAttack(boss, lap.bounce); break;
    case 5: BallCard(boss, lap.balls); break;
    case 4: BurstAttack(boss, lap.burst); break;
    case 3: SpiralCard(boss, lap.spirals); break;
    case 2: WrapAttack(boss, lap.wrap); break;
    case 1: WallCard(boss, lap.wall); break;
    case kOverdrivePhase:
        if (lap.hasOverdrive)
            OverdriveBallCard(boss);
        break;
    default: break;
    }
}

}  // namespace

// Reads the lap flag on every call; a kind other than "MIDDLE" or "BOSS" gets no fight logic.
void Stage06UpdateBoss(Boss& boss)
{
    const bool two = gStageState.lapTwo != 0;
    if (boss.kind == std::string_view("MIDDLE"))
        MidbossFight(boss, two ? kMidbossLapTwo : kMidbossLapOne);
    else if (boss.kind == std::string_view("BOSS"))
        BossFight(boss, two ? kBossLapTwo : kBossLapOne);
}

namespace Stage06Fight {

// Only the position, appear frames, image, colour and radii are named; every other field keeps
// what BulletSpawn gives unnamed members, and the callers set the rest. The image key is looked up
// in gImageRegistry on each call.
BulletSpawn BossShot(const Boss& boss, const char* image, int32_t colour, double hitRadius, double grazeRadius,
                     double appearFrames)
{
    return {.x = static_cast<double>(boss.x), .y = static_cast<double>(boss.y), .appearFrames = appearFrames,
            .image = gImageRegistry.Get(image), .colour = colour, .hitRadius = hitRadius, .grazeRadius = grazeRadius};
}

int32_t LusaviPortrait()
{
    return gImageRegistry.Get("LUSAVIPIC");
}

bool RunCardIntro(bool moves)
{
    return RunIntro({moves, 224.0, 136.0, 180, true, 180, false});
}

// Rows y = 48, 80, …, 432 make 13 rows with two glows each, 26 in all, at x 64 and 384, the same
// columns the ball card uses.
void SpawnSideGlows()
{
    for (int32_t y = 48; y <= 432; y += 32) {
        gEffectManager.Spawn(64.0, y, "POWER", 0, 2, 60.0, 0);
        gEffectManager.Spawn(384.0, y, "POWER", 0, 2, 60.0, 0);
    }
}

}  // namespace Stage06Fight
