// The boss's attack phases: sweeps of water shots from two points that
// swing down on either side of the boss, then a burst of slowly
// accelerating shots from where the sweep ended.
#include "stages/stage02/stage02_boss_phases.h"

#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/common/stage_common.h"

#include <cmath>

namespace Stage02Fight {

namespace {

// Its hit-point field is replaced with each lap's value before StartAttack; the rest is shared by
// both laps.
constexpr AttackPhase kSweepPhase{0, 40, 1};
constexpr IntroStep kIntro{true, 224.0, 76.0, 90, true, 90, true};

// Volleys fire on frames 120 to 149, thirty in all, each adding kSweepStep to v, so v runs 0, 3,
// ... 87 and is 90 when the burst fires at frame 150.
constexpr int32_t kFirstVolley = 120;
constexpr int32_t kBurstFrame = 150;
constexpr int32_t kFrontFrame = 155;
constexpr double kSweepStep = 3.0;

// vars[0] is the sweep v, vars[1] the side s (0 left), vars[2] the offset o.
struct Point {
    double x, y;
};

// With o = 0 the point moves from (412, boss.y) at v = 0 to (156, boss.y + 85.3) at v = 90;
// RightPoint mirrors it about x = 224, so the two x values always sum to 448.
Point LeftPoint(const Boss& boss)
{
    const double v = boss.vars[0];
    const double o = boss.vars[2];
    return {256 * std::cos(v * kDegToRad) + (o + 156), std::sin(v * kDegToRad) / 3 * 256 + boss.y};
}

Point RightPoint(const Boss& boss)
{
    const double v = boss.vars[0];
    const double o = boss.vars[2];
    return {256 * std::cos((180 - v) * kDegToRad) + (292 - o), std::sin((180 - v) * kDegToRad) / 3 * 256 + boss.y};
}

void VolleyShot(Point at, const char* image, double speed, double angle, bool glows)
{
    BulletSpawn shot = FightShot(image);
    shot.speed = speed;
    shot.angle = angle;
    shot.appearFrames = 5.0;
    shot.additive = glows ? 1 : 0;
    shot.animated = glows ? 1 : 0;
    SpawnShot(at.x, at.y, shot);
}

// Both sides aim by the same v rather than a mirrored one. Only the images swap, so the glowing
// shot is KOUDANB on the left and KOUDANLB on the right.
void SideVolley(const Boss& boss, bool left, double koudanSpeed)
{
    const double v = boss.vars[0];
    const Point at = left ? LeftPoint(boss) : RightPoint(boss);
    const char* water = left ? "MIZUDANLB" : "MIZUDANB";
    VolleyShot(at, water, 7.0, v - 90, false);
    VolleyShot(at, water, 7.0, v + 180, false);
    VolleyShot(at, left ? "KOUDANB" : "KOUDANLB", koudanSpeed, 10 * v, true);
}

// The heading's number is drawn before the speed's.
void BurstBullet(const Boss& boss, const BurstGroup& g, bool left)
{
    const double v = boss.vars[0];
    const double turn = g.sign * RngNextInt(g.span);
    // For equal draws the right heading is 180 minus the left one. For example, with v = 90,
    // offset 0 and a turn of 10, the left heading is 100 and the right 80.
    const double angle = left ? (v + g.offset) + turn : ((180 - v) - g.offset) - turn;
    const double speed = RngNextInt(g.speedSpan) / 10.0 + 0.5;
    BulletSpawn shot = FightShot(left ? g.leftImage : g.rightImage);
    shot.speed = speed;
    shot.speedLimit = g.speedLimit;
    shot.angle = angle;
    shot.appearFrames = 5.0;
    shot.accel = 0.0125;
    shot.additive = 1;
    shot.spinSprite = 1;
    shot.spinSpeed = 150;
    const Point at = left ? LeftPoint(boss) : RightPoint(boss);
    SpawnShot(at.x, at.y, shot);
}

void FireBurst(const Boss& boss, const Burst& burst)
{
    // With bothSides each bullet spawns left, then right, which fixes the order of the random
    // draws. Otherwise only the cycle's side fires, so the burst has half as many bullets.
    const bool left = boss.vars[1] == 0.0;
    for (int32_t g = 0; g < burst.groupCount; ++g) {
        for (int32_t i = 0; i < burst.groups[g].count; ++i) {
            if (burst.bothSides || left)
                BurstBullet(boss, burst.groups[g], true);
            if (burst.bothSides || !left)
                BurstBullet(boss, burst.groups[g], false);
        }
    }
}

void NewCycle(Boss& boss, bool toggleSide)
{
    boss.vars[0] = 0.0;
    if (toggleSide)
        boss.vars[1] = boss.vars[1] == 0.0 ? 1.0 : 0.0;
    // The offset moves the two points in opposite directions, so they stay mirrored about x = 224.
    boss.vars[2] = RngNextInt(20);
}

void Sweeps(Boss& boss, const SweepAttackValues& values)
{
    StartCharge(false);
    const int32_t f = boss.phaseFrame;
    if (f == kFirstVolley)
        boss.facing = 5;
    if (f == kFrontFrame)
        boss.facing = 0;
    if (f >= kFirstVolley && f < kBurstFrame) {
        gSoundManager.PlayEffect("SHOT", 1.0);
        const bool left = boss.vars[1] == 0.0;
        if (!values.alternating || left)
            SideVolley(boss, true, values.koudanSpeed);
        if (!values.alternating || !left)
            SideVolley(boss, false, values.koudanSpeed);
        boss.vars[0] += kSweepStep;
    }
    if (f == kBurstFrame) {
        gSoundManager.PlayEffect("WATER", 1.0);
        FireBurst(boss, values.burst);
    }
    // The wrap returns to frame 120, so each cycle after the first starts firing at once. The side
    // flips only in alternating phases.
    if (++boss.phaseFrame > values.cycleEnd) {
        boss.phaseFrame = kFirstVolley;
        NewCycle(boss, values.alternating);
    }
}

}  // namespace

void BossSweepAttack(Boss& boss, const SweepAttackValues& values)
{
    // While the dialogue holds, nothing else runs this frame, not even the end-of-phase check.
    if (values.holdsForDialogue && HoldForDialogue())
        return;
    if (boss.phaseStarted == 0) {
        AttackPhase phase = kSweepPhase;
        phase.hp = values.hp;
        StartAttack(&kPairGauge, phase, values.keepsBonus ? static_cast<uint64_t>(boss.bonus) : 0);
    }
    if (boss.phaseStep == 0) {
        // Once the intro finishes, the first cycle starts on the left side with v = 0 and a fresh
        // offset.
        if (RunIntro(kIntro)) {
            boss.chargeStarted = 0;
            boss.vars[1] = 0.0;
            NewCycle(boss, false);
        }
    } else if (boss.phaseStep == 3) {
        Sweeps(boss, values);
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

}  // namespace Stage02Fight
