// Stage 13's boss, its attack phases: double rings closing in and spiralling
// both ways (8), rings with a slanted echo (6), four crossing fans (4), and
// streams that fall and wrap with a rain of arrows that change colour at
// every wrap (2).
#include "stages/stage13/stage13_boss_phases.h"

#include "play/boss.h"
#include "play/talk.h"
#include "services/rng.h"
#include "stages/stage13/stage13.h"

namespace Stage13Fight {

namespace {

constexpr IntroStep kStay90{false, 0.0, 0.0, 0, true, 90, true};
constexpr IntroStep kStay60{false, 0.0, 0.0, 0, true, 60, true};
// Of these steps only kMove90 sets its first flag and carries a point, 224, 136. The other two
// keep zeros there.
constexpr IntroStep kMove90{true, 224.0, 136.0, 90, true, 90, true};

// vars: 0 the aim, 1 ring A's spiral, 2 its last volley, 3 how far it has
// closed, 4 the spirals' sense, 5 a drawn angle, 6 ring B's spiral, 7 how
// far it has closed.
constexpr int32_t kAim = 0, kSpiralA = 1, kLast = 2, kClosedA = 3, kSense = 4, kDrawn = 5, kSpiralB = 6,
                  kClosedB = 7;

// Ring B's settings per phase. The lap-two count and step, 30 and 12, are fixed in FireRingB.
struct EchoRing {
    double speedL1, speedL2, limit, accel;
    int32_t countL1, stepL1;
    bool slanted;  // heading 6 degrees off and the spiral the other way
};
// Both lap-one layouts close to 360: 24 × 15 here and 15 × 24 in the slanted ring.
constexpr EchoRing kMirroredEcho{2.5, 3.0, 0.5, -0.05, 24, 15, false};
constexpr EchoRing kSlantedEcho{4.0, 4.5, 0.5, -0.1, 15, 24, true};

double SpiralStep(const Boss& boss)
{
    return boss.vars[kSense] == 0.0 ? kSpiralStep : -kSpiralStep;
}

void FireRingA(Boss& boss)
{
    Shot();
    const bool two = LapTwo();
    BulletSpawn a = ReverseShot(boss, "HANTENR", 0);
    a.angle = boss.vars[kAim] + boss.vars[kSpiralA];
    // Each volley shrinks the ring's radius by kCloseStep, so the rings close in on the boss.
    gBulletManager.SpawnRing(a, two ? 30 : 24, two ? 12 : 15, a.angle, kRingRadius - boss.vars[kClosedA]);
    boss.vars[kSpiralA] += SpiralStep(boss);
    boss.vars[kClosedA] += kCloseStep;
}

void FireRingB(Boss& boss, const EchoRing& echo)
{
    Shot();
    const bool two = LapTwo();
    BulletSpawn b = ReverseShot(boss, "HANTENB", 5);
    b.speed = two ? echo.speedL2 : echo.speedL1;
    b.speedLimit = echo.limit;
    b.accel = echo.accel;
    const double start = boss.vars[kAim] + boss.vars[kSpiralB];
    // In the slanted ring the positions follow the spiral, but the bullets head 6 degrees off the
    // aim and turn against it. In the mirrored ring they head where they are placed.
    b.angle = echo.slanted ? boss.vars[kAim] - 6.0 - boss.vars[kSpiralB] : start;
    gBulletManager.SpawnRing(b, two ? 30 : echo.countL1, two ? 12 : echo.stepL1, start,
                             kRingRadius - boss.vars[kClosedB]);
    // The sign is the opposite of ring A's, so the two rings spiral in opposite senses.
    boss.vars[kSpiralB] -= SpiralStep(boss);
    boss.vars[kClosedB] += kCloseStep;
}

void FireBothRings(Boss& boss, int32_t t, double last, const EchoRing& echo)
{
    // Both rings fire every third frame. If last is 105, ring A fires from frame 60 to 105 (16
    // volleys) and ring B from 120 to 150 (11 volleys).
    if (t >= 60 && t <= last && t % 3 == 0)
        FireRingA(boss);
    if (t >= last + 15 && t <= last + 45 && t % 3 == 0)
        FireRingB(boss, echo);
}

void MirroredRings(Boss& boss)
{
    RunRingCycle(boss, {[](Boss& b, int32_t t, double last) { FireBothRings(b, t, last, kMirroredEcho); }, 105.0,
                        45.0, 165.0, 105.0});
}

void SlantedRings(Boss& boss)
{
    RunRingCycle(boss, {[](Boss& b, int32_t t, double last) { FireBothRings(b, t, last, kSlantedEcho); }, 105.0,
                        45.0, 165.0, 105.0});
}

// vars of the fans: 0 the aim, 1 the spread, 5 the volleys.
constexpr int32_t kSpread = 1, kVolleys = 5;

void FireFourFans(Boss& boss)
{
    Shot();
    const bool two = LapTwo();
    const double fast = two ? 3.25 : 3.0;
    const double slow = two ? 2.75 : 2.5;
    const double a = boss.vars[kAim];
    const double s = boss.vars[kSpread];
    // Each volley turns the fans a further 27.5 degrees. The sign choices make the red and blue
    // pairs cross.
    const double v = 27.5 * boss.vars[kVolleys];
    struct Fan {
        const char* image;
        int32_t colour;
        double speed, heading;
    };
    const Fan fans[] = {{"HANTENR", 0, fast, a + s + v},
                        {"HANTENB", 5, slow, a - s - v},
                        {"HANTENR", 0, slow, a + s - v},
                        {"HANTENB", 5, fast, a - s + v}};
    for (const Fan& f : fans) {
        BulletSpawn b = ReverseShot(boss, f.image, f.colour);
        b.speed = f.speed;
        b.speedLimit = two ? 0.75 : 0.5;
        b.angle = f.heading;
        gBulletManager.SpawnFan(b, two ? 30 : 15, two ? 12 : 24);
    }
    boss.vars[kSpread] += kSpiralStep;
    boss.vars[kVolleys] += 1.0;
}

void FourFans(Boss& boss)
{
    StartCharge(false);
    const int32_t t = boss.phaseFrame;
    // The aim is taken once at frame 60 and kept. Later fans turn from that heading, not from the
    // player's current position.
    if (t == 60)
        boss.vars[kAim] = AimAtPlayer(boss.x, boss.y);
    if (t >= 60 && t % (LapTwo() ? 20 : 24) == 0)
        FireFourFans(boss);
    ++boss.phaseFrame;
}

// vars of the ellipses: 0 how far they have opened.
constexpr int32_t kOpen = 0;

void FireEllipses(const Boss& boss, int32_t t)
{
    Shot();
    const double o = boss.vars[kOpen];
    // Until frame 150 two mirrored loop shots leave at 240 + o and 300 - o. The opening grows by 5
    // on frames 120 to 149, reaching 150 in all. After that the offsets are drawn at random, the
    // right one only on lap two.
    if (t < 150) {
        gBulletManager.Spawn(LoopShot(boss, o + 240.0, 1));
        gBulletManager.Spawn(LoopShot(boss, 300.0 - o, 1));
        return;
    }
    const int32_t left = RngNextInt(60);
    gBulletManager.Spawn(LoopShot(boss, 240.0 + left, 1));
    if (!LapTwo())
        return;
    const int32_t right = RngNextInt(60);
    gBulletManager.Spawn(LoopShot(boss, 300.0 - right, 1));
}

void EllipsesAndRain(Boss& boss)
{
    const int32_t t = boss.phaseFrame;
    if (t > 60 && t < 300 && t % 5 == 0)
        FireEllipses(boss, t);
    if (t >= 120 && t < 150)
        boss.vars[kOpen] += 5.0;
    // Arrows fall on both sides every 10 frames, or every 5 on lap two, between frames 61 and 299.
    if (t > 60 && t < 300 && t % (LapTwo() ? 5 : 10) == 0) {
        Shot();
        constexpr ArrowRain kRain{136.0, 0.5, 240, 60, "LOOPAB", 0};
        FireArrow(kRain, true);
        FireArrow(kRain, false);
    }
    EndOpeningLoopFrame(boss, t);
}

}  // namespace

void BossRings(Boss& boss)
{
    // Only this first attack waits for the dialogue and passes 0 as its bonus. The later ones pass
    // boss.bonus.
    if (HoldForDialogue())
        return;
    RunAttackPhase(boss, {&kPairGauge, {700, 40, 1}, 0, kStay60, kVolleyFrames}, MirroredRings, EndAttack);
}

void BossSlantedRings(Boss& boss)
{
    RunAttackPhase(boss, {&kPairGauge, {700, 40, 1}, boss.bonus, kMove90, kVolleyFrames}, SlantedRings, EndAttack);
}

void BossFourFans(Boss& boss)
{
    RunAttackPhase(boss, {&kPairGauge, {1000, 50, 1}, boss.bonus, kStay90, kVolleyFrames}, FourFans, EndAttack);
}

void BossEllipses(Boss& boss)
{
    // This is the only attack that passes 0.0 in place of kVolleyFrames.
    RunAttackPhase(boss, {&kPairGauge, {900, 40, 1}, boss.bonus, kMove90, 0.0}, EllipsesAndRain, EndAttack);
}

}  // namespace Stage13Fight
