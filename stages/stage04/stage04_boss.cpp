// Stage 4's boss hook: the lap's copy of the fight and the phase by the
// phases left, with the values in which the laps differ.
#include "stages/stage04/stage04_boss.h"

#include "play/effect.h"
#include "play/player.h"
#include "play/spell_cards.h"
#include "services/registries.h"
#include "stages/stage04/stage04_boss_phases.h"

#include <string_view>

namespace {

constexpr std::string_view kBossKind = "BOSS";

// One lap's values for every phase; Stage04UpdateBoss picks kLapOne or kLapTwo afresh on each
// update from the stage's lapTwo flag, so the phases never store which lap they are in.
struct BossLap {
    RabbitAttackValues rabbits;
    MoonCardValues moon;
    PoisonAttackValues poison;
    LaserCardValues lasers;
    OrbitCardValues orbits;
    bool hasOverdrive;
};

// LAP 1: rabbits every 45 and 90 frames from one side, a single laser fan that alternates each
// cycle with curveStep 0.0 so the fans never curve, and no OVERDRIVE phase.
const BossLap kLapOne{
    {45, 90, false},
    {{kStage04MoonCard, 1000, 70, 1500000},
     {2.0, 292.5, "OODAMAY", 2, 0},
     {2, "USAGIY", 2, 0.15, 7, 4, 1, 112.0, 64.0, "USAGIW2", "USAGIW", 9, -0.15, 0.0}},
    {750, false, 1, false},
    {{kStage04LaserCard, 900, 60, 1500000}, false, 1, 10, 36, 1.75, 0.0, 0.0, 0.0, 22.5},
    {{kStage04OrbitCard, 1250, 70, 2000000}, 93.75, 3, 0.075, false},
    false,
};

// LAP 2: shorter rabbit periods from both sides, twin lasers and curving fans (curveStep 0.25),
// orbit rings with accel -0.075 that face the boss to 4 on the charge, and hasOverdrive set.
const BossLap kLapTwo{
    {20, 60, true},
    {{kStage04MoonCardLapTwo, 1000, 70, 2500000},
     {3.0, 247.5, "OODAMAY", 2, 0},
     {6, "USAGIY", 2, 0.5, 10, 8, 2, 112.0, 64.0, "USAGIW2", "USAGIW", 9, -0.5, 0.0}},
    {900, true, 3, true},
    {{kStage04LaserCardLapTwo, 900, 60, 2500000}, true, 2, 12, 30, 2.0, 9999.0, 0.25, 1.75, 15.0},
    {{kStage04OrbitCardLapTwo, 1250, 70, 3000000}, 468.75, 4, -0.075, true},
    true,
};

void BossFight(Boss& boss, const BossLap& lap)
{
    // Each count of phasesLeft maps to one phase; kOverdrivePhase runs only on a lap with
    // hasOverdrive, and any other count leaves the boss idle this frame.
    switch (boss.phasesLeft) {
    case 5:
        RabbitAttack(boss, lap.rabbits);
        break;
    case 4:
        MoonCard(boss, lap.moon);
        break;
    case 3:
        PoisonAttack(boss, lap.poison);
        break;
    case 2:
        LaserCard(boss, lap.lasers);
        break;
    case 1:
        OrbitCard(boss, lap.orbits);
        break;
    case kOverdrivePhase:
        if (lap.hasOverdrive)
            OverdriveCard(boss);
        break;
    default:
        break;
    }
}

}  // namespace

void Stage04UpdateBoss(Boss& boss)
{
    // Only a boss of kind "BOSS" is driven; any other kind is left untouched.
    if (boss.kind == kBossKind)
        BossFight(boss, gStageState.lapTwo != 0 ? kLapTwo : kLapOne);
}

int32_t SolkaPortrait()
{
    return gImageRegistry.Get("SOLKAPIC");
}

// Called under a fade's black, at frame 151 of the orbit card's intro with bossY 136, so the jump
// is hidden.
void PlaceForFade(Boss& boss, double bossY)
{
    boss.x = 224.0;
    boss.y = bossY;
    gPlayer.x = 209.0;
    gPlayer.y = 404.0;
}

void SpawnFade(const char* kind)
{
    gEffectManager.Spawn(0.0, 0.0, kind, 0, kFadeLayer, kFadeFrames, 0);
}
