// Kesu's plain phases: rings and fans of kunai while she drifts now and
// then toward the player's column.
#include "stages/stage08/stage08_boss_phases.h"

#include "play/boss.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"
#include "stages/stage08/stage08.h"

namespace Stage08Boss {

namespace {

// vars: 0 a turn or alternation, 1 the drift counter, 2 the drift switch,
// 3 a second turn or spread.
constexpr int32_t kTurn = 0, kDriftCount = 1, kDrifting = 2, kSpread = 3;
constexpr int32_t kFireFrom = 120;
constexpr IntroStep kStandingIntro{false, 0.0, 0.0, 0, true, 60, true};

// Starts the counter at 1 so Drift's 120 and 150 checks fall as its comment says. It also clears
// both turns, stops the drift and lets the attack's charge start again.
void StartDrifting(Boss& boss)
{
    boss.chargeStarted = 0;
    boss.vars[kTurn] = 0.0;
    boss.vars[kDriftCount] = 1.0;
    boss.vars[kDrifting] = 0.0;
    boss.vars[kSpread] = 0.0;
}

// Drifts for 30 frames, then stands for 119: the counter runs from 1 and
// goes back to 1 at 150.
void Drift(Boss& boss)
{
    const int32_t n = ToInt32(boss.vars[kDriftCount]);
    // The counter is put back to 1 at 150, so it never reaches 151. Both modulo tests therefore
    // act as plain equality checks on 120 and 150.
    if (n % 121 == 120)
        boss.vars[kDrifting] = 1.0 - boss.vars[kDrifting];
    if (n % 151 == 150) {
        boss.vars[kDrifting] = 1.0 - boss.vars[kDrifting];
        boss.vars[kDriftCount] = 1.0;
    }
    if (boss.vars[kDrifting] == 1.0)
        boss.WanderNearPlayer(1.75, 30);
    boss.vars[kDriftCount] += 1.0;
}

// The attack step: nothing for 120 frames, then the phase's fire and the
// drift every frame.
template <class Fire>
void Attack(Boss& boss, Fire&& fire)
{
    // Nothing fires or drifts before frame 120. Because 120 is a multiple of 30, the first
    // 30-frame volleys come at 120 itself. Every period in the lap values is used as a modulus
    // here, so none may be 0.
    const int32_t f = boss.phaseFrame;
    if (f >= kFireFrom) {
        fire(f);
        Drift(boss);
    }
    ++boss.phaseFrame;
}

// Every kunai appears over 10 frames, with hit radius 3 and graze radius 4.5.
void KunaiFan(const Boss& boss, const char* image, int32_t colour, double speed, double angle, int32_t count,
              int32_t step)
{
    BulletSpawn s = Stage08Shot(boss.x, boss.y, image, colour, 10.0, 3.0, 4.5);
    s.speed = speed;
    s.angle = angle;
    gBulletManager.SpawnFan(s, count, step);
}

void Shot()
{
    gSoundManager.PlayEffect("SHOT", 1.0);
}

// The entry of phases 4 and 2: to (224, 136), the gauge of a phase before
// a card, the bonus carried on.
void EnterMoving(Boss& boss, int32_t time, int32_t frames)
{
    // Unlike KunaiRingPhase, which starts with a bonus of 0, these phases pass on the bonus the
    // previous phase left.
    if (boss.phaseStarted == 0)
        StartAttack(&kPairGauge, {800, time, 1}, static_cast<uint64_t>(boss.bonus));
    if (RunIntro({true, 224.0, 136.0, frames, true, frames, true}))
        StartDrifting(boss);
}

}  // namespace

void KunaiRingPhase(Boss& boss, const KunaiRingValues& v)
{
    // While the dialogue holds, nothing else in the phase runs, not even its start.
    if (HoldForDialogue())
        return;
    if (boss.phaseStarted == 0)
        StartAttack(&kPairGauge, {800, 99, 1}, 0);
    if (boss.phaseStep == 0) {
        if (RunIntro(kStandingIntro))
            StartDrifting(boss);
    } else if (boss.phaseStep == 3) {
        StartCharge(false);
        Attack(boss, [&](int32_t f) {
            if (f % 30 == 0) {
                Shot();
                // The aimed ring and the turning wheel each close a full circle: count × step is
                // 360 on both laps (20 × 18 and 15 × 24 on LAP 1).
                KunaiFan(boss, "KUNAIDANPI", 8, v.ringSpeed, AimAtPlayer(boss.x, boss.y), v.ringCount,
                         v.ringStep);
            }
            if (f % v.wheelPeriod == 0)
                KunaiFan(boss, "KUNAIDANPU", 7, v.wheelSpeed, boss.vars[kTurn] + 90, v.wheelCount, v.wheelStep);
            if (f % v.turnPeriod == 0)
                boss.vars[kTurn] += v.turnStep;
        });
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

void KunaiShiftPhase(Boss& boss, const KunaiShiftValues& v)
{
    if (boss.phaseStep == 0) {
        EnterMoving(boss, v.time, v.entryFrames);
    } else if (boss.phaseStep == 3) {
        // Only the LAP 2 values ask for a charge here.
        if (v.charges)
            StartCharge(false);
        Attack(boss, [&](int32_t f) {
            if (f % 30 == 0) {
                Shot();
                // Each ring is turned 10 degrees further than the one before, so successive rings
                // spiral.
                KunaiFan(boss, "KUNAIDANG", 3, v.ringSpeed, boss.vars[kSpread] + 90, v.ringCount, v.ringStep);
                boss.vars[kSpread] += 10.0;
            }
            if (f % v.aimedPeriod == 0) {
                // kTurn toggles between 0 and 1 every shiftPeriod, so the aimed fan alternates
                // between aimed straight at the player and shifted by v.shift degrees.
                const double angle = AimAtPlayer(boss.x, boss.y) + v.shift * boss.vars[kTurn];
                KunaiFan(boss, "KUNAIDANLB", 4, v.aimedSpeed, angle, v.aimedCount, v.aimedStep);
            }
            if (f % v.shiftPeriod == 0)
                boss.vars[kTurn] = 1.0 - boss.vars[kTurn];
        });
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

void ScissorPhase(Boss& boss, const ScissorValues& v)
{
    if (boss.phaseStep == 0) {
        EnterMoving(boss, 40, 90);
    } else if (boss.phaseStep == 3) {
        Attack(boss, [&](int32_t f) {
            if (f % v.period == 0) {
                Shot();
                // The two fans mirror each other about centre ± open. While kTurn is 0 the opening
                // grows by one unit per volley, and while it is 1 it shrinks from 9, so the blades
                // close and open in turn.
                const double centre = v.turnUnit * boss.vars[kTurn] + 90;
                const double open = v.spread * boss.vars[kSpread];
                KunaiFan(boss, "KUNAIDANR", 0, 1.5, centre + open, v.count, v.step);
                KunaiFan(boss, "KUNAIDANR", 0, 1.5, centre - open, v.count, v.step);
                boss.vars[kSpread] += boss.vars[kTurn] == 0.0 ? 1.0 : -1.0;
            }
            if (f % v.flipPeriod == 0) {
                boss.vars[kTurn] = 1.0 - boss.vars[kTurn];
                // A flip to 1 starts the opening at 9, and a flip back to 0 starts it at 0.
                boss.vars[kSpread] = boss.vars[kTurn] == 1.0 ? 9.0 : 0.0;
            }
        });
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

}  // namespace Stage08Boss
