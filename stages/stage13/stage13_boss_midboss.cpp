// Stage 13's midboss: rings closing in on it as they spiral out, fans
// crossing each other, streams that wrap round the field, a rain of arrows
// rising from its height, and its exit above the field.
#include "stages/stage13/stage13_boss_phases.h"

#include "play/boss.h"
#include "play/boss_fight.h"
#include "play/item.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage13/stage13.h"
#include "stages/common/stage_phase_ends.h"

namespace Stage13Fight {

namespace {

constexpr LifeGauge kMidbossGauge{198.5, 40.0, 20.0, 158.5, 158.5, 0, 2};
constexpr AttackPhase kRingsPhase{600, 40, 1, 45.0, 25.0};
constexpr AttackPhase kFansPhase{500, 40, 2, 45.0, 25.0};
constexpr AttackPhase kStreamsPhase{700, 40, 1, 45.0, 25.0};
constexpr AttackPhase kRainPhase{1000, 60, 2, 45.0, 25.0};
constexpr IntroStep kMoveIn{true, 224.0, 136.0, 60, true, 60, true};
constexpr IntroStep kStayIn{false, 0.0, 0.0, 0, true, 60, true};
constexpr ExitStep kExit{{625, 40, 2, 18.5, 25.0}, 60, 224.0, -100.0, 30, 90};

// vars of the rings: 0 the aim, 1 the spiral, 2 the last volley's frame,
// 3 how far the rings have closed, 4 the spiral's sense, 5 the second
// ring's drawn angle.
constexpr int32_t kAim = 0, kSpiral = 1, kLastVolley = 2, kClosed = 3, kSense = 4, kDrawn = 5;

void FireClosingRings(Boss& boss)
{
    Shot();
    const bool two = LapTwo();
    // Each volley draws both rings 6.4 closer in. Volleys every 3 frames from t 60 to 90 give
    // radii 64, 57.6, ... and 0 on the eleventh; RunRingCycle clears vars[kClosed].
    const double radius = kRingRadius - boss.vars[kClosed];
    BulletSpawn a = ReverseShot(boss, "HANTENR", 0);
    a.angle = boss.vars[kAim] + boss.vars[kSpiral];
    // The red ring has 24 shots 15 apart on lap one and 40 shots 9 apart on lap two. The blue ring
    // has 5 shots 72 apart, with its spiral turned the other way.
    gBulletManager.SpawnRing(a, two ? 40 : 24, two ? 9 : 15, a.angle, radius);
    BulletSpawn b = ReverseShot(boss, "HANTENB", 5);
    b.angle = boss.vars[kDrawn] + 36.0 - boss.vars[kSpiral];
    gBulletManager.SpawnRing(b, 5, 72, b.angle, radius);
    boss.vars[kSpiral] += boss.vars[kSense] == 0.0 ? kSpiralStep : -kSpiralStep;
    boss.vars[kClosed] += kCloseStep;
}

void FireRingVolley(Boss& boss, int32_t t, double last)
{
    // last is vars[2], which this phase's intro sets to kVolleyFrames (90).
    if (t >= 60 && t <= last && t % 3 == 0)
        FireClosingRings(boss);
}

void RingsAttack(Boss& boss)
{
    // The wander starts at last + 60 on lap one and at last on lap two. The cycle restarts after
    // last + 120 (210) or last + 60 (150).
    RunRingCycle(boss, {FireRingVolley, 60.0, 0.0, 120.0, 60.0});
}

// vars of the fans: 0 the aim, 1 the spread, 5 the pairs fired.
constexpr int32_t kPairs = 5;

void FireCrossingFan(Boss& boss, const char* imageKey, int32_t colour, double sign)
{
    Shot();
    const bool two = LapTwo();
    BulletSpawn s = ReverseShot(boss, imageKey, colour);
    // Red fans add the spread and blue ones subtract it, so the two sets cross. Each pair counted
    // adds 27.5 degrees.
    s.angle = boss.vars[kAim] + sign * (boss.vars[kSpiral] + 27.5 * boss.vars[kPairs]);
    gBulletManager.SpawnFan(s, two ? 24 : 15, two ? 15 : 24);
    boss.vars[kSpiral] += kSpiralStep;
}

void FansAttack(Boss& boss)
{
    StartCharge(false);
    const int32_t t = boss.phaseFrame;
    if (t == 60)
        boss.vars[kAim] = AimAtPlayer(boss.x, boss.y);
    // In each 60 frames: red fans at 0, 3, ..., 12, the pair count at 15, and blue fans at 30, 33,
    // ..., 42. The aim is taken once, at t 60.
    if (t >= 60 && t % 60 < 15 && t % 3 == 0)
        FireCrossingFan(boss, "HANTENR", 0, 1.0);
    if (t >= 60 && t % 60 >= 30 && t % 60 < 45 && t % 3 == 0)
        FireCrossingFan(boss, "HANTENB", 5, -1.0);
    if (t % 60 == 15)
        boss.vars[kPairs] += 1.0;
    ++boss.phaseFrame;
}

// vars of the streams: 0 how far they have opened.
constexpr int32_t kOpen = 0;

void FireStreams(Boss& boss, int32_t t)
{
    Shot();
    const double o = boss.vars[kOpen];
    // Before 260, four streams in two mirrored pairs open by 0.75 a frame from t 160, so 100
    // frames open them 75 degrees. After that come two random pairs within 30 degrees of 210 and
    // 330, wrapping twice on lap two.
    if (t < 260) {
        for (const double angle : {o + 210.0, 330.0 - o, 240.0 - o, o + 300.0})
            gBulletManager.Spawn(LoopShot(boss, angle, 1));
        return;
    }
    const int32_t wraps = LapTwo() ? 2 : 1;
    for (int32_t i = 0; i < 2; ++i) {
        const int32_t left = RngNextInt(30);
        gBulletManager.Spawn(LoopShot(boss, 210.0 + left, wraps));
        const int32_t right = RngNextInt(30);
        gBulletManager.Spawn(LoopShot(boss, 330.0 - right, wraps));
    }
}

void StreamsAttack(Boss& boss)
{
    const int32_t t = boss.phaseFrame;
    // Fires every 5 frames from 65 to 355.
    if (t > 60 && t < 360 && t % 5 == 0)
        FireStreams(boss, t);
    if (t >= 160 && t < 260)
        boss.vars[kOpen] += 0.75;
    EndOpeningLoopFrame(boss, t);
}

void RainAttack(Boss& boss)
{
    const int32_t t = boss.phaseFrame;
    if (t > 60 && t % (LapTwo() ? 4 : 7) == 0) {
        Shot();
        // Both arrows of a volley start at the boss's height.
        const ArrowRain rain{static_cast<double>(boss.y), 0.75, 210, 120, "LOOPAM", 1};
        FireArrow(rain, true);
        FireArrow(rain, false);
    }
    ++boss.phaseFrame;
}

void DropExtendAndBomb()
{
    DropBossItem(128, 180, ItemKindExtend, gImageRegistry.Get("EXTENDITEM"));
    DropBossItem(320, 180, ItemKindBomb, gImageRegistry.Get("BOMBITEM"));
}

void EndRain()
{
    EndPlainPhaseDroppingAfterClear(DropExtendAndBomb);
}

}  // namespace

void MidbossRings(Boss& boss)
{
    // Only this phase gives a last volley frame; the others pass 0.0 and leave vars[2] as it is. A
    // null gauge keeps the current gauge.
    RunAttackPhase(boss, {&kMidbossGauge, kRingsPhase, 0, kMoveIn, kVolleyFrames}, RingsAttack, EndAttack);
}

void MidbossCrossingFans(Boss& boss)
{
    RunAttackPhase(boss, {nullptr, kFansPhase, 0, kMoveIn, 0.0}, FansAttack, EndAttack);
}

void MidbossStreams(Boss& boss)
{
    RunAttackPhase(boss, {&kMidbossGauge, kStreamsPhase, 0, kStayIn, 0.0}, StreamsAttack, EndAttack);
}

void MidbossRain(Boss& boss)
{
    RunAttackPhase(boss, {nullptr, kRainPhase, 0, kMoveIn, 0.0}, RainAttack, EndRain);
}

void MidbossExit(Boss&)
{
    RunMidbossExit(kExit, 0);
}

}  // namespace Stage13Fight
