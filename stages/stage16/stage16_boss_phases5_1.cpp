// Stage 16's boss, phases 5 and 4: rings that spiral out round the boss,
// and the card of energy balls whose strikes set the border ablaze.
#include "stages/stage16/stage16_boss_phases5_1.h"

#include "play/boss.h"
#include "play/bullet.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage16/stage16_boss.h"
#include "stages/stage16/stage16_boss_shared.h"
#include "stages/common/stage_common.h"

namespace Stage16Fight {

namespace {

// ---- 5: the orbiting rings ------------------------------------------------------
// vars[0] the rings' angle.

constexpr int32_t kRingAngle = 0;

// Runs as the plan's introEnd once RunAttack's intro finishes, so the first volley starts from an
// angle drawn with RngNextInt(360).
void DrawRingAngle(Boss& boss)
{
    boss.vars[kRingAngle] = RngNextInt(360);
}

void FireOrbitingRings(Boss& boss)
{
    PlaySound("BELL");
    const bool two = LapTwo();
    // Lap one fires TYUUDANLB shots with hit radius 5 and graze radius 7.5, lap two OODAMALB shots
    // with 15 and 22.5; both take 10 frames to appear.
    BulletSpawn s = BossShot(boss, ByLap("TYUUDANLB", "OODAMALB"), 4, ByLap(5.0, 15.0), ByLap(7.5, 22.5), 10.0);
    s.additive = two ? 1 : 0;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    s.behaviour = "HANTEN3";
    s.param = -1;
    s.killOffscreen = 0;
    const int32_t radiusStep = ByLap(16, 32);
    const int32_t radii = ByLap(4, 2);
    // j takes 0, 3 and 6, giving three rings 3 degrees apart at each radius. Lap one uses radii 0,
    // 16, 32 and 48 (12 rings a volley); lap two uses 0 and 32 (6 rings).
    for (int32_t j = 0; j <= 6; j += 3) {
        for (int32_t i = 0; i < radii; ++i) {
            s.angle = j + boss.vars[kRingAngle];
            gBulletManager.SpawnRing(s, 8, 45, s.angle, radiusStep * i);
        }
    }
    // Each volley turns the rings 17.5 degrees in lap one and -17.5 in lap two, so the laps spiral
    // in opposite senses.
    boss.vars[kRingAngle] += ByLap(17.5, -17.5);
}

void OrbitingRingsAttack(Boss& boss)
{
    StartCharge(false);
    const int32_t f = boss.phaseFrame;
    // Volleys fall at frames 90, 120, 150 and every 30 after. BELL2 joins from 120, so frame 90
    // has only the BELL of the volley.
    if (f >= 90 && f % 30 == 0)
        FireOrbitingRings(boss);
    if (f >= 120 && f % 30 == 0)
        PlaySound("BELL2");
    ++boss.phaseFrame;
}

// With a null gauge, RunAttack falls back to kPairGauge. Since this is not the first phase, there
// is no dialogue hold and the boss's current bonus carries over. Because keepsShield is false, the
// shield drops when the intro ends.
constexpr AttackPlan kOrbitingRings{850,  nullptr, false, {true, 224.0, 136.0, 90, true, 90, true},
                                    false, DrawRingAngle, OrbitingRingsAttack};

// ---- 4: the energy balls ------------------------------------------------------------
// vars[0] the side of the next ball: 0 down to the right, 1 down to the left.

constexpr int32_t kBallSide = 0;
constexpr int32_t kWingsFrame = 120;
// In lap one, frame 179 jumps to 299; 299 % 300 == 299, so the first ball is thrown on that same
// call. Later balls follow every 300 frames (599, 899). Lap two never jumps and throws at 179,
// 359, 539, every 180.
constexpr int32_t kFirstBall = 179;

void ThrowEnergyBall(Boss& boss)
{
    // The shield that RunCard raised at the intro's end stays up until the first ball.
    boss.invulnerable = 0;
    // Side 0 gives 30 plus the draw and side 1 gives 150 minus it. A draw of 4 gives 34 or 146,
    // mirror images about 90.
    const double heading = boss.vars[kBallSide] == 0.0 ? 30 + RngNextInt(10) : 150 - RngNextInt(10);
    SpawnFightEffect(boss.x, boss.y, "WALLPRE", gImageRegistry.Get("ENERGY"), 2, heading);
    boss.vars[kBallSide] = 1 - boss.vars[kBallSide];
}

void ExplosionAttack(Boss& boss)
{
    StartCharge(true);
    if (boss.phaseFrame == kWingsFrame) {
        PlaySound("BVUN");
        SpawnFightEffect(0.0, 0.0, "OMEGAEFFECT", 0, 3, 4.0);
    }
    if (!LapTwo() && boss.phaseFrame == kFirstBall)
        boss.phaseFrame = 299;
    const int32_t period = ByLap(300, 180);
    if (boss.phaseFrame % period == period - 1)
        ThrowEnergyBall(boss);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

// There is no introEnd and no item drop. The intro moves the boss only in practice. Bonuses are
// 25000000 in lap one and 35000000 in lap two.
constexpr CardPlan kExplosionCard{kStage16ExplosionCard,
                                  900,
                                  kCardSeconds,
                                  kWideBodyRadius,
                                  kWideShotRadius,
                                  25000000,
                                  35000000,
                                  false,
                                  {true, 224.0, 136.0, 180, true, 180, false},
                                  true,
                                  nullptr,
                                  ExplosionAttack,
                                  0,
                                  0,
                                  nullptr};

}  // namespace

void OrbitingRings(Boss& boss)
{
    RunAttack(boss, kOrbitingRings);
}

void ExplosionCard(Boss& boss)
{
    RunCard(boss, kExplosionCard);
}

}  // namespace Stage16Fight
