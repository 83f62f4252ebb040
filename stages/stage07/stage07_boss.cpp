// Stage 7's boss hook: the midboss or the pair by kind, the lap's copy, and
// the phase by the phases left, with the values in which the laps differ.
#include "stages/stage07/stage07_boss.h"

#include "play/boss.h"
#include "play/stage_state.h"
#include "stages/stage07/stage07_boss_phases.h"

#include <string_view>

using namespace Stage07;

namespace {

constexpr std::string_view kMidbossKind = "MIDDLE";
constexpr std::string_view kBossKind = "BOSS";
// Value of phasesLeft at which PairFight runs the OVERDRIVE card, and only when the lap's table
// sets hasOverdrive; of the two tables here, only LAP 2's does.
constexpr int32_t kOverdrivePhase = 99;

// Values for the midboss's two phases in one lap: MidbossFight runs the lines at phasesLeft 2 and
// the box card at phasesLeft 1.
struct MidbossLap {
    LinesAttackValues lines;
    BoxCardValues box;
};

const MidbossLap kMidbossLapOne{
    {false, 664.0, 12, 784},
    {{kStage07MidbossCard, 1000, 70, 3000000, 18.5, 25.0}, false, 420, 450},
};

const MidbossLap kMidbossLapTwo{
    {true, 1356.0, 6, 1476},
    {{kStage07MidbossCardLapTwo, 1000, 70, 5000000, 18.5, 25.0}, true, 540, 540},
};

// Values for the pair fight in one lap, one field per phase in the order phasesLeft counts down
// from 6 to 1, plus the flag that allows phase 99.
struct BossLap {
    KnifeAttackValues knives;
    AuraCardValues auras;
    WallAttackValues walls;
    MirrorCardValues mirror;
    FanAttackValues fans;
    LaserCardValues lasers;
    bool hasOverdrive;
};

const BossLap kBossLapOne{
    {30, 3, 9.6, false, 570},
    {{kStage07AuraCard, 300, 70, 3200000}, 136.0, 166.0, 120, -0.03125},
    {false, 3, 60, 3.0, 75, 241, 1.0},
    {{kStage07MirrorCard, 200, 70, 3500000}, 5, 96},
    {5, 30, 70.0, 5},
    {{kStage07LaserCard, 700, 99, 4000000}, false},
    false,
};

const BossLap kBossLapTwo{
    {60, 2, 6.4, true, 690},
    {{kStage07AuraCardLapTwo, 300, 70, 5200000}, 240.0, 240.0, 60, -0.06},
    {true, 5, 120, 5.0, 15, 241, 4.0},
    {{kStage07MirrorCardLapTwo, 200, 70, 5500000}, 7, 64},
    {10, 27, 145.0, 3},
    {{kStage07LaserCardLapTwo, 700, 99, 6000000}, true},
    true,
};

void MidbossFight(Boss& boss, const MidbossLap& lap)
{
    if (boss.phasesLeft == 2)
        LinesAttack(boss, lap.lines);
    else if (boss.phasesLeft == 1)
        BoxCard(boss, lap.box);
}

void PairFight(Boss& boss, const BossLap& lap)
{
    // Any phasesLeft outside 1 to 6 and 99 does nothing this frame, and so does 99 when the lap
    // has no OVERDRIVE.
    switch (boss.phasesLeft) {
    case 6: KnifeAttack(boss, lap.knives); break;
    case 5: AuraCard(boss, lap.auras); break;
    case 4: WallAttack(boss, lap.walls); break;
    case 3: MirrorCard(boss, lap.mirror); break;
    case 2: FanAttack(boss, lap.fans); break;
    case 1: LaserCard(boss, lap.lasers); break;
    case kOverdrivePhase:
        if (lap.hasOverdrive)
            Stage07::OverdriveCard(boss);
        break;
    default: break;
    }
}

}  // namespace

void Stage07UpdateBoss(Boss& boss)
{
    // The lap is read from the global stage state on every frame, so one hook serves both laps; a
    // kind other than MIDDLE or BOSS gets no fight.
    const bool lapTwo = gStageState.lapTwo != 0;
    if (boss.kind == kMidbossKind)
        MidbossFight(boss, lapTwo ? kMidbossLapTwo : kMidbossLapOne);
    else if (boss.kind == kBossKind)
        PairFight(boss, lapTwo ? kBossLapTwo : kBossLapOne);
}
