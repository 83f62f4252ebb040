// The boss's second half: rings of grains in threes, the rhythm card of
// snakes that turn on the beat under rings of curling notes, and the ring
// bursts of her last plain phase.
#include "stages/stage12/stage12_boss_phases.h"

#include "play/boss.h"
#include "play/effect.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage12/stage12.h"
#include "stages/common/stage_phase_ends.h"
#include "stages/common/stage_gathered_laser.h"

namespace Stage12Fight {

namespace {

// ---- Phase 4: vars 1 the drawn heading, 2 its turn ------------------------------

void GrainTriple(Boss& boss)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    // vars[1] is drawn once at the first period frame; vars[2] turns each triple by 27.5 degrees.
    const double base = boss.vars[1] + boss.vars[2];
    BulletSpawn s = ShotFrom(boss, "KOMEDANLB", 4, 2.0, 3.0, 4.5);
    Ring(s, base, 10, 36);
    // Three pairs of rings at ±1, ±2 and ±3 degrees slow to 1.9, 1.8 and 1.7: 70 shots with the
    // first ring.
    for (int32_t j = 1; j <= 3; ++j) {
        s.speed = 1.9 - 0.1 * (j - 1);
        Ring(s, base - j, 10, 36);
        Ring(s, base + j, 10, 36);
    }
    boss.vars[2] += 27.5;
}

void Phase4Attack(Boss& boss)
{
    StartCharge(false);
    const int32_t period = LapTwo() ? 48 : 96;
    const int32_t f = boss.phaseFrame;
    if (f >= period) {
        if (f == period)
            boss.vars[1] = RngNextInt(360);
        const int32_t m = f % period;
        // Volleys fall at a quarter and three quarters of the period and at its start, none at the
        // half. With period 96 they fall at 0, 24 and 72.
        if (m == 0 || m == period / 4 || m == 3 * period / 4)
            GrainTriple(boss);
        WanderCycle(boss, 120, 150, 1.75, 30, false);
    }
    ++boss.phaseFrame;
}

// ---- The rhythm card: vars 0 the snakes' heading, 2 the notes' curl, 3 their
// heading, 4 the snakes' mirror ---------------------------------------------------

LaserSpawn Snakes(const Boss& boss)
{
    LaserSpawn l = GatheredLaser("HLASERY", 2, 5.0, 2.5, 10.0, "RHYTHM", 40);
    l.x = boss.x;
    l.y = boss.y;
    l.speed = 5.5;
    l.uncancellable = 1;
    return l;
}

void LoosenSnakes(Boss& boss)
{
    boss.vars[3] = AimFrom(boss);
    gSoundManager.PlayEffect("BLASER", 1.0);
    // A fresh random heading for the snakes each loop; vars[3] keeps the aim for the notes.
    boss.vars[0] = RngNextInt(360);
    const bool plain = boss.vars[4] == 0.0;
    LaserSpawn l = Snakes(boss);
    l.angle = boss.vars[0];
    // LAP 1: ten snakes 36 degrees apart. LAP 2: two fans of five, 72 degrees apart, 96 pixels
    // either side; the right fan is turned 36 degrees with param flipped.
    if (!LapTwo()) {
        l.param = plain ? 0 : 1;
        SpawnLaserFan(l, 10, 36);
    } else {
        l.x = boss.x - 96;
        l.param = plain ? 1 : 0;
        SpawnLaserFan(l, 5, 72);
        l.x = boss.x + 96;
        l.angle = boss.vars[0] + 36;
        l.param = plain ? 0 : 1;
        SpawnLaserFan(l, 5, 72);
    }
    // vars[4] flips, so each loop's snakes mirror the last loop's.
    boss.vars[4] = plain ? 1.0 : 0.0;
}

void CurlingNotes(Boss& boss)
{
    gSoundManager.PlayEffect("BELL2", 1.0);
    const bool two = LapTwo();
    const bool left = boss.vars[2] == 0.0;
    BulletSpawn s = ShotFrom(boss, "ONPG", 3, 4.0, 3.5, 5.25);
    // The notes slow from 4.0 by 0.03 a frame to 1.5 and turn 0.6 degrees a frame, up to 135.
    // vars[2] alternates the side they curl to.
    s.speedLimit = 1.5;
    s.accel = -0.03;
    s.turnRate = left ? -0.6 : 0.6;
    s.maxTurn = left ? -135.0 : 135.0;
    s.offPivot = 1;
    s.animated = 1;
    Ring(s, boss.vars[3], two ? 24 : 20, two ? 15 : 18);
    boss.vars[2] = left ? 1.0 : 0.0;
    boss.vars[3] += 27.5;
}

constexpr int32_t kSnakesAt = 120;
constexpr int32_t kLoopAfter = 299;

void RhythmAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    if (f >= kSnakesAt) {
        // The loop rewinds phaseFrame to 119, so this runs again on every loop, two frames after
        // the rewind.
        if (f == kSnakesAt)
            LoosenSnakes(boss);
        // Frame 120 is a multiple of both 24 and 48, so a ring of notes comes with the snakes.
        if (f % (LapTwo() ? 24 : 48) == 0)
            CurlingNotes(boss);
    }
    const int32_t next = ++boss.phaseFrame;
    if (!LapTwo()) {
        // LAP 1 wanders from frame 269 and rewinds only once the move ends; LAP 2 rewinds at once
        // after frame 299.
        if (next >= 269)
            boss.WanderNearPlayer(1.5, 30);
        if (next > kLoopAfter && boss.moving == 0)
            boss.phaseFrame = kSnakesAt - 1;
    } else if (next > kLoopAfter) {
        boss.phaseFrame = kSnakesAt - 1;
    }
    boss.CheckBonusLoss();
}

// The card's end, then the field cleared once more with a second result.
void EndRhythmCard(Boss&, int32_t k)
{
    EndSpell(0, k, 0);
    // The field is cleared a second time after the card has ended.
    ClearAndShowResultAgain();
}

// ---- Phase 2: vars 0 set once firing, 1 the drawn heading, 6 the cycle -----

constexpr int32_t kBurstFrames[] = {0, 36, 41, 46, 61, 97, 132, 137, 142, 157};
// vars[6] runs 0 to 192 and wraps; the bursts fall on the listed counts and the notes at 180.
constexpr int32_t kNoteFrame = 180;
constexpr int32_t kCycle = 193;

bool BurstFrame(int32_t n)
{
    for (const int32_t b : kBurstFrames)
        if (n == b)
            return true;
    return false;
}

void RiceBurst(Boss& boss)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const bool two = LapTwo();
    // Three rings, the outer two 1.5 degrees either side and a little slower: 60 shots in LAP 1
    // (20 × 18), 90 in LAP 2 (30 × 12).
    BulletSpawn s = ShotFrom(boss, "KOMEDANR", 0, two ? 3.5 : 2.5, 3.0, 4.5);
    const int32_t count = two ? 30 : 20;
    const int32_t step = two ? 12 : 18;
    Ring(s, boss.vars[1], count, step);
    s.speed = two ? 3.3 : 2.4;
    Ring(s, boss.vars[1] - 1.5, count, step);
    Ring(s, boss.vars[1] + 1.5, count, step);
}

void SlowNotes(Boss& boss)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    BulletSpawn s = ShotFrom(boss, "ONPW", 9, 1.0, 3.5, 5.25);
    s.offPivot = 1;
    s.animated = 1;
    const bool two = LapTwo();
    // In LAP 1 the notes are 9 degrees apart, so the aim lies midway between two of them.
    Ring(s, AimFrom(boss) - 4.5, two ? 60 : 40, two ? 6 : 9);
}

void Phase2Attack(Boss& boss)
{
    StartCharge(false);
    // On every frame past 60 a new heading is drawn, so each burst ring takes its own random
    // heading.
    if (boss.phaseFrame > 60) {
        boss.vars[0] = 1.0;
        boss.vars[1] = RngNextInt(360);
    }
    if (boss.vars[0] == 1.0) {
        const int32_t n = ToInt32(boss.vars[6]);
        if (BurstFrame(n))
            RiceBurst(boss);
        if (n == kNoteFrame)
            SlowNotes(boss);
        WanderCycle(boss, 120, 150, 1.75, 30, false);
        boss.vars[6] += 1.0;
        // Wrapping at 193 brings count 0, and its burst, round again.
        if (boss.vars[6] == kCycle)
            boss.vars[6] = 0.0;
    }
    ++boss.phaseFrame;
}

constexpr IntroStep kToCentre{true, 224.0, 136.0, 60, true, 60, true};
constexpr IntroStep kToRhythm{true, 224.0, 136.0, 120, true, 120, false};
constexpr IntroStep kStanding{false, 0.0, 0.0, 0, true, 60, true};
// Used only by LAP 1's final plain phase, paired with a time of 999.
constexpr LifeGauge kLongPhaseGauge{106.0, 50.0, 20.0, 250.0, 67.0, 0, 1};

}  // namespace

void RingsPhase4(Boss& boss)
{
    if (boss.phaseStarted == 0)
        StartAttack(&kPairGauge, {800, LapTwo() ? 40 : 50, 1}, static_cast<uint64_t>(boss.bonus));
    if (boss.phaseStep == 0) {
        if (RunIntro(kToCentre))
            ReadyToAttack(boss, 5, true);
    } else {
        Phase4Attack(boss);
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

void RhythmCard(Boss& boss)
{
    const int32_t k = Cards().rhythm;
    if (boss.phaseStarted == 0)
        DeclareSpellCard({k, 1200, 70, LapTwo() ? 10750000u : 8750000u}, Portrait(), false);
    if (boss.phaseStep == 0) {
        if (RunIntro(kToRhythm))
            ClearVars(boss, 4);
    } else {
        RhythmAttack(boss);
    }
    if (BossPhaseOver())
        EndRhythmCard(boss, k);
}

void RingsPhase2(Boss& boss)
{
    const bool two = LapTwo();
    if (boss.phaseStarted == 0)
        StartAttack(two ? &kPairGauge : &kLongPhaseGauge, {900, two ? 50 : 999, 1},
                    static_cast<uint64_t>(boss.bonus));
    if (boss.phaseStep == 0) {
        // LAP 2 starts where the boss stands; LAP 1 first moves her to (224, 136).
        if (RunIntro(two ? kStanding : kToCentre))
            ReadyToAttack(boss, 6, true);
    } else {
        Phase2Attack(boss);
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

}  // namespace Stage12Fight
