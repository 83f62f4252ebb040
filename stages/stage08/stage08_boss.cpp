// Stage 8's boss hook: the lap's copy of each fight and the phase by the
// phases left, with the values in which the laps differ.
#include "stages/stage08/stage08_boss.h"

#include "play/boss.h"
#include "play/spell_cards.h"
#include "stages/stage08/stage08_boss_phases.h"

#include <iterator>
#include <string_view>

namespace {

using namespace Stage08Boss;

// A boss whose kind is neither of these runs no fight code in Stage08UpdateBoss.
constexpr std::string_view kMidbossKind = "MIDDLE";
constexpr std::string_view kBossKind = "BOSS";

// Torb's zigzag figures.
constexpr FigureStep kFigureLapOne[] = {
    {121, 133, -10, 0, 2}, {134, 146, 10, 12, 1}, {147, 172, 0, -12, 2},
    {173, 185, 10, 12, 1}, {186, 198, -10, 0, 1},
};
// Each step moves the boss by a fixed amount on every frame of its inclusive frame range. LAP 2's
// figure spans frames 121–328 where LAP 1's spans 121–198.
constexpr FigureStep kFigureLapTwo[] = {
    {121, 133, 0, -12, 2},  {134, 146, -10, 12, 1}, {147, 159, 10, 12, 1},  {160, 185, 0, -12, 2},
    {186, 198, 10, 12, 1},  {199, 211, -10, 12, 1}, {212, 224, 0, -12, 2},  {225, 237, -10, 0, 2},
    {238, 250, 10, -12, 2}, {251, 263, 10, 12, 1},  {264, 289, -10, 0, 2},  {290, 302, 10, 12, 1},
    {303, 315, 10, -12, 2}, {316, 328, -10, 0, 2},
};
// The bursts come right after each figure ends (199 after 198, 329 after 328). A burst that draws
// no base continues from the previous base plus its step.
constexpr StarBurstAt kBurstsLapOne[] = {{199, true, true, 7.5}, {229, false, false, 0.0}};
constexpr StarBurstAt kBurstsLapTwo[] = {
    {329, true, true, 3.75}, {337, false, false, 3.75}, {345, true, false, 3.75}, {353, false, false, 0.0}};

// The per-lap values for Torb's two phases. The counts are taken with std::size so they always
// match their arrays.
struct MidbossLap {
    DashPhaseValues dash;
    BloodCardValues blood;
};

// The blood values pair ring spacing with growth so the inner radius runs from 0 to about 60 over
// the volleys of frames 60–240: LAP 1 fires 13 volleys every 15 frames growing 5 each, and LAP 2
// fires 37 every 5 frames growing 1.6667.
const MidbossLap kMidbossLapOne{
    {kFigureLapOne, static_cast<int32_t>(std::size(kFigureLapOne)), 0.0, 4, 198, 1.5, 180.0, kBurstsLapOne,
     static_cast<int32_t>(std::size(kBurstsLapOne)), 360},
    {{kStage08MidbossCard, 1350, 70, 3000000}, 15, 0.1, 0.2, 5.0, 5},
};

const MidbossLap kMidbossLapTwo{
    {kFigureLapTwo, static_cast<int32_t>(std::size(kFigureLapTwo)), 180.0, 3, 328, 2.0, 270.0, kBurstsLapTwo,
     static_cast<int32_t>(std::size(kBurstsLapTwo)), 522},
    {{kStage08MidbossCardLapTwo, 1000, 70, 5000000}, 5, 0.12, 0.24, 1.6667, 2},
};

// Kesu's sweeps.
constexpr BallFan kBallsLapOne[] = {{12, 30, 2.0, 0.0}};
// LAP 2 sweeps with two fans at different speeds, the second turned 15 degrees from the first.
constexpr BallFan kBallsLapTwo[] = {{10, 36, 0.75, 0.0}, {10, 36, 1.5, 15.0}};
constexpr int32_t kRowsLapOne[] = {80, 144, 208};
constexpr int32_t kRowsLapTwo[] = {80, 112, 144, 176, 208, 240};
// One firing period per row; each row array and its period array have the same length.
constexpr int32_t kPeriodsLapOne[] = {6, 6, 6};
constexpr int32_t kPeriodsLapTwo[] = {2, 2, 2, 3, 3, 3};

// Holds one value set for each of Kesu's phases. hasOverdrive decides whether the overdrive phase
// does anything.
struct BossLap {
    KunaiRingValues rings;
    SweepCardValues sweeps;
    KunaiShiftValues shifts;
    CharmCardValues charms;
    ScissorValues scissors;
    StoneCardValues stones;
    bool hasOverdrive;
};

const BossLap kBossLapOne{
    {20, 18, 3.0, 8, 15, 24, 2.0, 80, 12.0},
    {{kStage08SweepCard, 600, 70, 3200000},
     {"OODAMAY", 2, kBallsLapOne, 1, 3, 60, 11.8, kRowsLapOne, kPeriodsLapOne,
      {{"FUDALB", 4}, {"FUDAR", 0}, {"FUDAB", 5}, {"FUDADB", 6}}, 240}},
    {40, 90, false, 15, 24, 3.0, 8, 20, 18, 2.0, 9.0, 80},
    {{kStage08CharmCard, 1000, 70, 3400000}, "FUDAB", 5, 0.125, 10, 27.5},
    {10, 6, 60, 30.0, 2.5, 100},
    {kStage08StoneCard, 6000000, 2, 120, 390.0},
    false,
};

const BossLap kBossLapTwo{
    {24, 15, 5.0, 3, 20, 18, 4.0, 15, 9.0},
    {{kStage08SweepCardLapTwo, 600, 70, 5200000},
     {"OODAMAY", 2, kBallsLapTwo, 2, 6, 30, 22.8, kRowsLapTwo, kPeriodsLapTwo,
      {{"FUDALB", 4}, {"FUDAR", 0}, {"FUDAB", 5}, {"FUDADB", 6}}, 240}},
    {99, 60, true, 20, 18, 5.0, 3, 24, 15, 4.0, 7.5, 15},
    {{kStage08CharmCardLapTwo, 1000, 70, 5400000}, "FUDAR", 0, 0.25, 5, -27.5},
    {6, 8, 45, 22.5, 2.125, 60},
    {kStage08StoneCardLapTwo, 7000000, 4, 72, 342.0},
    true,
};

// Only phasesLeft 2 and 1 run anything; any other count leaves the midboss idle.
void MidbossFight(Boss& boss, const MidbossLap& lap)
{
    switch (boss.phasesLeft) {
    case 2: DashPhase(boss, lap.dash); break;
    case 1: BloodCard(boss, lap.blood); break;
    default: break;
    }
}

// The phases count down from 6 to 1. kOverdrivePhase runs the card only on a lap that has it, so
// on LAP 1 that phase does nothing.
void BossFight(Boss& boss, const BossLap& lap)
{
    switch (boss.phasesLeft) {
    case 6: KunaiRingPhase(boss, lap.rings); break;
    case 5: SweepCard(boss, lap.sweeps); break;
    case 4: KunaiShiftPhase(boss, lap.shifts); break;
    case 3: CharmCard(boss, lap.charms); break;
    case 2: ScissorPhase(boss, lap.scissors); break;
    case 1: StoneCard(boss, lap.stones); break;
    case kOverdrivePhase:
        if (lap.hasOverdrive)
            KesuOverdriveCard(boss);
        break;
    default: break;
    }
}

}  // namespace

void Stage08UpdateBoss(Boss& boss)
{
    // The lap is read again on every call, and the chosen copy is static data passed by const
    // reference.
    const bool two = gStageState.lapTwo != 0;
    if (boss.kind == kMidbossKind)
        MidbossFight(boss, two ? kMidbossLapTwo : kMidbossLapOne);
    else if (boss.kind == kBossKind)
        BossFight(boss, two ? kBossLapTwo : kBossLapOne);
}
