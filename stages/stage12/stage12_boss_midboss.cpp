// Dozozidovar, stage 12's robot midboss: widening aimed fans and bursts,
// crossing arcs and sweeps, and rows rising and falling across the field;
// beaten, it blows up and scatters its drops.
#include "stages/stage12/stage12_boss_phases.h"
#include "stages/common/stage_drops.h"
#include "stages/common/stage_phase_ends.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/item.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage12/stage12.h"

#include <iterator>

namespace Stage12Fight {

namespace {

// The life gauge each of the robot's three phases hands to StartAttack on its first frame, with
// kRobotGaugeMode, kBody and kShot filling the rest of the attack.
constexpr LifeGauge kRobotGauge{40.0, 40.0, 20.0, 0.0, 317.0, 0, 0};
constexpr int32_t kRobotGaugeMode = 2;
constexpr double kBody = 45.0;
constexpr double kShot = 100.0;
// The facing that shows the robot's running cells; the header's wander cycle uses the same value 6
// for the robot.
constexpr int32_t kRunning = 6;

void Shot()
{
    gSoundManager.PlayEffect("SHOT", 1.0);
}

// The bound is inclusive, so last 3 zeroes four slots, vars[0] to vars[3].
void ClearVars(Boss& boss, int32_t last)
{
    for (int32_t i = 0; i <= last; ++i)
        boss.vars[i] = 0.0;
}

// The first frame's gauge and phase, the intro with the robot's running
// cells after each move, and its end.
void Enter(Boss& boss, int32_t hp, int32_t time, const IntroStep& intro, int32_t clearedVars)
{
    // The gauge is set up only on the phase's first frame; the later intro frames skip straight to
    // RunIntro.
    if (boss.phaseStarted == 0)
        StartAttack(&kRobotGauge, {hp, time, kRobotGaugeMode, kBody, kShot}, 0);
    // RunIntro runs on every intro frame and reports whether the intro ends on this one.
    const bool ends = RunIntro(intro);
    // Set after RunIntro on each frame the step moves, so the running cells show all through the
    // move.
    if (intro.moves)
        boss.facing = kRunning;
    if (ends) {
        // The attack's counters start from zero once the intro ends; each robot phase passes the
        // highest slot its attack uses.
        ClearVars(boss, clearedVars);
        boss.facing = kRunning;
    }
}

void Wander(Boss& boss, double speed, int32_t frames)
{
    // The facing is set after the move call, as in the header's wander cycle for the robot.
    boss.WanderNearPlayer(speed, frames);
    boss.facing = kRunning;
}

void Fan(BulletSpawn s, double angle, int32_t count, int32_t step)
{
    // s is a copy, so callers can reuse one const spawn for several fans at different headings.
    s.angle = angle;
    gBulletManager.SpawnFan(s, count, step);
}

void One(BulletSpawn s, double angle)
{
    s.angle = angle;
    gBulletManager.Spawn(s);
}

// ---- Phase 3 ---------------------------------------------------------------------

struct Burst {
    // The burst fires on every third frame from `from` to `to` inclusive, a fan of count shots
    // starting offset degrees before the aim, and counts its volleys in vars[counter].
    int32_t from, to, count;
    double offset;
    int32_t counter;
};
// The last two bursts share counter 3, so the fifth keeps speeding up from where the fourth
// stopped. The first fires on frames 255, 258, 261 and 264, at speeds 2.0 to 3.5.
constexpr Burst kBursts[] = {
    {255, 266, 4, 15, 0}, {277, 291, 5, 20, 1}, {302, 319, 6, 25, 2}, {330, 350, 7, 30, 3}, {361, 384, 8, 35, 3},
};

// The fans grow by one shot each volley and start 5 degrees further back, so they stay centred on
// the aim. The first fans, on frames 60, 90, 120 and 150, hold 4 to 7 shots; the second, on frames
// 75 to 165, hold 5 to 8.
void WideningFans(Boss& boss, int32_t f)
{
    const BulletSpawn s = ShotFrom(boss, "DANGANPU", 7, 3.0, 3.0, 4.5);
    if (f >= 60 && f <= 150 && f % 30 == 0) {
        Shot();
        Fan(s, AimFrom(boss) - 15 - 5 * boss.vars[0], ToInt32(boss.vars[0] + 4), 10);
        boss.vars[0] += 1.0;
    }
    if (f >= 75 && f <= 165 && f % 30 == 15) {
        Shot();
        Fan(s, AimFrom(boss) - 20 - 5 * boss.vars[1], ToInt32(boss.vars[1] + 5), 10);
        boss.vars[1] += 1.0;
    }
    // Bursts reuses vars[0] and vars[1] as its counters from frame 255, so both are zeroed once
    // the fans are done.
    if (f == 205) {
        boss.vars[0] = 0.0;
        boss.vars[1] = 0.0;
    }
}

void Bursts(Boss& boss, int32_t f)
{
    if (f % 3 != 0)
        return;
    for (const Burst& b : kBursts) {
        if (f < b.from || f > b.to)
            continue;
        Shot();
        // Each volley of a burst is 0.5 faster than the last, counted in vars[b.counter].
        BulletSpawn s = ShotFrom(boss, "KOUDANPU", 7, 2.0 + 0.5 * boss.vars[b.counter], 3.5, 5.25);
        s.additive = 1;
        s.animated = 1;
        Fan(s, AimFrom(boss) - b.offset, b.count, 10);
        boss.vars[b.counter] += 1.0;
    }
}

void Phase3LapOne(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    WideningFans(boss, f);
    Bursts(boss, f);
    const int32_t next = ++boss.phaseFrame;
    // f was read before the increment, so the wander starts once the volleys up to frame 414 are
    // done.
    if (next >= 415)
        Wander(boss, 2.0, 30);
    // The lap waits for the wander to finish before it rewinds to frame 60 and clears vars[0] to
    // vars[4], so the fans and bursts start over.
    if (next >= 445 && boss.moving == 0) {
        boss.phaseFrame = 60;
        ClearVars(boss, 4);
    }
}

// Four pairs mirrored about the heading fixed in vars[0]. As vars[5] grows, each pair closes by 4
// degrees a call. With d 0, the pair starts at plus and minus 70 and reaches plus and minus 10
// once vars[5] is 60.
void Scissors(Boss& boss)
{
    const BulletSpawn s = ShotFrom(boss, "TYUUDANPU", 7, 4.0, 5.0, 7.5);
    for (const int32_t d : {0, 30, 60, 90}) {
        One(s, boss.vars[0] - 70 + boss.vars[5] - d);
        One(s, boss.vars[0] + 70 - boss.vars[5] + d);
    }
    // Called on every even frame from 62 to 218, vars[5] reaches its cap after 30 calls, and the
    // pairs hold their gap from then on.
    if (boss.vars[5] < 60)
        boss.vars[5] += 2.0;
}

void AlternatingFans(Boss& boss)
{
    Shot();
    BulletSpawn s = ShotFrom(boss, "KOUDANPU", 7, 4.0, 3.5, 5.25);
    s.additive = 1;
    s.animated = 1;
    // vars[1] toggles, so the fans alternate 8 and 9 shots, 6 degrees apart. Starting 21 or 24
    // degrees back centres each fan on the aim.
    const bool first = boss.vars[1] == 0.0;
    Fan(s, AimFrom(boss) - (first ? 21 : 24), first ? 8 : 9, 6);
    boss.vars[1] = first ? 1.0 : 0.0;
}

void IceSpread(Boss& boss)
{
    Shot();
    const double aim = AimFrom(boss);
    // Called on even frames 150 to 218, vars[2] climbs to 34, which widens each pair by 8.5
    // degrees and speeds the shots up to 6.4.
    const double spread = 0.25 * boss.vars[2];
    const BulletSpawn s = ShotFrom(boss, "KOORIDANPU", 7, 3.0 + 0.1 * boss.vars[2], 3.0, 4.5);
    One(s, aim);
    for (const int32_t d : {10, 20, 30, 40}) {
        One(s, aim - d - spread);
        One(s, aim + d + spread);
    }
    boss.vars[2] += 1.0;
}

void Phase3LapTwo(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    // The scissors pivot on the heading to the player as it stands at frame 60, not as the player
    // moves.
    if (f == 60)
        boss.vars[0] = AimFrom(boss);
    if (f > 60 && f < 220 && f % 2 == 0)
        Scissors(boss);
    if (f >= 120 && f <= 219 && f % 10 == 0)
        AlternatingFans(boss);
    if (f >= 150 && f <= 219 && f % 2 == 0)
        IceSpread(boss);
    const int32_t next = ++boss.phaseFrame;
    if (next >= 220)
        Wander(boss, 1.5, 15);
    // vars[1] is left as it is, so the fans keep alternating across laps, and vars[0] is taken
    // again at frame 60.
    if (next >= 250 && boss.moving == 0) {
        boss.phaseFrame = 60;
        boss.vars[5] = 0.0;
        boss.vars[2] = 0.0;
    }
}

// ---- Phase 2 ---------------------------------------------------------------------

void TurningArcs(Boss& boss, double aim)
{
    const BulletSpawn s = ShotFrom(boss, "DANGANW", 9, 2.0, 3.0, 4.5);
    // aim - 180 and aim + 180 point the same way, behind the aim. Each fan spans 19 degrees, and
    // -9 roughly centres it. vars[0] turns the two arcs in opposite directions; after four calls
    // they sit near aim + 150 and aim - 150.
    Fan(s, aim - 180 - 9 + boss.vars[0], 20, 1);
    Fan(s, aim + 180 - 9 - boss.vars[0], 20, 1);
    boss.vars[0] += 7.5;
}

BulletSpawn SpinningShot(const Boss& boss, const char* image, double speed, double hit, double graze)
{
    BulletSpawn s = ShotFrom(boss, image, 9, speed, hit, graze);
    s.spinSprite = 1;
    s.spinSpeed = 150;
    return s;
}

void Phase2LapOne(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    if (f >= 60 && f <= 285 && f % 10 == 0)
        TurningArcs(boss, AimFrom(boss));
    if (f >= 60 && f <= 285 && f % 30 == 0) {
        Shot();
        const int32_t r = RngNextInt(20);
        // The 24 shots, 7 degrees apart, span 161 degrees from 100 degrees before the aim, moved
        // forward by the drawn r.
        Fan(SpinningShot(boss, "SYOUDANW", 1.5, 3.5, 5.25), r + AimFrom(boss) - 100, 24, 7);
    }
    if (f == 315) {
        gSoundManager.PlayEffect("DON", 1.0);
        const int32_t r = RngNextInt(20);
        Fan(SpinningShot(boss, "TYUUDANW", 2.0, 5.0, 7.5), r + AimFrom(boss) - 100, 20, 9);
    }
    WanderCycle(boss, 60, 90, 2.0, 30, true);
    // Every 315 frames of attack, the counters in vars[0] to vars[2] restart and vars[3] flips.
    if (++boss.phaseFrame >= 375) {
        boss.phaseFrame = 60;
        ClearVars(boss, 2);
        boss.vars[3] = boss.vars[3] == 0.0 ? 1.0 : 0.0;
    }
}

void ThickeningArcs(Boss& boss)
{
    Shot();
    // v counts the calls, one every 15 frames from 60 to 285, so 0 to 15.
    const double v = boss.vars[0];
    BulletSpawn s = ShotFrom(boss, "DANGANW", 9, 0.0, 3.0, 4.5);
    const double aim = AimFrom(boss);
    for (const int32_t d : {0, 72, 144, 216, 288}) {
        // In each of the five arms, 72 degrees apart, the slow fan speeds up by 0.2 a call while
        // the fast fan slows by the same. They match at 2.5 when v is 10, then cross.
        s.speed = 0.5 + 0.2 * v;
        // The fan has v + 5 shots 1 degree apart, starting 2 + v degrees before the arm, so it
        // widens backwards as v grows.
        Fan(s, aim - 2 - v + d, ToInt32(v + 5), 1);
        s.speed = 4.5 - 0.2 * v;
        Fan(s, aim - 2 - v + d, ToInt32(v + 5), 1);
    }
    boss.vars[0] += 1.0;
}

void Sweep(Boss& boss)
{
    Shot();
    Fan(SpinningShot(boss, "SYOUDANW", 3.75 - boss.vars[2], 3.5, 5.25), AimFrom(boss) - 60 + boss.vars[1], 9,
        10);
    // vars[3], flipped at the end of each lap, sends the sweep the other way on the next lap.
    boss.vars[1] += boss.vars[3] == 0.0 ? 15.0 : -15.0;
    // Over the 31 calls on even frames 345 to 405, the speed falls from 3.75 to 0.75.
    boss.vars[2] += 0.1;
}

void Phase2LapTwo(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    if (f >= 60 && f <= 285 && f % 15 == 0)
        ThickeningArcs(boss);
    if (f >= 345 && f <= 405 && f % 2 == 0)
        Sweep(boss);
    WanderCycle(boss, 60, 90, 2.0, 30, true);
    if (++boss.phaseFrame >= 465) {
        boss.phaseFrame = 60;
        ClearVars(boss, 2);
        boss.vars[3] = boss.vars[3] == 0.0 ? 1.0 : 0.0;
    }
}

// ---- Phase 1 ---------------------------------------------------------------------

constexpr int32_t kShieldedUntil = 180;

// 4, 8 or 16 (scaled by `unit`) as the hit points fall past 800 and 400.
double RowShift(const Boss& boss, double unit)
{
    // With unit 4, a row shifts 4 pixels a volley above 800 hit points and 8 at 600; at 300 it
    // shifts 16.
    if (boss.hp > 800)
        return unit;
    if (boss.hp > 400)
        return 2 * unit;
    return 4 * unit;
}

void Row(const Boss& boss, const char* image, int32_t colour, double speed, double angle, int32_t x, int32_t y)
{
    // The shot is placed at (x, y) by SpawnShot, with no appear frames, rather than at the robot.
    BulletSpawn s = ShotFrom(boss, image, colour, speed, 3.5, 5.25);
    s.spinSprite = 1;
    s.spinSpeed = 150;
    s.appearFrames = 0.0;
    s.angle = angle;
    SpawnShot(x, y, s);
}

void RisingRow(Boss& boss)
{
    Shot();
    // Nine shots 48 pixels apart rise from the bottom (heading 270). vars[1] slides the row right,
    // and the wrap at 48 is one spacing, so the pattern repeats. At unit 4 above 800 hit points it
    // takes 12 volleys.
    for (int32_t x = 32; x <= 416; x += 48)
        Row(boss, "SYOUDANR", 0, 2.0, 270.0, ToInt32(x + boss.vars[1]), 474);
    boss.vars[1] += RowShift(boss, 4.0);
    if (boss.vars[1] >= 48)
        boss.vars[1] = 0.0;
}

void FallingRow(Boss& boss)
{
    // The falling row comes down from the top (heading 90) and slides left by vars[2], 3, 6 or 12
    // pixels a volley.
    for (int32_t x = 416; x >= 32; x -= 48)
        Row(boss, "SYOUDANB", 5, 3.0, 90.0, ToInt32(x - boss.vars[2]), 6);
    boss.vars[2] += RowShift(boss, 3.0);
    if (boss.vars[2] >= 48)
        boss.vars[2] = 0.0;
}

void Rows(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    // LAP 2 fires the rows every 30 frames, LAP 1 every 45.
    const int32_t period = LapTwo() ? 30 : 45;
    if (f == 60) {
        gSoundManager.PlayEffect("CONS", 1.0);
        // Thirteen effects, 32 pixels apart, mark the bottom edge the rising rows come from.
        for (int32_t x = 32; x <= 416; x += 32)
            gEffectManager.Spawn(x, 464.0, "POWER", 0, 2, 60.0, 0);
    }
    // The shield set in RobotPhase1 when the intro reaches step 3 lasts until this frame.
    if (f == kShieldedUntil)
        boss.invulnerable = 0;
    if (f > 120 && f % period == 0)
        RisingRow(boss);
    if (f > 300 && f % period == 0)
        FallingRow(boss);
    // The rows never loop; the frame count runs on until the phase ends.
    ++boss.phaseFrame;
}

// It blows up, clears the field into items and scatters 40 score items, an
// extra life and a bomb.
void Explode(Boss& boss)
{
    ExplodeMidboss(boss);
    DropScoreSquare(40, 164, 180, 120);
    // The extend and bomb items fall on either side, at x 320 and 128.
    DropBossItem(320, 180, ItemKindExtend, gImageRegistry.Get("EXTENDITEM"));
    DropBossItem(128, 180, ItemKindBomb, gImageRegistry.Get("BOMBITEM"));
}

constexpr IntroStep kEntry{true, 224.0, 136.0, 120, true, 120, true};
constexpr IntroStep kStanding{false, 0.0, 0.0, 0, true, 60, true};
constexpr IntroStep kBackToCentre{true, 224.0, 136.0, 60, true, 60, true};

}  // namespace

void RobotPhase3(Boss& boss)
{
    if (boss.phaseStarted == 0) {
        // The robot starts far above the field so the entry intro can bring it down to (224, 136).
        boss.x = 224;
        boss.y = -200;
    }
    // phaseStep 0 is the intro; once it ends, the lap decides which attack runs.
    if (boss.phaseStep == 0)
        Enter(boss, 800, 50, kEntry, 3);
    else if (LapTwo())
        Phase3LapTwo(boss);
    else
        Phase3LapOne(boss);
    if (BossPhaseOver())
        EndPlainPhase();
}

void RobotPhase2(Boss& boss)
{
    if (boss.phaseStep == 0)
        Enter(boss, 800, LapTwo() ? 40 : 50, kStanding, 3);
    else if (LapTwo())
        Phase2LapTwo(boss);
    else
        Phase2LapOne(boss);
    if (BossPhaseOver())
        EndPlainPhase();
}

void RobotPhase1(Boss& boss)
{
    if (boss.phaseStep == 0) {
        // The intro clears vars[0] to vars[4], which resets the row offsets in vars[1] and
        // vars[2].
        Enter(boss, 1200, 40, kBackToCentre, 4);
        if (boss.phaseStep == 3)
            boss.invulnerable = 1;
    } else {
        Rows(boss);
    }
    // Only this last robot phase ends in the explosion and the drops; the other two use
    // EndPlainPhase.
    if (BossPhaseOver())
        Explode(boss);
}

}  // namespace Stage12Fight
