// Nolve's attacks among his saw tracks: saws round bobbing boxes with a
// turning spiral (phase 8), round bobbing circles with bundles of aimed
// fans (phase 6), round nested squares and a breathing circle with a
// turning cross (phase 4), and swinging along lines with fast aimed shots
// that slow down (phase 2).
#include "stages/stage11/stage11_boss_phases.h"

#include "play/boss.h"
#include "play/effect.h"
#include "services/rng.h"
#include "stages/stage11/stage11.h"

namespace Stage11Fight {

namespace {

// Every track attack places its saws at this attack frame and shoots only after frame 180. That
// leaves 60 frames with saws alone.
constexpr int32_t kSawsAt = 120;
constexpr int32_t kTrackLayer = 2;

void Track(double x, double y, const char* kind, double param)
{
    // The param is handed to the effect unchanged: a square's side length for SAWFRAME3, or 0 and
    // 1 to tell the two kinds of frame apart for SAWFRAME2, SAWFRAME4 and SAWFRAME5.
    gEffectManager.Spawn(x, y, kind, 0, kTrackLayer, param, 0);
}

AttackPhase TrackPhase(int32_t hp)
{
    // Only hp differs between Nolve's attacks. The AttackPhase fields left out here are
    // value-initialised.
    return {hp, 40, kPlainGaugeMode};
}

// ---- Phase 8: boxes and a spiral ---------------------------------------------------

void StartSpiral(Boss& boss)
{
    // vars[0] is the spiral's base heading, vars[1] the offset added up by bursts, and vars[2] the
    // step per burst. LAP 2 steps 0.5 degrees instead of 2.
    boss.vars[0] = RngNextInt(360);
    boss.vars[1] = 0.0;
    boss.vars[2] = LapTwo() ? 0.5 : 2.0;
}

void PlaceBoxSaws()
{
    PlaySound("ROTSAW");
    // The loop runs while y stays below 616. With step 150 (LAP 1) that gives five saws at y -134
    // to 466; with step 50 (LAP 2) it gives fifteen.
    const int32_t step = LapTwo() ? 50 : 150;
    for (int32_t i = 0; -134 + step * i < 616; ++i) {
        const double y = -134 + step * i;
        Track(48.0, y, "SAWFRAME1", 0.0);
        BulletSpawn saw = Saw(224.0, y);
        saw.speedLimit = 3.0;
        saw.accel = 0.0125;
        saw.behaviour = "SAW1";
        // Alternating params make neighbouring saws run round their boxes in opposite senses,
        // since MoveRoundTrack starts param 0 moving right and param 1 moving left.
        saw.param = i % 2;
        gBulletManager.Spawn(saw);
    }
}

// LAP 1: bursts on even frames in the first 15 of every 37; LAP 2: on
// every frame of the first 30 of every 60.
bool SpiralDue(int32_t p)
{
    if (p <= 180)
        return false;
    // Example on LAP 1: p 186 gives 186 % 37 = 1 and is even, so it fires; p 185 is odd, so it
    // does not.
    return LapTwo() ? p % 60 < 30 : p % 37 < 15 && p % 2 == 0;
}

void FireSpiral(Boss& boss)
{
    PlaySound("SHOT");
    BulletSpawn shot = SpinningShot(boss, "SYOUDANW", 9, 5.0, 3.5, 5.25);
    shot.speed = 2.0;
    shot.angle = boss.vars[0] + boss.vars[1];
    // Ten shots 36 degrees apart close a full ring. Because vars[1] grows each burst, successive
    // rings trace a spiral.
    gBulletManager.SpawnFan(shot, 10, 36);
    boss.vars[1] += boss.vars[2];
}

// Between bursts the spiral turns the other way from a new base.
void TurnSpiral(Boss& boss, int32_t p)
{
    const bool two = LapTwo();
    // This is called every frame with no check against frame 180, so the sense also flips and the
    // base also moves before shooting starts.
    if (p % (two ? 60 : 37) != (two ? 30 : 15))
        return;
    const double sense = two ? 0.5 : 2.0;
    // This flips between +sense and -sense; since StartSpiral sets +sense, the first flip gives
    // -sense.
    boss.vars[2] = boss.vars[2] == sense ? -sense : sense;
    boss.vars[0] += two ? 27.5 : 12.0;
}

void SpiralStep(Boss& boss)
{
    ChargeOnce(boss, "CONS", false, 3);
    const int32_t p = boss.phaseFrame;
    if (p == kSawsAt)
        PlaceBoxSaws();
    if (SpiralDue(p))
        FireSpiral(boss);
    TurnSpiral(boss, p);
    RunWanderCycle(boss);
    ++boss.phaseFrame;
}

// ---- Phase 6: circles and bundles -----------------------------------------------------

void ClearTwoVars(Boss& boss)
{
    // This resets vars 0 and 1, which CrossStep uses as the cross's base heading and offset.
    boss.vars[0] = 0.0;
    boss.vars[1] = 0.0;
}

void PlaceCircleSaws()
{
    PlaySound("ROTSAW");
    const bool two = LapTwo();
    const int32_t columnStep = two ? 100 : 200;
    const int32_t rowStep = two ? 100 : 200;
    const int32_t first = two ? 80 : 128;
    const int32_t last = two ? 480 : 528;
    // LAP 1 gives columns at x 128 and 328 and rows at y -34 to 766, which is 10 saws. LAP 2 gives
    // 4 columns from x 80 and 10 rows, which is 40.
    for (int32_t c = 0; first + columnStep * c < last; ++c) {
        const double x = first + columnStep * c;
        for (int32_t r = 0; -34 + rowStep * r < 966; ++r) {
            const double y = -34 + rowStep * r;
            Track(x, y, "SAWFRAME2", c % 2);
            BulletSpawn saw = Saw(x, y);
            // The sign of speed sets MoveCircling's turning sense, and a nonzero param inverts the
            // bob. Neighbouring columns therefore turn and bob in opposite ways.
            saw.speed = c % 2 == 0 ? 1.0 : -1.0;
            saw.behaviour = "SAW2";
            saw.param = c % 2;
            gBulletManager.Spawn(saw);
        }
    }
}

void FireBundles(Boss& boss)
{
    PlaySound("SHOT");
    const bool two = LapTwo();
    const double aim = Aim(boss);
    BulletSpawn shot = SpinningShot(boss, "SYOUDANW", 9, 5.0, 3.5, 5.25);
    shot.speed = 2.0;
    // Fans of 6 shots 60 degrees apart start 2 degrees apart. LAP 1 places 10 of them around the
    // aim, from -10 to +8 degrees (60 shots). LAP 2 places 20, from -20 to +18 degrees (120
    // shots).
    for (int32_t j = 0; j < (two ? 20 : 10); ++j) {
        shot.angle = aim - (two ? 20.0 : 10.0) + 2 * j;
        gBulletManager.SpawnFan(shot, 6, 60);
    }
}

void BundlesStep(Boss& boss)
{
    ChargeOnce(boss, "CONS", false, 3);
    const int32_t p = boss.phaseFrame;
    if (p == kSawsAt)
        PlaceCircleSaws();
    if (p > 180 && p % (LapTwo() ? 75 : 36) == 0)
        FireBundles(boss);
    RunWanderCycle(boss);
    ++boss.phaseFrame;
}

// ---- Phase 4: squares and a cross --------------------------------------------------------

struct Corner {
    // The bases are the outermost square's corner. The signs move each inner square 32 pixels
    // inward. The even or odd heading is chosen by the square's index.
    int32_t xBase, xSign, yBase, ySign;
    double evenHeading, oddHeading;
    bool lapTwoOnly;
};
constexpr Corner kCorners[] = {
    {32, 1, 48, 1, 0.0, 90.0, false},
    {416, -1, 416, -1, 180.0, 270.0, false},
    {32, 1, 416, -1, 270.0, 0.0, true},
    {416, -1, 48, 1, 90.0, 180.0, true},
};

void PlaceSquareSaws(int32_t j)
{
    // The side shrinks by 64 per square, from 384 at j 0 to 128 at j 4. MoveTurningStretches reads
    // it from param as the distance between turns.
    const int32_t side = 384 - 64 * j;
    Track(32 + 32 * j, 48 + 32 * j, "SAWFRAME3", side);
    const bool even = j % 2 == 0;
    for (const Corner& c : kCorners) {
        // On LAP 1 only the two diagonally opposite corners hold saws.
        if (c.lapTwoOnly && !LapTwo())
            continue;
        BulletSpawn saw = Saw(c.xBase + c.xSign * 32 * j, c.yBase + c.ySign * 32 * j);
        saw.scaled = 1;
        saw.scale = 1.25;
        saw.speedLimit = 1.5;
        saw.accel = 0.0125;
        // Even and odd squares turn a quarter turn in opposite senses. For example, j 1 starts at
        // (64, 80) heading 90 and turns by -90.
        saw.turnRate = even ? 90.0 : -90.0;
        saw.angle = even ? c.evenHeading : c.oddHeading;
        saw.behaviour = "SAW3";
        saw.param = side;
        gBulletManager.Spawn(saw);
    }
}

void PlaceBreathingSaws()
{
    Track(224.0, 240.0, "SAWFRAME4", 0.0);
    Track(224.0, 240.0, "SAWFRAME4", 1.0);
    struct Breather {
        double speed;
        int32_t param;
    };
    // LAP 1 uses the first two entries. LAP 2 adds the other two pairings of sense and param, so
    // both breathing radii get saws going both ways.
    const Breather both[] = {{1.0, 0}, {-1.0, 1}, {1.0, 1}, {-1.0, 0}};
    for (int32_t i = 0; i < (LapTwo() ? 4 : 2); ++i) {
        BulletSpawn saw = Saw(224.0, 240.0);
        saw.speed = both[i].speed;
        saw.behaviour = "SAW4";
        saw.param = both[i].param;
        gBulletManager.Spawn(saw);
    }
}

void FireCross(Boss& boss)
{
    PlaySound("SHOT");
    const bool two = LapTwo();
    BulletSpawn shot = SpinningShot(boss, "SYOUDANW", 9, 5.0, 3.5, 5.25);
    shot.speed = 2.0;
    shot.angle = boss.vars[0] + boss.vars[1];
    // LAP 1 fires two opposite shots; LAP 2 fires four shots 90 degrees apart.
    gBulletManager.SpawnFan(shot, two ? 4 : 2, two ? 90 : 180);
    // At one burst every 5 frames, this turns the cross 1.5 degrees a frame.
    boss.vars[1] += 7.5;
}

void CrossStep(Boss& boss)
{
    ChargeOnce(boss, "CONS", false, 3);
    const int32_t p = boss.phaseFrame;
    if (p == kSawsAt) {
        PlaySound("ROTSAW");
        for (int32_t j = 0; j < 5; ++j)
            PlaceSquareSaws(j);
        PlaceBreathingSaws();
    }
    // The base is aimed once, at frame 180; after that the cross only turns through vars[1].
    if (p == 180)
        boss.vars[0] = Aim(boss);
    if (p > 180 && p % 5 == 0)
        FireCross(boss);
    RunWanderCycle(boss);
    ++boss.phaseFrame;
}

// ---- Phase 2: lines and slowing shots ---------------------------------------------------

// A saw swinging along its line, at a drawn top speed, the other way on
// every other line.
void SwingingSaw(double x, double y, int32_t index, int32_t param)
{
    const double d = index % 2 == 0 ? 1.0 : -1.0;
    const int32_t draw = RngNextInt(5);
    BulletSpawn saw = Saw(x, y);
    saw.angle = 90.0;
    // The draw of 0 to 4 gives a limit of 0.5 to 0.9, negated on odd lines. For example, index 3
    // with draw 2 gives -0.7.
    saw.speedLimit = (0.5 + 0.1 * draw) * d;
    saw.accel = 0.0125 * d;
    saw.behaviour = "SAW5";
    saw.param = param;
    gBulletManager.Spawn(saw);
}

void PlaceLineSaws()
{
    PlaySound("ROTSAW");
    // There are 15 horizontal lines at y 16 to 464, with saws swinging in x about 224. LAP 2 adds
    // 13 vertical lines at x 32 to 416, with saws swinging in y about 240.
    for (int32_t i = 0; i < 15; ++i) {
        const double y = 16 + 32 * i;
        Track(0.0, y, "SAWFRAME5", 0.0);
        SwingingSaw(224.0, y, i, 0);
    }
    if (!LapTwo())
        return;
    for (int32_t j = 0; j < 13; ++j) {
        const double x = 32 + 32 * j;
        Track(x, 0.0, "SAWFRAME5", 1.0);
        SwingingSaw(x, 240.0, j, 1);
    }
}

void FireSlowingShots(Boss& boss)
{
    PlaySound("SHOT");
    const bool two = LapTwo();
    BulletSpawn shot = SpinningShot(boss, "TYUUDANW", 9, 5.0, 5.0, 7.5);
    shot.speed = 8.0;
    // The shots leave at 8 and the negative accel carries them down toward the 0.75 limit, so they
    // are fast near the boss and slow further out.
    shot.speedLimit = 0.75;
    shot.accel = -0.25;
    shot.angle = Aim(boss);
    gBulletManager.SpawnFan(shot, two ? 4 : 2, two ? 90 : 180);
}

void SlowingStep(Boss& boss)
{
    ChargeOnce(boss, "CONS", false, 3);
    const int32_t p = boss.phaseFrame;
    if (p == kSawsAt)
        PlaceLineSaws();
    if (p == 180)
        boss.vars[0] = Aim(boss);
    // LAP 2 fires every 6 frames, against 8 on LAP 1.
    if (p > 180 && p % (LapTwo() ? 6 : 8) == 0)
        FireSlowingShots(boss);
    RunWanderCycle(boss);
    ++boss.phaseFrame;
}

}  // namespace

// The dialogue leaves him where he stands: the intro only waits.
void TrackAttack(Boss& boss)
{
    if (HoldForDialogue())
        return;
    // The bonus is 0 here; the later attacks pass boss.bonus.
    RunAttackPhase(boss, {TrackPhase(700), AttackIntro(0.0, 0.0, 0, 60), StartSpiral, SpiralStep}, 0);
}

void CircleAttack(Boss& boss)
{
    // The boss glides to (224, 166) over 90 frames, and the intro lasts the same 90.
    RunAttackPhase(boss, {TrackPhase(700), AttackIntro(224.0, 166.0, 90, 90), ClearTwoVars, BundlesStep},
                   boss.bonus);
}

void SquareAttack(Boss& boss)
{
    RunAttackPhase(boss, {TrackPhase(700), AttackIntro(224.0, 240.0, 90, 90), ClearTwoVars, CrossStep},
                   boss.bonus);
}

void LineAttack(Boss& boss)
{
    RunAttackPhase(boss, {TrackPhase(800), AttackIntro(224.0, 166.0, 90, 90), ClearTwoVars, SlowingStep},
                   boss.bonus);
}

}  // namespace Stage11Fight
