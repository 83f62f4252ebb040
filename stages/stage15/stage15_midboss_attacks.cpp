// The midboss's two plain phases: a lattice of waiting bullets laid over the
// field, with waves from its top and left edges again and again (5), and
// rings that close in on it from 300 pixels out (3). Both end the moment
// their hit points or their seconds are gone.
#include "stages/stage15/stage15_midboss_phases.h"

#include "play/boss.h"
#include "play/player.h"
#include "play/talk.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage15/stage15_boss_shared.h"
#include "stages/common/stage_intro_attack.h"
#include "stages/common/stage_phase_ends.h"

namespace Stage15Fight {

namespace {

constexpr AttackPhase kLatticePhase{950, 80, 1, 18.5, 25.0};
constexpr AttackPhase kRingsPhase{950, 40, 1, 45.0, 25.0};
constexpr IntroStep kLatticeIntro{false, 0.0, 0.0, 0, true, 90, true};
constexpr IntroStep kRingsIntro{true, 224.0, 240.0, 90, true, 90, true};
constexpr double kPlayerGapSquared = 1024.0;

// One frame of a plain phase: the start, the intro (introEnd completes it),
// the attack and the end test.
void RunPlainPhase(Boss& boss, const AttackPhase& phase, uint64_t bonus, const IntroStep& intro,
                   void (*introEnd)(Boss&), void (*attack)(Boss&))
{
    if (boss.phaseStarted == 0)
        StartAttack(&kPairGauge, phase, bonus);
    RunIntroThenAttack(boss, intro, introEnd, attack);
    if (PhaseOverWithoutFraction(boss))
        EndPlainPhase();
}

// ---- 5: the lattice -------------------------------------------------------------
// vars[0] the drawn offset of a line, vars[4] 1 once the lattice is laid.
constexpr int32_t kOffset = 0, kLaid = 4;

// The lattice and edge waves of a lap: lines at first, first + step, ...
// below end, each waiting waitFirst + waitStep x k frames, with their
// bullets `spacing` apart from a drawn offset below `drawRange`.
struct WaveGrid {
    int32_t lineStep, lineEnd, waitStep, drawRange;
    double spacing;
    int32_t across, down;
    double accel;
    double edgeRowY, edgeColumnX;
    int32_t wanderFrom;
    double wanderSpeed;
    int32_t cycleEnd, cycleRestart;
};
constexpr WaveGrid kGridLapOne{56, 480, 30, 42, 20.8, 22, 24, 0.05, -40.0, -24.0, 240, 1.5, 285, 45};
constexpr WaveGrid kGridLapTwo{32, 672, 15, 15, 15.0, 31, 32, 0.08, -16.0, 0.0, 330, 0.5, 375, 240};
constexpr int32_t kFirstLine = 32;
constexpr int32_t kFirstWait = 150;

const WaveGrid& Grid()
{
    return LapTwo() ? kGridLapTwo : kGridLapOne;
}

BulletSpawn WaveShot(const Boss& boss, int32_t wait)
{
    BulletSpawn s = MidbossSpinningShot(boss, "SYOUDANLB", 4, 3.5, 5.25, 30.0);
    s.speedLimit = 1.5;
    s.accel = Grid().accel;
    s.uncancellable = 1;
    s.killOffscreen = 0;
    s.behaviour = "WAVE";
    s.param = wait;
    return s;
}

bool NearPlayer(double x, double y)
{
    const double dx = x - gPlayer.x;
    const double dy = y - gPlayer.y;
    return dx * dx + dy * dy <= kPlayerGapSquared;
}

// A row heading down at height y and a column heading right at x, from the
// drawn offset; with keepClear no bullet within 32 pixels of the player.
void FireRowAndColumn(BulletSpawn s, double y, double x, bool keepClear)
{
    const WaveGrid& g = Grid();
    const double offset = gBoss.vars[kOffset];
    s.angle = 90.0;
    for (int32_t i = 0; i < g.across; ++i) {
        s.x = offset + g.spacing * i;
        s.y = y;
        if (!keepClear || !NearPlayer(s.x, s.y))
            gBulletManager.Spawn(s);
    }
    s.angle = 0.0;
    for (int32_t j = 0; j < g.down; ++j) {
        s.x = x;
        s.y = offset + g.spacing * j;
        if (!keepClear || !NearPlayer(s.x, s.y))
            gBulletManager.Spawn(s);
    }
}

void LayLattice(Boss& boss)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    const WaveGrid& g = Grid();
    for (int32_t k = 0; kFirstLine + g.lineStep * k < g.lineEnd; ++k) {
        const int32_t c = kFirstLine + g.lineStep * k;
        boss.vars[kOffset] = RngNextInt(g.drawRange);
        FireRowAndColumn(WaveShot(boss, kFirstWait + g.waitStep * k), c - 16, c, true);
    }
}

void FireEdgeWaves(Boss& boss)
{
    const WaveGrid& g = Grid();
    boss.vars[kOffset] = RngNextInt(g.drawRange);
    FireRowAndColumn(WaveShot(boss, 0), g.edgeRowY, g.edgeColumnX, false);
}

void LatticeIntroEnd(Boss& boss)
{
    boss.chargeStarted = 0;
    if (LapTwo())
        boss.vars[kLaid] = 0.0;
}

void LatticeAttack(Boss& boss)
{
    StartCharge(false);
    const WaveGrid& g = Grid();
    const int32_t f = boss.phaseFrame;
    if (f == 120 && boss.vars[kLaid] == 0.0)
        LayLattice(boss);
    if (f == 240)
        FireEdgeWaves(boss);
    ++boss.phaseFrame;
    if (boss.phaseFrame >= g.wanderFrom)
        boss.WanderNearPlayer(g.wanderSpeed, 45);
    if (boss.phaseFrame >= g.cycleEnd && boss.moving == 0) {
        boss.phaseFrame = g.cycleRestart;
        boss.vars[kLaid] = 1.0;
    }
}

// ---- 3: the closing rings --------------------------------------------------------
// vars[0] the drawn angle of a ring, vars[1] the frames since the first.
constexpr int32_t kRingAngle = 0, kRingClock = 1;
constexpr int32_t kRingsFrom = 120;
constexpr int32_t kRingPeriod = 40;
constexpr double kRingRadius = 300.0;

void RingsIntroEnd(Boss& boss)
{
    boss.invulnerable = 1;
    boss.chargeStarted = 0;
    boss.vars[kRingClock] = 0.0;
    boss.facing = 0;
}

void FireClosingRing(Boss& boss)
{
    boss.vars[kRingAngle] = RngNextInt(360);
    BulletSpawn s = MidbossSpinningShot(boss, "SYOUDANB", 5, 3.5, 5.25, 30.0);
    s.angle = boss.vars[kRingAngle] + 180.0;
    s.speedLimit = 1.5;
    s.accel = 0.08;
    s.uncancellable = 1;
    s.killOffscreen = 0;
    s.behaviour = "WAVE2";
    gBulletManager.SpawnRing(s, ByLap(20, 36), ByLap(18, 10), boss.vars[kRingAngle], kRingRadius);
}

void RingsAttack(Boss& boss)
{
    StartCharge(false);
    if (boss.phaseFrame >= kRingsFrom) {
        boss.invulnerable = 0;
        if (ToInt32(boss.vars[kRingClock]) % kRingPeriod == 0)
            FireClosingRing(boss);
        boss.vars[kRingClock] += 1.0;
    }
    ++boss.phaseFrame;
}

}  // namespace

// While the dialogue runs she shows the phase's hit points and seconds and
// takes no damage.
void MidbossLattice(Boss& boss)
{
    if (HoldForDialogue()) {
        boss.hp = kLatticePhase.hp;
        boss.time = kLatticePhase.time;
        return;
    }
    RunPlainPhase(boss, kLatticePhase, 0, kLatticeIntro, LatticeIntroEnd, LatticeAttack);
}

void MidbossRings(Boss& boss)
{
    RunPlainPhase(boss, kRingsPhase, static_cast<uint64_t>(boss.bonus), kRingsIntro, RingsIntroEnd, RingsAttack);
}

}  // namespace Stage15Fight
