// Kesu's sweeping card (and the sweeps of her OVERDRIVE card): big balls
// from the middle, then passes across the field row by row, throwing
// charms at the player's column, at the player and the centre, and
// straight down the sides.
#include "stages/stage08/stage08_boss_phases.h"

#include "play/boss.h"
#include "play/player.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage08/stage08.h"

#include <cmath>

namespace Stage08Boss {

namespace {

// vars: 0 the side the sweeps start from (0: the right), 1 the balls' base
// angle.
constexpr int32_t kSide = 0, kBallBase = 1;
constexpr int32_t kBallFrame = 120;
constexpr int32_t kFirstSweep = 151;
constexpr int32_t kHomeFrame = 360;
constexpr int32_t kCycle = 420;
constexpr int32_t kOffLeft = -118;
constexpr int32_t kOffRight = 566;
constexpr IntroStep kCardIntro{true, 224.0, 240.0, 180, true, 180, false};

double AimAtPoint(const Boss& boss, double px, double py)
{
    return std::atan2(py - boss.y, px - boss.x) * kRadToDeg;
}

void FireBalls(Boss& boss, const SweepValues& v)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    boss.vars[kBallBase] = RngNextInt(360);
    BulletSpawn s = Stage08Shot(boss.x, boss.y, v.ballImage, v.ballColour, 15.0, 15.0, 22.5);
    s.additive = 1;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    for (int32_t i = 0; i < v.ballFans; ++i) {
        s.speed = v.balls[i].speed;
        s.angle = boss.vars[kBallBase] + v.balls[i].angleOffset;
        gBulletManager.SpawnFan(s, v.balls[i].count, v.balls[i].step);
    }
}

void Charm(const Boss& boss, const CharmLook& look, double speed, double angle)
{
    BulletSpawn s = Stage08Shot(boss.x, boss.y, look.image, look.colour, 5.0, 3.0, 4.5);
    s.speed = speed;
    s.angle = angle;
    gBulletManager.Spawn(s);
}

// The sweeps throw in turn at the player's column, at the player and the
// centre, and at 60 and 120 degrees.
void ThrowCharms(const Boss& boss, const SweepValues& v, int32_t sweep)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    for (int32_t k = 0; k < 3; ++k) {
        const double speed = 1.5 + 0.5 * k;
        switch (sweep % 3) {
        case 0: {
            const double column = AimAtPoint(boss, gPlayer.x, 240.0);
            Charm(boss, v.charms[0], speed, column - 15);
            Charm(boss, v.charms[0], speed, column + 15);
            break;
        }
        case 1:
            Charm(boss, v.charms[1], speed, AimAtPlayer(boss.x, boss.y));
            Charm(boss, v.charms[2], speed, AimAtPoint(boss, 224.0, 240.0));
            break;
        default:
            Charm(boss, v.charms[3], speed, 60.0);
            Charm(boss, v.charms[3], speed, 120.0);
            break;
        }
    }
}

// Sweep i runs to the left when it is even and the side is 0, or odd and
// the side is 1.
bool SweepsLeft(const Boss& boss, int32_t sweep)
{
    return (sweep % 2 == 0) == (boss.vars[kSide] == 0.0);
}

void Sweep(Boss& boss, const SweepValues& v, int32_t f)
{
    const int32_t sweep = (f - kFirstSweep) / v.sweepFrames;
    const bool left = SweepsLeft(boss, sweep);
    boss.x = ToInt32(left ? boss.x - v.sweepSpeed : boss.x + v.sweepSpeed);
    boss.facing = left ? 2 : 1;
    if (f % v.periods[sweep] == 0 && boss.x > 32 && boss.x < 416)
        ThrowCharms(boss, v, sweep);
    const bool lastFrame = f == kFirstSweep - 1 + (sweep + 1) * v.sweepFrames;
    if (lastFrame && sweep + 1 < v.sweeps) {
        boss.x = SweepsLeft(boss, sweep + 1) ? kOffRight : kOffLeft;
        boss.y = v.rows[sweep + 1];
    }
}

}  // namespace

void RunSweeps(Boss& boss, const SweepValues& v)
{
    if (StartCharge(true))
        boss.facing = 3;
    const int32_t f = boss.phaseFrame;
    if (f == kBallFrame) {
        FireBalls(boss, v);
        boss.x = boss.vars[kSide] == 0.0 ? kOffRight : kOffLeft;
        boss.y = v.rows[0];
    }
    if (f >= kFirstSweep && f < kFirstSweep + v.sweeps * v.sweepFrames)
        Sweep(boss, v, f);
    if (f == kHomeFrame) {
        boss.x = 224;
        boss.y = v.homeY;
        boss.facing = 0;
        FireBalls(boss, v);
    }
    ++boss.phaseFrame;
    if (boss.phaseFrame == kCycle) {
        boss.phaseFrame = 0;
        boss.chargeStarted = 0;
        boss.vars[kSide] = 1.0 - boss.vars[kSide];
    }
    boss.CheckBonusLoss();
}

void SweepCard(Boss& boss, const SweepCardValues& v)
{
    if (boss.phaseStarted == 0)
        DeclareSpellCard(v.card, gImageRegistry.Get("KESUPIC"), false);
    if (boss.phaseStep == 0) {
        if (RunIntro(kCardIntro)) {
            boss.vars[kSide] = 0.0;
            boss.vars[kBallBase] = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        RunSweeps(boss, v.sweeps);
    }
    if (BossPhaseOver())
        EndSpell(0, v.card.index, 0);
}

}  // namespace Stage08Boss
