// Stage 16's boss, phases 10 to 6: the wind that blows the player away from
// the boss inside a frame of big bullets (10), the turning fans (9), the
// blackouts and the swords on a rosette (8), the rings of bombs (7) and the
// wings with the blinking lasers and the arrows (6).
#include "stages/stage16/stage16_boss_phases.h"

#include "play/boss.h"
#include "play/item.h"
#include "play/player.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage16/stage16_boss.h"
#include "stages/stage16/stage16_boss_shared.h"

#include <cmath>

namespace Stage16Fight {

namespace {

constexpr int32_t kFieldLayer = 2;
constexpr int32_t kOverFieldLayer = 8;
constexpr int32_t kOverBossLayer = 3;

// ---- 10: the wind ---------------------------------------------------------------
// vars: 0 the way from the boss to the player (radians), 1 the wind's
// strength, 2 the columns laid, 3 the wind's clock.

// The player's own movement box, which the wind cannot push it out of.
constexpr double kMoveLeft = 44.0, kMoveRight = 403.0, kMoveTop = 39.0, kMoveBottom = 443.0;

// x runs from 48 to 432 in steps of 32, giving 13 values. Each value makes four "POWER" effects:
// along the bottom (y 464) and the top (y 16) at x - 16, and down the columns at x 64 and 384 with
// x used as y. That is 52 effects in all.
void GatherPowerAtEdges()
{
    for (int32_t x = 48; x <= 432; x += 32) {
        SpawnFightEffect(x - 16, 464.0, "POWER", 0, kFieldLayer, 60.0);
        SpawnFightEffect(x - 16, 16.0, "POWER", 0, kFieldLayer, 60.0);
        SpawnFightEffect(64.0, x, "POWER", 0, kFieldLayer, 60.0);
        SpawnFightEffect(384.0, x, "POWER", 0, kFieldLayer, 60.0);
    }
}

// x runs from 32 to 480 in steps of 32, giving 15 values. Each value makes four uncancellable big
// bullets on the left (x 32), right (x 416), top (y 16) and bottom (y 454) edges. The result is a
// 60-bullet frame, laid once at frame 120.
void StandFrame(const Boss& boss)
{
    PlaySound("BVUN");
    BulletSpawn s = BossShot(boss, "OODAMAG", 3, 15.0, 22.5, 30.0);
    s.additive = 1;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    s.uncancellable = 1;
    for (int32_t x = 32; x <= 480; x += 32) {
        SpawnShot(32.0, x - 16, s);
        SpawnShot(416.0, x - 16, s);
        SpawnShot(x, 16.0, s);
        SpawnShot(x, 454.0, s);
    }
}

void LayWindColumn(Boss& boss)
{
    PlaySound("BELL");
    BulletSpawn s = BossShot(boss, "SYOUDANG", 3, 3.5, 5.25, 60.0);
    s.spinSprite = 1;
    s.spinSpeed = 150;
    s.uncancellable = 1;
    s.killOffscreen = 0;
    s.behaviour = "WIND";
    // vars[2] counts the columns, so each call lays the next one to the right. LAP 1 calls at
    // frames 120 to 300 every 30: 7 columns from x 32 to 416, each with 8 rows 64 apart. LAP 2
    // calls at 126 to 294 every 21: 9 columns 48 apart, also ending at x 416, each with 9 rows 56
    // apart.
    const double x = ByLap(64.0, 48.0) * boss.vars[2] + 32;
    for (int32_t y = 16; y <= 464; y += ByLap(64, 56))
        SpawnShot(x, y, s);
    boss.vars[2] += 1.0;
}

// The push of one frame, then the player held inside its movement box.
void Blow(Boss& boss)
{
    // LAP 1's clock runs at half speed, so its strength swings twice as slowly.
    const double clock = ByLap(boss.vars[3] * 0.5, boss.vars[3]);
    // The strength is the sine of the clock in degrees plus 1.5 (LAP 1) or 1.75 (LAP 2). It
    // therefore stays between 0.5 and 2.5, or 0.75 and 2.75, and is never negative, so the push
    // always goes along vars[0].
    boss.vars[1] = std::sin(clock * kDegToRad) + ByLap(1.5, 1.75);
    gPlayer.x += std::cos(boss.vars[0]) * boss.vars[1];
    gPlayer.y += std::sin(boss.vars[0]) * boss.vars[1];
    // The clamp comes after the push, so the wind can press the player against the box but never
    // past it.
    if (gPlayer.x > kMoveRight)
        gPlayer.x = kMoveRight;
    else if (gPlayer.x < kMoveLeft)
        gPlayer.x = kMoveLeft;
    if (gPlayer.y > kMoveBottom)
        gPlayer.y = kMoveBottom;
    else if (gPlayer.y < kMoveTop)
        gPlayer.y = kMoveTop;
    boss.vars[3] += 1.0;
}

void FireBigFan(const Boss& boss)
{
    PlaySound("LVUN");
    BulletSpawn s = BossShot(boss, "OODAMAR", 0, 15.0, 22.5, 10.0);
    s.additive = 1;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    s.speed = 1.5;
    s.angle = Aim(boss);
    // The counts ByLap(6, 8) and steps ByLap(60, 45) multiply to 360 on each lap.
    gBulletManager.SpawnFan(s, ByLap(6, 8), ByLap(60, 45));
}

void WindCardAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    // Refreshed every frame before Blow reads it, so the push follows the player's current bearing
    // from the boss.
    boss.vars[0] = Aim(boss) * kDegToRad;
    // chargeStarted stays set for the rest of the card, so the sound and the edge effects happen
    // only once.
    if (boss.chargeStarted == 0) {
        PlaySound("CONB");
        boss.chargeShort = 1;
        boss.chargeStarted = 1;
        GatherPowerAtEdges();
    }
    if (f == 120)
        StandFrame(boss);
    if (f >= 120 && f <= 300 && f % ByLap(30, 21) == 0)
        LayWindColumn(boss);
    if (f == 360) {
        PlaySound("CONS");
        boss.chargeLong = 1;
    }
    if (f == 420)
        PlaySound("WIND");
    // From frame 421 the push runs every frame.
    if (f > 420)
        Blow(boss);
    if (f == 600) {
        boss.invulnerable = 0;
        PlaySound("CONS");
        boss.chargeLong = 1;
    }
    // The first fan comes at frame 675 on LAP 1 (a multiple of 75) and at 720 on LAP 2 (a multiple
    // of 60).
    if (f >= 661 && f % ByLap(75, 60) == 0)
        FireBigFan(boss);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

// Only the bearing and the strength are zeroed. The column count in vars[2] and the wind clock in
// vars[3] are left as they are.
void CalmWind(Boss& boss)
{
    boss.vars[0] = 0.0;
    boss.vars[1] = 0.0;
}

// ---- 9: the turning fans ------------------------------------------------------
// vars: 0 the drawn start angle, 1 the fans' turn.

void FireFanPair(Boss& boss)
{
    PlaySound("BELL");
    const bool two = LapTwo();
    // LAP 2 swaps the medium bullets for big additive ones.
    BulletSpawn s = BossShot(boss, two ? "OODAMAG" : "TYUUDANG", 3, two ? 15.0 : 5.0, two ? 22.5 : 7.5, 10.0);
    s.spinSprite = 1;
    s.spinSpeed = 150;
    s.speed = ByLap(2.0, 2.5);
    s.additive = two ? 1 : 0;
    s.behaviour = "HANTEN2";
    // LAP 1 uses 12 bullets 30 apart and LAP 2 uses 8 bullets 45 apart, a full circle either way.
    // The second fan's extra 15 or 22.5 degrees is half the step, which puts its bullets between
    // the first fan's.
    const int32_t count = ByLap(12, 8);
    const int32_t step = ByLap(30, 45);
    s.angle = boss.vars[0] + boss.vars[1];
    gBulletManager.SpawnFan(s, count, step);
    s.image = gImageRegistry.Get(two ? "OODAMAY" : "TYUUDANY");
    s.colour = 2;
    s.param = 1;
    s.angle = boss.vars[0] + boss.vars[1] + ByLap(15.0, 22.5);
    gBulletManager.SpawnFan(s, count, step);
    // The pair turns 9.5 or 14 degrees per volley, always the same way.
    boss.vars[1] += ByLap(9.5, 14.0);
}

void TurningFansAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    StartCharge(false);
    // Volleys come every 30 frames from frame 90; the bell joins on the same frames from 120.
    if (f >= 90 && f % 30 == 0)
        FireFanPair(boss);
    if (f >= 120 && f % 30 == 0)
        PlaySound("BELL2");
    ++boss.phaseFrame;
}

// ---- 8: the blackout and the swords ---------------------------------------
// vars: 0 the rosette's angle.

constexpr double kTwoThirds = 0.6666666666666666;

// A sword on the rosette around the boss at angle t, the curve scaled by
// `size`, heading t.
void PlaceSword(const Boss& boss, const char* imageKey, int32_t colour, double t, double size)
{
    BulletSpawn s = BossShot(boss, imageKey, colour, 3.5, 5.25, 5.0);
    s.spinSprite = 1;
    s.spinSpeed = 2;
    s.accel = 0.00625;
    s.speedLimit = 1.0;
    s.angle = t;
    // With angles in degrees, the offset is size times (2cos t + 5cos(2t/3), 2sin t - 5sin(2t/3)).
    // At t = 0 with size 20, the sword starts 140 to the right of the boss. The curve closes only
    // after t has run through 1080 degrees.
    const double a = t * kDegToRad;
    const double b = t * kTwoThirds * kDegToRad;
    s.x = boss.x + size * (2 * std::cos(a) + 5 * std::cos(b));
    s.y = boss.y + size * (2 * std::sin(a) - 5 * std::sin(b));
    gBulletManager.Spawn(s);
}

void DrawSwords(Boss& boss)
{
    boss.invulnerable = 0;
    PlaySound("SHOT");
    const double t = boss.vars[0];
    PlaceSword(boss, "SWORDY", 2, t, 20.0);
    // LAP 2 adds a blue sword 36 degrees ahead, on the half-size curve.
    if (LapTwo())
        PlaceSword(boss, "SWORDLB", 4, boss.vars[0] + 36, 10.0);
    // The angle grows 17.5 degrees per call, and calls come every second frame from frame 122.
    boss.vars[0] += 17.5;
}

void BlackoutCardAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    // The blackout first comes at frame 180 (LAP 1) or 150 (LAP 2), then at each later multiple.
    if (f >= 61 && f % ByLap(180, 150) == 0)
        SpawnFightEffect(0.0, 0.0, "FACTORYB", 0, kOverFieldLayer, 90.0);
    if (f >= 121 && f % 2 == 0)
        DrawSwords(boss);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

void StartRosette(Boss& boss)
{
    boss.vars[0] = RngNextInt(360);
    boss.vars[1] = 0.0;
}

// ---- 7: the rings of bombs --------------------------------------------------
// vars: 0 the ring's drawn angle, 1 the ring number (0 to 3), 7 the fans'
// angle.

void LayBombRing(Boss& boss)
{
    PlaySound("CONS");
    boss.vars[0] = RngNextInt(360);
    // Ring k (vars[1]) has 2k + 8 bombs at radius 80k + 10, in colour k. Ring 0 is 8 bombs at
    // radius 10; ring 3 is 14 bombs at radius 250.
    const double n = 2 * boss.vars[1] + 8;
    const double r = 80 * boss.vars[1] + 10;
    const int32_t colour = ToInt32(boss.vars[1]);
    for (int32_t i = 0; i < n; ++i) {
        // n is a double, so 360 / n keeps its fraction: 10 bombs are 36 degrees apart, and 14 are
        // about 25.7 apart.
        const double b = 360 / n * i + boss.vars[0];
        SpawnFightEffect(boss.x + r * std::cos(b * kDegToRad), boss.y + r * std::sin(b * kDegToRad), "PANDB", colour,
                         kFieldLayer, 60.0);
    }
    boss.vars[1] += 1.0;
    // Wraps after ring 3, so the rings repeat 0, 1, 2, 3.
    if (boss.vars[1] == 4.0)
        boss.vars[1] = 0.0;
}

void FireSlowFan(Boss& boss)
{
    boss.invulnerable = 0;
    PlaySound("SHOT");
    BulletSpawn s = BossShot(boss, "SYOUDANW", 9, 3.5, 5.25, 10.0);
    s.spinSprite = 1;
    s.spinSpeed = 150;
    s.speed = 0.75;
    s.angle = boss.vars[7];
    // LAP 1 uses 30 bullets 12 apart and LAP 2 uses 36 bullets 10 apart, a full circle on each
    // lap.
    gBulletManager.SpawnFan(s, ByLap(30, 36), ByLap(12, 10));
    // The fans drift 3 degrees per volley, down on LAP 1 and up on LAP 2.
    boss.vars[7] += ByLap(-3.0, 3.0);
}

void BombRingsAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    // Rings start at frame 90 (LAP 1) or 75 (LAP 2). The fans wait until after frame 361, first
    // firing at 420 or 405.
    if (f >= 61 && f % ByLap(90, 75) == 0)
        LayBombRing(boss);
    if (f >= 361 && f % ByLap(60, 45) == 0)
        FireSlowFan(boss);
    ++boss.phaseFrame;
}

void StartBombRings(Boss& boss)
{
    boss.vars[0] = 0.0;
    boss.vars[1] = 0.0;
    // The fans start at a drawn angle, while the ring angle and ring number start at 0.
    boss.vars[7] = RngNextInt(360);
}

// ---- 6: the wings, the lasers and the arrows ---------------------------------
// vars: 0 the arrows' aim.

constexpr double kWingPhase = 6.0;

// The blinking laser's period is drawn for each laser as it is laid.
void LayBlinkingLaser(const char* imageKey, int32_t colour, double x, int32_t nodes, double heading, double turn)
{
    LaserSpawn s{.x = x, .speed = 0.5, .angle = heading, .turnRate = turn, .uncancellable = 1,
                 .image = gImageRegistry.Get(imageKey), .colour = colour, .additive = 1, .halfWidth = 10.0,
                 .hitRadius = 5.0, .grazeRadius = 20.0, .behaviour = "FRICKER", .collidable = 1, .nodeCount = nodes,
                 .imageWidth = 26, .imageHeight = 256};
    s.param = LapTwo() ? 30 + RngNextInt(10) : 45 + RngNextInt(45);
    gBulletManager.SpawnLaser(s);
}

void SweepLasers()
{
    // The pink laser always starts at x 16, heading 90 with no turn. On LAP 2 the yellow one
    // starts at the far side, x 432, turning 180. On LAP 1 it starts at x 16, heading 0 with turn
    // 90, and has 60 nodes instead of 69.
    LayBlinkingLaser("SLASERPI", 8, 16.0, 69, 90.0, 0.0);
    if (LapTwo())
        LayBlinkingLaser("SLASERY", 2, 432.0, 69, 90.0, 180.0);
    else
        LayBlinkingLaser("SLASERY", 2, 16.0, 60, 0.0, 90.0);
}

// Arrows on a flat ellipse round the boss, each pointing elsewhere.
void FireArrowEllipse(Boss& boss)
{
    boss.invulnerable = 0;
    PlaySound("SHOT");
    boss.vars[0] = Aim(boss);
    const bool two = LapTwo();
    BulletSpawn s = BossShot(boss, two ? "YADANW" : "YADANG", two ? 9 : 3, 3.0, 4.5, 10.0);
    s.offPivot = 1;
    s.maxTurn = 5.0;
    s.speed = 1.0;
    const int32_t count = ByLap(40, 60);
    const int32_t turn = ByLap(27, 36);
    const int32_t place = ByLap(9, 6);
    // Arrow i sits on a 96-by-32 ellipse at angle aim + place·i and heads at aim + turn·i. On LAP
    // 1 there are 40 arrows with positions 9 apart (360 in all) and headings 27 apart (three full
    // turns). On LAP 2 there are 60 arrows 6 apart, with headings 36 apart that repeat every 10
    // arrows.
    for (int32_t i = 0; i < count; ++i) {
        s.angle = boss.vars[0] + turn * i;
        const double b = (boss.vars[0] + place * i) * kDegToRad;
        s.x = boss.x + 96 * std::cos(b);
        s.y = boss.y + 32 * std::sin(b);
        gBulletManager.Spawn(s);
    }
}

void WingCardAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    StartCharge(false);
    if (f == 60) {
        PlaySound("BVUN");
        SpawnFightEffect(0.0, 0.0, "OMEGAEFFECT", 0, kOverBossLayer, kWingPhase);
    }
    // Lasers come every 150 frames from frame 150. Arrows wait until after frame 391, first firing
    // at 405 (LAP 1) or 396 (LAP 2).
    if (f >= 91 && f % 150 == 0)
        SweepLasers();
    if (f >= 391 && f % ByLap(45, 36) == 0)
        FireArrowEllipse(boss);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

constexpr IntroStep kToCentre180{true, 224.0, 240.0, 180, true, 180, false};
constexpr IntroStep kToLow90{true, 224.0, 166.0, 90, true, 90, true};

}  // namespace

void WindCard(Boss& boss)
{
    RunCard(boss, {kStage16WindCard, 700, kCardSeconds, kWideBodyRadius, kWideShotRadius, 19000000, 29000000, false,
                   kToCentre180, false, CalmWind, WindCardAttack, 0, 0, nullptr});
}

void TurningFans(Boss& boss)
{
    RunAttack(boss, {800, nullptr, false, kToTop90, false, DrawStartAngle, TurningFansAttack});
}

void BlackoutCard(Boss& boss)
{
    RunCard(boss, {kStage16BlackoutCard, 1000, kCardSeconds, kWideBodyRadius, kWideShotRadius, 21000000, 31000000,
                   false, kToTop180, true, StartRosette, BlackoutCardAttack, 0, 0, nullptr});
}

void BombRings(Boss& boss)
{
    RunAttack(boss, {900, nullptr, false, kToLow90, true, StartBombRings, BombRingsAttack});
}

void WingCard(Boss& boss)
{
    RunCard(boss, {kStage16WingCard, 850, kCardSeconds, kWideBodyRadius, kWideShotRadius, 23000000, 33000000, false,
                   kToTop180, false, nullptr, WingCardAttack, 0, ItemKindBomb, "BOMBITEM"});
}

}  // namespace Stage16Fight
