// Stage 2's boss hook: the lap's copy of each fight, the fighter by kind and
// the phase by the phases left, with the values in which the laps differ.
#include "stages/stage02/stage02_boss.h"

#include "stages/stage02/stage02_boss_phases.h"

#include <climits>
#include <string_view>

using namespace Stage02Fight;

namespace {

// The fight's kind string is matched against these two; a boss of any other kind gets no update
// from this hook.
constexpr std::string_view kMidbossKind = "MIDDLE";
constexpr std::string_view kBossKind = "BOSS";
// LAP 2's OVERDRIVE card runs at this phasesLeft value, far above the 1 to 5 the lap-two boss
// otherwise counts through, so the two never meet.
constexpr int32_t kOverdrivePhase = 99;

// ---- The midboss ----------------------------------------------------------

constexpr SweepVolleyShot kLapOneLeftVolley[] = {
    {"MIZUDANLB", 2.5, -1.0, 90.0, 135.0, false},
    {"KOUDANB", 2.0, 10.0, 90.0, 135.0, true},
};
constexpr SweepVolleyShot kLapOneRightVolley[] = {
    {"MIZUDANB", 2.5, 1.0, 90.0, 45.0, false},
    {"KOUDANLB", 2.0, 10.0, 90.0, 45.0, true},
};
// Left and right tables pair entry by entry, and in each pair the fifth numbers add up to 180 (135
// and 45, 137 and 43).
constexpr SweepVolleyShot kLapTwoLeftVolley[] = {
    {"MIZUDANLB", 4.0, -1.0, 90.0, 135.0, false},
    {"KOUDANB", 3.5, 10.0, 90.0, 135.0, true},
    {"MIZUDANDB", 4.0, -1.0, 90.0, 137.0, false},
    {"KOUDANPU", 3.5, 10.0, 270.0, 137.0, true},
};
constexpr SweepVolleyShot kLapTwoRightVolley[] = {
    {"MIZUDANB", 4.0, 1.0, 90.0, 45.0, false},
    {"KOUDANLB", 3.5, 10.0, 90.0, 45.0, true},
    {"MIZUDANPU", 4.0, 1.0, 90.0, 43.0, false},
    {"KOUDANDB", 3.5, 10.0, 270.0, 43.0, true},
};

// The 2 and 4 equal the lengths of the tables beside them; FireVolley reads that many entries from
// each side, so the count must change together with the tables.
constexpr MidbossSweepValues kLapOneMidboss{kLapOneLeftVolley, kLapOneRightVolley, 2, true, 10.0};
constexpr MidbossSweepValues kLapTwoMidboss{kLapTwoLeftVolley, kLapTwoRightVolley, 4, false, 4.0};

// ---- The boss's bursts ----------------------------------------------------

constexpr BurstGroup kBurstA[] = {
    {30, "SYOUDANB", "SYOUDANLB", -10.0, 1, 20, 15, 5.0},
    {20, "TYUUDANB", "TYUUDANLB", -10.0, 1, 20, 15, 5.0},
    {10, "OODAMAB", "OODAMALB", -10.0, 1, 20, 15, 5.0},
};
constexpr BurstGroup kBurstB[] = {
    {2, "SYOUDANB", "SYOUDANLB", -45.0, 1, 75, 10, 3.0},
    {1, "TYUUDANB", "TYUUDANLB", -45.0, 1, 75, 10, 3.5},
};
constexpr BurstGroup kBurstC[] = {
    {60, "SYOUDANB", "SYOUDANLB", -30.0, 1, 90, 20, 5.0},
    {40, "TYUUDANB", "TYUUDANLB", -30.0, 1, 90, 20, 5.0},
    {20, "OODAMAB", "OODAMALB", -30.0, 1, 90, 20, 5.0},
    {16, "SYOUDANPU", "SYOUDANDB", -30.0, -1, 60, 15, 5.0},
    {8, "TYUUDANPU", "TYUUDANDB", -30.0, -1, 60, 15, 5.0},
    {4, "OODAMAPU", "OODAMADB", -30.0, -1, 60, 15, 5.0},
};
constexpr BurstGroup kBurstD[] = {
    {10, "SYOUDANDB", "SYOUDANPU", -45.0, 1, 75, 15, 2.5},
    {5, "TYUUDANDB", "TYUUDANPU", -45.0, 1, 75, 15, 3.0},
    {3, "OODAMADB", "OODAMAPU", -45.0, 1, 75, 15, 3.5},
};

// The count inside each burst's braces matches its table's length (3, 2, 6, 3) and has to follow
// any change to the table.
constexpr SweepAttackValues kLapOneFirstAttack{650, false, true, 2.0, {kBurstA, 3, false}, 330, true};
constexpr SweepAttackValues kLapOneSecondAttack{600, true, false, 2.0, {kBurstB, 2, true}, 330, false};
constexpr SweepAttackValues kLapTwoFirstAttack{600, false, true, 3.5, {kBurstC, 6, false}, 270, true};
constexpr SweepAttackValues kLapTwoSecondAttack{600, true, false, 3.5, {kBurstD, 3, true}, 270, false};

// ---- The cards --------------------------------------------------------------

constexpr SpiralSize kSmallSpirals[] = {{INT32_MIN, "SYOUDANB"}};
constexpr SpiralSize kGrowingSpirals[] = {{1000, "SYOUDANB"}, {500, "TYUUDANB"}, {INT32_MIN, "OODAMAB"}};

// Each lap's cards carry their own index, 5 and 6 on LAP 1 and 7 and 8 on LAP 2, so the laps use
// separate save cells.
constexpr WaterValues kLapOneWater{{kStage02WaterCard, 1750, 70, 1000000}, 88.0, 4, 9.0, true, false};
constexpr WaterValues kLapTwoWater{{kStage02WaterCardLapTwo, 1750, 70, 1750000}, 85.0, 10, 11.0, false, true};

constexpr WhirlpoolValues kLapOneWhirlpool{
    {kStage02WhirlpoolCard, 1250, 70, 1500000}, true, 40, kSmallSpirals, 0.015, 0.75, 120, INT32_MIN};
constexpr WhirlpoolValues kLapTwoWhirlpool{
    {kStage02WhirlpoolCardLapTwo, 1500, 70, 2500000}, false, 15, kGrowingSpirals, 0.03, 1.5, 60, 750};

// Only two phase counts do anything: 2 runs the sweeps and 1 the exit; any other count leaves the
// midboss untouched this frame.
void Midboss(Boss& boss, const MidbossSweepValues& sweeps)
{
    switch (boss.phasesLeft) {
    case 2:
        MidbossSweeps(boss, sweeps);
        break;
    case 1:
        MidbossLeaves(boss);
        break;
    default:
        break;
    }
}

void LapOneBoss(Boss& boss)
{
    switch (boss.phasesLeft) {
    case 4:
        BossSweepAttack(boss, kLapOneFirstAttack);
        break;
    case 3:
        BossWaterCard(boss, kLapOneWater);
        break;
    case 2:
        BossSweepAttack(boss, kLapOneSecondAttack);
        break;
    case 1:
        BossWhirlpoolCard(boss, kLapOneWhirlpool);
        break;
    default:
        break;
    }
}

// LAP 2 adds a fifth phase, the anchor card at 1, and sends phase 99 to the OVERDRIVE card.
void LapTwoBoss(Boss& boss)
{
    switch (boss.phasesLeft) {
    case 5:
        BossSweepAttack(boss, kLapTwoFirstAttack);
        break;
    case 4:
        BossWaterCard(boss, kLapTwoWater);
        break;
    case 3:
        BossSweepAttack(boss, kLapTwoSecondAttack);
        break;
    case 2:
        BossWhirlpoolCard(boss, kLapTwoWhirlpool);
        break;
    case 1:
        BossAnchorCard(boss);
        break;
    case kOverdrivePhase:
        BossOverdriveCard(boss);
        break;
    default:
        break;
    }
}

}  // namespace

// The lap is read on every call, so each frame picks that lap's value tables; one Midboss routine
// serves both laps, while the boss has a routine per lap because its phase counts differ.
void Stage02UpdateBoss(Boss& boss)
{
    const bool lapTwo = gStageState.lapTwo != 0;
    if (boss.kind == kMidbossKind)
        Midboss(boss, lapTwo ? kLapTwoMidboss : kLapOneMidboss);
    else if (boss.kind == kBossKind) {
        if (lapTwo)
            LapTwoBoss(boss);
        else
            LapOneBoss(boss);
    }
}

// Same layout as the midboss's intro, but with 180 where that one has 60 and its last flag false.
IntroStep Stage02Fight::CardIntro(double x, double y)
{
    return {true, x, y, 180, true, 180, false};
}

// The boss turns to facing 0 only on a call where StartCharge returns true.
void Stage02Fight::CardCharge(Boss& boss)
{
    if (StartCharge(true))
        boss.facing = 0;
}
