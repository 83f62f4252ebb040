// Stage 9's boss hook: the lap's copy of the fight and the phase by the
// phases left, with the values in which the laps differ.
#include "stages/stage09/stage09_boss.h"

#include "play/boss.h"
#include "stages/stage09/stage09_boss_phases.h"

#include <string_view>

namespace {

using namespace Stage09Fight;

constexpr double kRingBodyRadius = 45.0;
// Only the opening phase sets this gauge; the later ring phases either keep the current gauge
// (nullptr) or switch to kPairGauge.
constexpr LifeGauge kOpeningGauge{198.5, 40.0, 20.0, 158.5, 158.5, 0, 2};

// Every ring phase shares the 40 and both radii, so only the hit points and gauge mode differ; for
// example, the opening phase is 500 with mode 1.
constexpr AttackPhase RingAttack(int32_t hp, int32_t gaugeMode)
{
    return {hp, 40, gaugeMode, kRingBodyRadius, kBossShotRadius};
}

// One lap's values for all ten phases, each field named by its role; Fight picks a field by
// boss.phasesLeft.
struct Lap {
    RingPhaseValues opening;   // phase 10
    RingPhaseValues second;    // phase 9
    RingPhaseValues afterTalk; // phase 7
    RingPhaseValues splits;    // phase 5
    RingPhaseValues stops;     // phase 3
    // Only this card sets firstCard, so its end drops the extra life and opens the mid-fight
    // dialogue.
    CardValues sparks;         // phase 8
    CardValues phoenix;        // phase 6
    CardValues frogs;          // phase 4
    CardValues walls;          // phase 2
    CardPhase bell;            // phase 1
    // Only LAP 2 sets this, and it is what lets phase 99 run the OVERDRIVE card.
    bool hasOverdrive;
};

// The volleys of each phase between the cards; LAP 2 fires every 3 frames
// where LAP 1 fires every 5.
constexpr TalismanVolley OpeningVolley(int32_t period)
{
    return {period, 4, 90, "FUDAB", 5, "FUDAW", 9, false, "NORMAL", 1.0, 0.17, 0.0, 0.0, 0.0};
}
constexpr TalismanVolley FasterVolley(int32_t period)
{
    return {period, 4, 90, "FUDAB", 5, "FUDAW", 9, false, "MFUDA1", 1.0, 0.25, 2.5, 0.0, 0.0};
}
constexpr TalismanVolley TurningVolley(int32_t period, double turn)
{
    return {period, 3, 120, "FUDALB", 4, "FUDAPU", 7, false, "MFUDA2", 2.0, 0.0, 0.0, turn, 0.0};
}
constexpr TalismanVolley SplittingVolley()
{
    return {5, 2, 180, "FUDAG", 3, "FUDAPI", 8, true, "MFUDA3", 2.0, 0.0, 0.0, 0.0, 0.0};
}
constexpr TalismanVolley StoppingVolley(int32_t period, double speed)
{
    return {period, 3, 120, "FUDAY", 2, "FUDADB", 6, false, "MFUDA4", speed, 0.0, speed, 0.0, 0.03};
}

// The opening phase flies in with no fire rings; the phase after the dialogue keeps the bonus and
// waits for the talk; phases 5 and 3 revive. SplittingVolley fires every 5 frames on both laps,
// while the other volleys take `period`.
constexpr Lap LapValues(bool two)
{
    // LAP 2 fires a volley every 3 frames with two fire rings; LAP 1 fires every 5 frames with one
    // ring.
    const int32_t period = two ? 3 : 5;
    const int32_t rings = two ? 2 : 1;
    return {
        {RingAttack(500, 1), &kOpeningGauge, false, true, false, false, 0, OpeningVolley(period)},
        {RingAttack(800, 2), nullptr, false, false, false, false, rings, FasterVolley(period)},
        {RingAttack(800, 1), &kPairGauge, true, false, true, false, rings, TurningVolley(period, two ? 0.35 : 0.3)},
        {RingAttack(800, 1), &kPairGauge, true, false, false, true, rings, SplittingVolley()},
        {RingAttack(650, 1), &kPairGauge, true, false, false, true, rings, StoppingVolley(period, two ? 2.5 : 2.0)},
        {{two ? kStage09SparkCardLapTwo : kStage09SparkCard, two ? 500 : 550, 70, two ? 7000000u : 5000000u},
         true, true, 240.0, true, SparkAttack},
        {{two ? kStage09PhoenixCardLapTwo : kStage09PhoenixCard, 950, 70, two ? 7200000u : 5200000u},
         false, false, 136.0, false, PhoenixAttack},
        {{two ? kStage09FrogCardLapTwo : kStage09FrogCard, 1000, 70, two ? 7400000u : 5400000u},
         false, true, 240.0, false, FrogAttack},
        {{two ? kStage09WallCardLapTwo : kStage09WallCard, 950, 70, two ? 7750000u : 5750000u},
         false, false, 136.0, false, WallAttack},
        {two ? kStage09BellCardLapTwo : kStage09BellCard, 1200, 70, two ? 8000000u : 6000000u},
        two,
    };
}

constexpr Lap kLapOne = LapValues(false);
constexpr Lap kLapTwo = LapValues(true);

void Fight(Boss& boss, const Lap& lap)
{
    // phasesLeft counts down from 10, so the cards fall on the even phases 8 to 2 between the ring
    // phases, and the bell ends the fight on 1.
    switch (boss.phasesLeft) {
    case 10: RingPhase(boss, lap.opening); break;
    case 9: RingPhase(boss, lap.second); break;
    case 8: Card(boss, lap.sparks); break;
    case 7: RingPhase(boss, lap.afterTalk); break;
    case 6: Card(boss, lap.phoenix); break;
    case 5: RingPhase(boss, lap.splits); break;
    case 4: Card(boss, lap.frogs); break;
    case 3: RingPhase(boss, lap.stops); break;
    case 2: Card(boss, lap.walls); break;
    case 1: BellCard(boss, lap.bell); break;
    // Phase 99 does nothing on LAP 1, because only kLapTwo sets hasOverdrive.
    case 99:
        if (lap.hasOverdrive)
            FeratOverdrive(boss);
        break;
    default: break;
    }
}

}  // namespace

void Stage09UpdateBoss(Boss& boss)
{
    // Only a boss of kind BOSS is driven here; any other kind returns at once without its phase
    // being touched.
    if (boss.kind != std::string_view("BOSS"))
        return;
    // The lap is checked on every call, so the values used follow LapTwo() at that moment.
    Fight(boss, LapTwo() ? kLapTwo : kLapOne);
}
