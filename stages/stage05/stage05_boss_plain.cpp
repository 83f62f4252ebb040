// Pemba's two plain phases: a curtain of water drops that hangs over the
// field and falls row by row, then top rows again while she wanders after
// the player; and rings of drops that spread from her and fall.
#include "stages/stage05/stage05.h"
#include "stages/stage05/stage05_boss_phases.h"
#include "stages/common/stage_phase_ends.h"

#include "play/player.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace Stage05Fight {

namespace {

// ---- The curtain (phase 5) ------------------------------------------------------
// vars[0] the random offset of the current row, vars[4] 1 once the opening
// curtain has fallen.

struct CurtainLap {
    int32_t rows, columns;
    double rowStep, columnStep;
    int32_t delayStep, offsetRange;
    double topRowY;
    int32_t wanderFrom;
    double wanderSpeed;
    int32_t restartAt;      // the frame count that restarts the cycle
    int32_t restartTo;
    double accel;
};

constexpr CurtainLap kCurtainLaps[2] = {
    {8, 11, 56.0, 41.6, 30, 42, -40.0, 240, 1.5, 285, 45, 0.05},
    {20, 31, 32.0, 15.0, 15, 15, -16.0, 330, 0.5, 375, 240, 0.08},
};
constexpr IntroStep kCurtainIntro{false, 0.0, 0.0, 0, true, 90, true};
constexpr int32_t kCurtainFrame = 120;
constexpr int32_t kTopRowFrame = 240;
constexpr double kGapSquared = 1024.0;

const CurtainLap& Curtain()
{
    return kCurtainLaps[LapTwo() ? 1 : 0];
}

BulletSpawn CurtainDrop(double accel)
{
    BulletSpawn drop = Stage05Shot("SYOUDANLB", 4, 30.0, 3.5, 5.25);
    drop.behaviour = "WAVE";
    drop.speedLimit = 1.5;
    drop.accel = accel;
    drop.angle = 90.0;
    drop.spinSprite = 1;
    drop.spinSpeed = 150;
    drop.uncancellable = 1;
    drop.killOffscreen = 0;
    return drop;
}

// One row of drops at y, each waiting `delay` frames before it falls; with
// a gap round the player when asked.
void CurtainRow(Boss& boss, const CurtainLap& lap, double y, int32_t delay, bool gap)
{
    boss.vars[0] = RngNextInt(lap.offsetRange);
    BulletSpawn drop = CurtainDrop(lap.accel);
    drop.param = delay;
    for (int32_t c = 0; c < lap.columns; ++c) {
        const double x = lap.columnStep * c + boss.vars[0];
        const double dx = x - gPlayer.x;
        const double dy = y - gPlayer.y;
        if (gap && dx * dx + dy * dy <= kGapSquared)
            continue;
        SpawnShot(x, y, drop);
    }
}

void CurtainAttack(Boss& boss)
{
    const CurtainLap& lap = Curtain();
    StartCharge(false);
    if (boss.phaseFrame == kCurtainFrame && boss.vars[4] == 0.0) {
        gSoundManager.PlayEffect("BELL", 1.0);
        for (int32_t r = 0; r < lap.rows; ++r)
            CurtainRow(boss, lap, 16.0 + lap.rowStep * r, 150 + lap.delayStep * r, true);
    }
    if (boss.phaseFrame == kTopRowFrame)
        CurtainRow(boss, lap, lap.topRowY, 0, false);
    ++boss.phaseFrame;
    if (boss.phaseFrame >= lap.wanderFrom)
        boss.WanderNearPlayer(lap.wanderSpeed, 45);
    if (boss.phaseFrame >= lap.restartAt && boss.moving == 0) {
        boss.phaseFrame = lap.restartTo;
        boss.vars[4] = 1.0;
    }
}

// ---- The rings (phase 3) ------------------------------------------------------
// vars[0] the ring's heading, vars[1] the ring clock.

constexpr IntroStep kRingIntro{true, 224.0, 240.0, 90, true, 90, true};
constexpr int32_t kFirstRingFrame = 120;

void RingAttack(Boss& boss)
{
    const bool two = LapTwo();
    StartCharge(false);
    if (boss.phaseFrame >= kFirstRingFrame) {
        if (static_cast<int32_t>(boss.vars[1]) % (two ? 40 : 100) == 0) {
            boss.vars[0] = RngNextInt(360);
            BulletSpawn drop = Stage05Shot("SYOUDANB", 5, 30.0, 3.5, 5.25);
            drop.behaviour = "WAVE2";
            drop.speedLimit = 1.5;
            drop.accel = two ? 0.08 : 0.05;
            drop.spinSprite = 1;
            drop.spinSpeed = 150;
            drop.uncancellable = 1;
            drop.angle = boss.vars[0];
            drop.x = boss.x;
            drop.y = boss.y;
            gBulletManager.SpawnRing(drop, two ? 60 : 36, two ? 6 : 10, boss.vars[0], 0.0);
        }
        boss.vars[1] += 1.0;
    }
    ++boss.phaseFrame;
}

}  // namespace

void CurtainPhase(Boss& boss)
{
    if (HoldForDialogue())
        return;
    if (boss.phaseStarted == 0)
        StartAttack(&kPairGauge, {950, 80, 1}, 0);
    if (boss.phaseStep == 0) {
        if (RunIntro(kCurtainIntro)) {
            boss.chargeStarted = 0;
            boss.vars[4] = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        CurtainAttack(boss);
    }
    if (PhaseOverWithoutFraction(boss))
        EndPlainPhase();
}

void RingPhase(Boss& boss)
{
    if (boss.phaseStarted == 0)
        StartAttack(&kPairGauge, {950, LapTwo() ? 40 : 80, 1, 45.0, kBossShotRadius},
                    static_cast<uint64_t>(boss.bonus));
    if (boss.phaseStep == 0) {
        if (RunIntro(kRingIntro)) {
            boss.vars[1] = 0.0;
            boss.chargeStarted = 0;
            boss.facing = 0;
        }
    } else if (boss.phaseStep == 3) {
        RingAttack(boss);
    }
    if (PhaseOverWithoutFraction(boss))
        EndPlainPhase();
}

}  // namespace Stage05Fight
