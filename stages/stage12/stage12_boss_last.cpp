// The boss's last card, grains thrown from the field's edges at everything
// but a safe square (on LAP 2 the square circles the centre), faster and
// faster; and her OVERDRIVE card of eight bouncing balls that lay warning
// lines across the field.
#include "stages/stage12/stage12_boss_phases.h"

#include "play/boss.h"
#include "play/effect.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage12/stage12.h"

#include <cmath>

namespace Stage12Fight {

namespace {

// vars: 0 the volley period, 1 and 2 the safe square's centre, 3 and 4
// the point being drawn, 5 and 6 the ranges of the draw, 7 the centre's
// angle round (224, 240).
constexpr int32_t kPeriod = 0, kSafeX = 1, kSafeY = 2, kPointX = 3, kPointY = 4, kRangeX = 5, kRangeY = 6,
                  kAngle = 7;
constexpr double kFirstPeriod = 45.0;
constexpr double kFirstRange = 32.0;
constexpr double kSafeHalf = 96.0;
constexpr double kSafeOrbit = 75.0;

void StartCycle(Boss& boss)
{
    boss.vars[kPeriod] = kFirstPeriod;
    boss.vars[kRangeX] = kFirstRange;
    boss.vars[kRangeY] = kFirstRange;
}

void CentreSafeSquare(Boss& boss)
{
    boss.vars[kSafeX] = 224 + kSafeOrbit * std::cos(boss.vars[kAngle]);
    boss.vars[kSafeY] = 240 + kSafeOrbit * std::sin(boss.vars[kAngle]);
}

void EdgeGlow(Boss& boss)
{
    gSoundManager.PlayEffect("CONS", 1.0);
    boss.chargeShort = 1;
    boss.facing = 5;
    for (int32_t v = 48; v <= 432; v += 32) {
        gEffectManager.Spawn(v - 16, 464.0, "POWER", 0, 2, 60.0, 0);
        gEffectManager.Spawn(v - 16, 16.0, "POWER", 0, 2, 60.0, 0);
        gEffectManager.Spawn(64.0, v, "POWER", 0, 2, 60.0, 0);
        gEffectManager.Spawn(384.0, v, "POWER", 0, 2, 60.0, 0);
    }
}

// The corner a shot comes from: 0 upper left, 1 lower right, 2 lower left.
void DrawPoint(Boss& boss, int32_t corner)
{
    const int32_t r = ToInt32(boss.vars[kRangeX]);
    const int32_t s = ToInt32(boss.vars[kRangeY]);
    if (corner == 0) {
        boss.vars[kPointX] = 32 + RngNextInt(r);
        boss.vars[kPointY] = 16 + RngNextInt(s);
    } else if (corner == 1) {
        boss.vars[kPointX] = 416 - RngNextInt(r);
        boss.vars[kPointY] = 464 - RngNextInt(s);
    } else {
        boss.vars[kPointX] = 32 + RngNextInt(r);
        boss.vars[kPointY] = 464 - RngNextInt(s);
    }
}

bool InSafeSquare(const Boss& boss)
{
    const double x = boss.vars[kPointX];
    const double y = boss.vars[kPointY];
    return boss.vars[kSafeX] - kSafeHalf < x && x < boss.vars[kSafeX] + kSafeHalf &&
           boss.vars[kSafeY] - kSafeHalf < y && y < boss.vars[kSafeY] + kSafeHalf;
}

// A grain from a drawn point outside the square, heading anywhere but
// within 15 degrees of the square's centre.
void EdgeShot(Boss& boss, int32_t corner)
{
    DrawPoint(boss, corner);
    while (InSafeSquare(boss))
        DrawPoint(boss, corner);
    const double x = boss.vars[kPointX];
    const double y = boss.vars[kPointY];
    const int32_t turn = RngNextInt(330);
    const double heading = turn + std::atan2(boss.vars[kSafeY] - y, boss.vars[kSafeX] - x) * kRadToDeg + 15;
    BulletSpawn shot = ShotFrom(boss, "KYUY", 2, 2.0, 3.0, 4.5);
    shot.angle = heading;
    shot.uncancellable = 1;
    SpawnShot(x, y, shot);
}

void EdgeVolley(Boss& boss)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const int32_t groups = LapTwo() ? 20 : 10;
    for (int32_t g = 0; g < groups; ++g)
        for (const int32_t corner : {0, 1, 2, 2})
            EdgeShot(boss, corner);
    if (boss.vars[kRangeX] < 384)
        boss.vars[kRangeX] += 15.0;
    if (boss.vars[kRangeY] < 448)
        boss.vars[kRangeY] += 20.0;
    if (boss.vars[kPeriod] > 2)
        boss.vars[kPeriod] -= 1.0;
}

void LastAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    if (f == 60)
        EdgeGlow(boss);
    if (f == 102)
        boss.facing = 0;
    if (f == 120) {
        boss.vars[kAngle] = RngNextInt(360) * kDegToRad;
        CentreSafeSquare(boss);
    }
    if (f > 120 && LapTwo()) {
        CentreSafeSquare(boss);
        boss.vars[kAngle] += 0.6 * kDegToRad;
    }
    if (f > 120 && f % ToInt32(boss.vars[kPeriod]) == 0)
        EdgeVolley(boss);
    ++boss.phaseFrame;
    if (boss.vars[kPeriod] <= 2) {
        boss.phaseFrame = 0;
        StartCycle(boss);
    }
    boss.CheckBonusLoss();
}

// ---- OVERDRIVE: vars 0 the direction drawn, 1 its heading, 3 the frames
// since the balls began -------------------------------------------------------------

constexpr BallThrow kWarningBall{gStage12BallUsed, 7, 17.5, 22.5, "OODAMADB", 6, "BALLO"};

void OverdriveAttack(Boss& boss)
{
    if (StartCharge(true))
        boss.facing = 5;
    const int32_t f = boss.phaseFrame;
    if (f > 42)
        boss.facing = 0;
    if (f == 120)
        SpawnEdgeLines();
    if (f > 180) {
        boss.invulnerable = 0;
        const int32_t n = ToInt32(boss.vars[3]);
        if (n % 12 == 0 && n <= 84)
            ThrowBall(boss, kWarningBall);
        boss.vars[3] += 1.0;
    }
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

constexpr IntroStep kToCentre{true, 224.0, 136.0, 180, true, 180, false};

}  // namespace

void LastCard(Boss& boss)
{
    const int32_t k = Cards().last;
    if (boss.phaseStarted == 0)
        DeclareSpellCard({k, 2000, 70, LapTwo() ? 10400000u : 9000000u}, Portrait(), false);
    if (boss.phaseStep == 0) {
        if (RunIntro(kToCentre)) {
            for (double& v : boss.vars)
                v = 0.0;
            StartCycle(boss);
            boss.facing = 0;
        }
    } else {
        LastAttack(boss);
    }
    if (BossPhaseOver())
        EndSpell(1, k, 0);
}

void GustenOverdriveCard(Boss& boss)
{
    if (boss.phaseStarted == 0)
        DeclareOverdrive(kStage, 1000, "GameData/img/enemy/boss/char/gusten05.png");
    if (boss.phaseStep == 0) {
        if (RunIntro(kToCentre)) {
            for (int32_t i = 0; i <= 5; ++i)
                boss.vars[i] = 0.0;
            for (uint8_t& used : gStage12BallUsed)
                used = 0;
            boss.invulnerable = 1;
        }
    } else {
        OverdriveAttack(boss);
    }
    if (BossPhaseOver())
        EndOverdrive(kStage);
}

}  // namespace Stage12Fight
