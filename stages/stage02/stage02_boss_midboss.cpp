// Stage 2's midboss: Qesta rises from the lower right, sweeps volleys from
// two points beside her, first the left one and then the right, and when
// beaten or out of time drops her items and leaves to the upper left.
#include "stages/stage02/stage02_boss_phases.h"

#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/common/stage_common.h"

#include <cmath>

namespace Stage02Fight {

namespace {

constexpr LifeGauge kMidbossGauge{40.0, 40.0, 20.0, 0.0, 317.0, 0, 0};
constexpr AttackPhase kSweepPhase{550, 40, 2};
constexpr ExitStep kExit{{625, 40, 2}, 90, 32.0, -100.0, 30, 120};
constexpr IntroStep kIntro{true, 224.0, 76.0, 60, true, 60, true};

// One cycle runs from frame 90 to 210: left volleys 120 to 149, a new sweep at 170, right volleys
// 181 to 210, then back to 90.
constexpr int32_t kFirstVolley = 120;
constexpr int32_t kTurnFrame = 150;
constexpr int32_t kRightFrom = 180;
constexpr int32_t kNewOffsetFrame = 170;
constexpr int32_t kFrontFrame = 185;
constexpr int32_t kCycleEnd = 210;
constexpr int32_t kCycleRestart = 90;

// vars[0] is the sweep v, vars[1] the offset o of the points.
void NewSweep(Boss& boss)
{
    // o moves the left point right and the right point left by the same amount.
    boss.vars[0] = 0.0;
    boss.vars[1] = RngNextInt(20);
}

void FireVolley(Boss& boss, const MidbossSweepValues& values, bool left)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const double v = boss.vars[0];
    const double o = boss.vars[1];
    const SweepVolleyShot* shots = left ? values.left : values.right;
    for (int32_t i = 0; i < values.shotsPerVolley; ++i) {
        const SweepVolleyShot& s = shots[i];
        double x, y;
        if (left) {
            // With base b on the left and 180 - b on the right the two x values mirror about 224:
            // base 135, v 0, o 0 gives about -25.0, base 45 about 473.0; x ignores boss.x, while y
            // = boss.y + 85.3 cos v.
            x = 256 * std::cos((s.base - v) * kDegToRad) + (o + 156);
            y = std::sin((90 - v) * kDegToRad) / 3 * 256 + boss.y;
        } else {
            x = 256 * std::cos((v + s.base) * kDegToRad) + (292 - o);
            y = std::sin((v + 90) * kDegToRad) / 3 * 256 + boss.y;
        }
        BulletSpawn shot = FightShot(s.image);
        shot.speed = s.speed;
        shot.angle = s.angleTimesV * v + s.angleAdd;
        shot.appearFrames = 5.0;
        shot.additive = s.glows ? 1 : 0;
        shot.animated = s.glows ? 1 : 0;
        SpawnShot(x, y, shot);
    }
    boss.vars[0] += values.sweepStep;
}

void SweepVolleys(Boss& boss, const MidbossSweepValues& values)
{
    StartCharge(false);
    const int32_t f = boss.phaseFrame;
    if (f >= kFirstVolley) {
        if (f == kTurnFrame)
            boss.facing = 5;
        // With evenFramesOnly set, frames 120 to 148 give 15 left volleys and 182 to 210 give 15
        // right ones; without it, 30 each.
        const bool fires = !values.evenFramesOnly || f % 2 == 0;
        if (f < kTurnFrame && fires)
            FireVolley(boss, values, true);
        if (f > kRightFrom && fires)
            FireVolley(boss, values, false);
    }
    if (f == kFrontFrame)
        boss.facing = 0;
    if (f == kNewOffsetFrame)
        NewSweep(boss);
    // The frame is counted before the test, so 210 is the last one played; restarting at 90 leaves
    // 30 quiet frames before the next left volley.
    if (++boss.phaseFrame > kCycleEnd) {
        boss.phaseFrame = kCycleRestart;
        NewSweep(boss);
    }
}

}  // namespace

void MidbossSweeps(Boss& boss, const MidbossSweepValues& values)
{
    if (boss.phaseStarted == 0) {
        boss.x = 450;
        boss.y = 270;
        StartAttack(&kMidbossGauge, kSweepPhase, 0);
    }
    if (boss.phaseStep == 0) {
        // Once the intro reports done, the sweep and facing are reset so the first volley starts
        // from v = 0.
        if (RunIntro(kIntro)) {
            boss.chargeStarted = 0;
            NewSweep(boss);
            boss.facing = 0;
        }
    } else if (boss.phaseStep == 3) {
        SweepVolleys(boss, values);
    }
    if (BossPhaseOver())
        EndPlainPhase(DropMidbossItems);
}

void MidbossLeaves(Boss&)
{
    RunMidbossExit(kExit, 0);
}

}  // namespace Stage02Fight
