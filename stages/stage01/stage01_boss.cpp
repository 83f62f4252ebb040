// Stage 1's boss hook: the lap's copy of each fight, the fighter by kind and
// the phase by the phases left, with the values in which the laps differ.
#include "stages/stage01/stage01_boss.h"

#include "stages/stage01/stage01_boss_phases.h"

#include <string_view>

namespace {

// boss.kind is compared against these two strings; any other kind does nothing in
// Stage01UpdateBoss.
constexpr std::string_view kMidbossKind = "MIDDLE";
constexpr std::string_view kBossKind = "BOSS";
// Only a lap whose hasOverdrive is set runs anything in this phase.
constexpr int32_t kOverdrivePhase = 99;

// The midboss's gauge on LAP 1: one bar, white as the attack it shows.
constexpr LifeGauge kMidbossGauge{40.0, 40.0, 20.0, 0.0, 317.0, 0, 0};

// The laps differ in gauge, in the numbers MidbossAttack receives, and in the drop: lap two passes
// nullptr where lap one passes DropMidbossItems.
constexpr MidbossAttackValues kLapOneMidbossAttack{&kMidbossGauge, 2, 90, 300, 0.5, 526, 76, DropMidbossItems};
constexpr MidbossAttackValues kLapTwoMidbossAttack{&kPairGauge, 1, 60, 276, 0.75, 433, 124, nullptr};

// Lap one's two turrets are the top pair of lap two's four, which match the turret counts 2 and 4
// in the lights values below.
constexpr TurretPlace kTopTurrets[] = {{96, 48}, {352, 48}};
constexpr TurretPlace kCornerTurrets[] = {{96, 48}, {352, 48}, {96, 432}, {352, 432}};

// Each lap's boss fight.
struct BossLap {
    // Both ring attacks, single and double, read these same values.
    RingAttackValues rings;
    bool firstIntroShields;
    LightsCardValues lights;
    SwarmCardValues swarm;
    bool hasOverdrive;
};

// Lap two swaps in the LapTwo card indices and larger final numbers for both cards.
const BossLap kLapOneBoss{
    {3.0, 290},
    false,
    {{kStage01LightsCard, 900, 70, 1000000}, kTopTurrets, 2, 60, false},
    {{kStage01SwarmCard, 1000, 70, 1200000}, 120, 3, false, 90, 5, 72},
    false,
};

const BossLap kLapTwoBoss{
    {6.0, 180},
    true,
    {{kStage01LightsCardLapTwo, 900, 70, 2000000}, kCornerTurrets, 4, 30, true},
    {{kStage01SwarmCardLapTwo, 1000, 70, 2200000}, 90, 25, true, 60, 15, 24},
    true,
};

void LapOneMidboss(Boss& boss)
{
    // phasesLeft counts down: on lap one, 2 is the attack and 1 the exit.
    switch (boss.phasesLeft) {
    case 2:
        MidbossAttack(boss, kLapOneMidbossAttack);
        break;
    case 1:
        MidbossExit(boss, false);
        break;
    default:
        break;
    }
}

void LapTwoMidboss(Boss& boss)
{
    // Lap two puts the wires card between the attack and the exit.
    switch (boss.phasesLeft) {
    case 3:
        MidbossAttack(boss, kLapTwoMidbossAttack);
        break;
    case 2:
        MidbossWiresCard(boss);
        break;
    case 1:
        MidbossExit(boss, true);
        break;
    default:
        break;
    }
}

void BossFight(Boss& boss, const BossLap& lap)
{
    // From 4 down to 1: single ring, lights card, double ring, swarm card.
    switch (boss.phasesLeft) {
    case 4:
        BossSingleRingAttack(boss, lap.rings, lap.firstIntroShields);
        break;
    case 3:
        BossLightsCard(boss, lap.lights);
        break;
    case 2:
        BossDoubleRingAttack(boss, lap.rings);
        break;
    case 1:
        BossSwarmCard(boss, lap.swarm);
        break;
    case kOverdrivePhase:
        if (lap.hasOverdrive)
            BossOverdriveCard(boss);
        break;
    default:
        break;
    }
}

}  // namespace

void Stage01UpdateBoss(Boss& boss)
{
    // The lap comes from the global stage state, not from the boss.
    const bool lapTwo = gStageState.lapTwo != 0;
    if (boss.kind == kMidbossKind) {
        if (lapTwo)
            LapTwoMidboss(boss);
        else
            LapOneMidboss(boss);
    } else if (boss.kind == kBossKind) {
        BossFight(boss, lapTwo ? kLapTwoBoss : kLapOneBoss);
    }
}

double ShotSlant(const Boss& boss)
{
    // vars[2] at 0 gives -135, any other value 135; PlaceTurret adds this to vars[0], and both the
    // overdrive intro and the lights card's intro set vars[2] back to 0.
    return boss.vars[2] == 0.0 ? -135.0 : 135.0;
}
