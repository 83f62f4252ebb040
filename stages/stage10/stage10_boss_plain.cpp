// Dalme's three attacks between her cards: fans of lasers that curl and
// sway with a fan of pink orbs after them (phase 7), fans of lasers that
// curl back on themselves with spiralling orbs (phase 5), and four-coloured
// lasers bending out from her every half second (phase 3).
#include "stages/stage10/stage10_boss_phases.h"

#include "play/boss.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace Stage10Fight {
namespace {

// The first frame's gauge and phase, then the entry (standing, or flying
// to (224, 166)); true in the frame it ends, the charge ready again.
bool PlainEntry(Boss& boss, int32_t time, uint64_t bonus, bool moves)
{
    // Guarded by phaseStarted, so it runs on the phase's first frame only; CurveAttack passes the
    // lap's opening time and no bonus, while the other two attacks pass 40 and boss.bonus.
    if (boss.phaseStarted == 0)
        StartAttack(&kPairGauge, {900, time, 1}, bonus);
    // The entry belongs to step 0. Returning false in any other step keeps the callers from
    // treating this frame as the entry's end, and they test phaseStep themselves.
    if (boss.phaseStep != 0)
        return false;
    const int32_t length = moves ? 90 : 60;
    if (!RunIntro({moves, 224.0, 166.0, 90, true, length, true}))
        return false;
    // Clearing chargeStarted lets the attack's StartCharge begin afresh. Zeroing vars means the
    // heading, the curl switch (vars[1]) and the orb sense (vars[2]) all start from 0.
    boss.chargeStarted = 0;
    for (double& v : boss.vars)
        v = 0.0;
    return true;
}

// phaseFrame is passed before it is incremented, so the pattern sees each frame number once;
// CycleAfterWander later sets it back so the pattern replays.
void RunPlainAttack(Boss& boss, void (*pattern)(Boss&, int32_t, const Lap&), const Lap& lap)
{
    if (StartCharge(false))
        boss.facing = 3;
    pattern(boss, boss.phaseFrame, lap);
    ++boss.phaseFrame;
}

void EndIfOver()
{
    if (BossPhaseOver())
        EndPlainPhase();
}

void Blaser()
{
    gSoundManager.PlayEffect("BLASER", 1.0);
}

// ---- Phase 7 -------------------------------------------------------------------

void CurveFan(const Boss& boss, int32_t count, int32_t step, double angle, double speed, double turn)
{
    // RunCurve turns the head only at ages 31 to 59, so with turn 3 it turns 29 × 3 = 87 degrees
    // and stays under this cap.
    LaserSpawn l = CurvingLaser(boss.x, boss.y, "HLASERY", 2, "BOSSN1");
    l.speed = speed;
    l.speedLimit = 8.0;
    l.angle = angle;
    l.maxTurn = 30 * turn;  // 90 degrees either way
    l.turnRate = turn;
    l.accel = 0.1;
    // In every call here count × step is 360 (20 × 18, 12 × 30), so each fan is a full ring.
    SpawnLaserFan(l, count, step);
}

void SwayFan(const Boss& boss, int32_t count, int32_t step, double angle, double speed, int32_t param)
{
    LaserSpawn l = CurvingLaser(boss.x, boss.y, "HLASERR", 0, "BOSSN1-2");
    l.speed = speed;
    l.speedLimit = 8.0;
    l.angle = angle;
    l.accel = 0.1;
    l.param = param;
    SpawnLaserFan(l, count, step);
}

void CurveLapOne(Boss& boss, int32_t f)
{
    const double e0 = boss.vars[0];
    if (f == 180) {
        // The two six-laser rings, the second 30 degrees on, interleave into twelve lasers 30
        // degrees apart that swing in opposite senses (param 0 and 1).
        SwayFan(boss, 6, 60, e0, 3.0, 0);
        SwayFan(boss, 6, 60, e0 + 30, 3.0, 1);
    } else if (f == 210) {
        CurveFan(boss, 20, 18, e0 + 18, 3.5, -3.0);
    }
}

void CurveLapTwo(Boss& boss, int32_t f)
{
    const double e0 = boss.vars[0];
    if (f == 120) {
        CurveFan(boss, 12, 30, e0 + 18, 4.0, -3.0);
    } else if (f == 180) {
        SwayFan(boss, 10, 36, e0, 3.5, 0);
        SwayFan(boss, 10, 36, e0 + 18, 3.5, 1);
    } else if (f == 210) {
        CurveFan(boss, 12, 30, e0 + 18, 3.0, -3.0);
        CurveFan(boss, 12, 30, e0 + 18, 4.0, 3.0);
    }
}

void CurvePattern(Boss& boss, int32_t f, const Lap& lap)
{
    if (f == 120 || f == 180 || f == 210)
        Blaser();
    // The heading is drawn before the lap functions run, because on lap two CurveLapTwo reads
    // vars[0] in this same frame.
    if (f == 120) {
        boss.vars[0] = RngNextInt(360);
        CurveFan(boss, lap.two ? 12 : 20, lap.two ? 30 : 18, boss.vars[0], lap.two ? 3.0 : 2.5, 3.0);
    }
    if (lap.two)
        CurveLapTwo(boss, f);
    else
        CurveLapOne(boss, f);
    if (f != 270)
        return;
    gSoundManager.PlayEffect("SHOT", 1.0);
    if (!lap.two) {
        PinkOrbFan(boss, 24, 15, RngNextInt(360), 1.0, 4.0, 0.05);
        return;
    }
    // Five full rings (36 × 10), each on its own heading, at speeds 1, 1.5, 2, 2.5 and 3.
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t angle = RngNextInt(360);
        PinkOrbFan(boss, 36, 10, angle, 1 + 0.5 * i, 5.0, 0.025);
    }
}

// ---- Phase 5 -------------------------------------------------------------------

void CurlFan(const Boss& boss, double angle, double speed, bool back, double e1)
{
    LaserSpawn l = CurvingLaser(boss.x, boss.y, "HLASERY", 2, "BOSSN2");
    l.speed = speed;
    l.speedLimit = 8.0;
    l.angle = angle;
    // vars[1] flips each cycle, so the forward and backward fans swap which one is capped at 180
    // degrees and which at 270.
    if (back)
        l.maxTurn = e1 == 0.0 ? -270.0 : -180.0;
    else
        l.maxTurn = e1 == 0.0 ? 180.0 : 270.0;
    l.turnRate = back ? -3.0 : 3.0;
    l.accel = 0.05;
    SpawnLaserFan(l, 15, 24);
}

void SpiralOrbs(Boss& boss)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const int32_t angle = RngNextInt(360);
    PinkOrbFan(boss, 18, 20, angle, 1.0, 4.0, 0.05, 9999.0, 0.75);
}

void SpiralLapOne(Boss& boss, int32_t f)
{
    if (f == 120) {
        Blaser();
        boss.vars[0] = RngNextInt(360);
        CurlFan(boss, boss.vars[0], 2.5, false, boss.vars[1]);
    } else if (f == 210) {
        Blaser();
        CurlFan(boss, boss.vars[0] + 18, 3.5, true, boss.vars[1]);
    } else if (f == 270) {
        SpiralOrbs(boss);
    }
}

void SpiralLapTwo(Boss& boss, int32_t f)
{
    // Each forward fan redraws the heading, and the backward fan 30 frames later reads it. Frame
    // 120 fires at +0 and 150 at +7.5; frame 180 fires at +15 and 210 at +22.5. Each backward fan
    // therefore sits 7.5 degrees past its forward fan.
    if (f == 120 || f == 180) {
        Blaser();
        boss.vars[0] = RngNextInt(360);
        CurlFan(boss, boss.vars[0] + (f == 120 ? 0.0 : 15.0), 2.5, false, boss.vars[1]);
    } else if (f == 150 || f == 210) {
        Blaser();
        CurlFan(boss, boss.vars[0] + (f == 150 ? 7.5 : 22.5), 3.5, true, boss.vars[1]);
    }
    // Fires at frames 255, 270, 285, 300 and 315. vars[2] toggles after each, so the turn sense
    // alternates.
    if (f > 250 && f <= 325 && f % 15 == 0) {
        gSoundManager.PlayEffect("SHOT", 1.0);
        const int32_t angle = RngNextInt(360);
        const double sense = boss.vars[2] == 0.0 ? 1.0 : -1.0;
        PinkOrbFan(boss, 15, 24, angle, 1.0, 4.0, 0.05, 9999 * sense, 0.75 * sense);
        Toggle(boss.vars[2]);
    }
}

void SpiralPattern(Boss& boss, int32_t f, const Lap& lap)
{
    if (lap.two)
        SpiralLapTwo(boss, f);
    else
        SpiralLapOne(boss, f);
}

// ---- Phase 3 -------------------------------------------------------------------

struct Bend {
    double speed, offset, turn;
    const char* image;
    int32_t colour;
};
constexpr Bend kBends[] = {
    {2.5, 0.0, 2.0, "HLASERPU", 7},
    {2.5, 90.0, -2.0, "HLASERG", 3},
    {4.0, 180.0, -2.0, "HLASERPI", 8},
    {4.0, 270.0, 2.0, "HLASERLB", 4},
};

void FourColourPattern(Boss& boss, int32_t f, const Lap& lap)
{
    // Nothing fires in the first 60 frames, so the first volley comes at frame 90.
    if (f <= 60)
        return;
    if (f % 30 == 0) {
        Blaser();
        for (const Bend& b : kBends) {
            LaserSpawn l = CurvingLaser(boss.x, boss.y, b.image, b.colour, "BOSSN3");
            l.speed = b.speed;
            l.speedLimit = 8.0;
            // vars[0] is drawn once at entry and vars[1] grows 35 per volley, so the four colours,
            // 90 degrees apart, rotate 35 degrees each time.
            l.angle = boss.vars[0] + b.offset + boss.vars[1];
            l.maxTurn = b.turn > 0 ? 9999.0 : -9999.0;
            l.turnRate = b.turn;
            l.accel = 0.25;
            SpawnLaserFan(l, lap.two ? 2 : 1, 180);
        }
        boss.vars[1] = boss.vars[1] + 35;
    }
    if (f % (lap.two ? 60 : 120) == 0) {
        gSoundManager.PlayEffect("SHOT", 1.0);
        const int32_t angle = RngNextInt(360);
        PinkOrbFan(boss, lap.two ? 45 : 20, lap.two ? 8 : 18, angle, 4.0, 1.0, -0.05);
    }
}

}  // namespace

void CurveAttack(Boss& boss, const Lap& lap)
{
    // While dialogue holds, the whole frame is skipped, the end test included.
    if (HoldForDialogue())
        return;
    const bool entered = PlainEntry(boss, lap.openingTime, 0, false);  // attacks from the next frame
    // The entered test keeps the attack out of the frame in which the entry finishes.
    if (!entered && boss.phaseStep == 3) {
        RunPlainAttack(boss, CurvePattern, lap);
        // From frame 300 the boss wanders. Once the frame is past 320 and she stands, phaseFrame
        // returns to 0 and the charge is cleared for the next cycle.
        if (CycleAfterWander(boss, 300, 320, 0))
            boss.chargeStarted = 0;
    }
    EndIfOver();
}

void SpiralAttack(Boss& boss, const Lap& lap)
{
    const bool entered = PlainEntry(boss, 40, boss.bonus, true);  // attacks from the next frame
    if (!entered && boss.phaseStep == 3) {
        RunPlainAttack(boss, SpiralPattern, lap);
        if (CycleAfterWander(boss, lap.two ? 355 : 300, lap.two ? 360 : 320, 0)) {
            boss.chargeStarted = 0;
            Toggle(boss.vars[1]);
        }
    }
    EndIfOver();
}

void FourColourAttack(Boss& boss, const Lap& lap)
{
    // This runs after PlainEntry has zeroed vars. With no CycleAfterWander here, phaseFrame keeps
    // counting for the whole phase.
    if (PlainEntry(boss, 40, boss.bonus, true)) {
        boss.vars[0] = RngNextInt(360);
        boss.vars[1] = 0.0;
    } else if (boss.phaseStep == 3) {
        RunPlainAttack(boss, FourColourPattern, lap);
    }
    EndIfOver();
}

}  // namespace Stage10Fight
