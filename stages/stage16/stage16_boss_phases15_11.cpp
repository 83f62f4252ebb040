// Stage 16's boss, phases 15 to 11: the bombs of the opening (15), the walls
// that fly out and eat shots and bullets (14), the fans that turn over (13),
// the waterfall between rows of blocks (12) and the spiral of small bombs
// round the field's centre (11).
#include "stages/stage16/stage16_boss_phases.h"

#include "play/boss.h"
#include "play/effect.h"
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
// Shared by the opening's ring of bombs and the walls' starting circle.
constexpr double kBombRingRadius = 96.0;

// ---- 15: the opening bombs ----------------------------------------------------
// vars[0] 1.0 once the first cycle is over (the fans begin).

constexpr LifeGauge kOpeningGaugeLapTwo{106.0, 50.0, 20.0, 250.0, 67.0, 0, 1};

void LayBombsRoundBoss(const Boss& boss)
{
    const int32_t count = ByLap(6, 8);
    const int32_t step = ByLap(60, 45);
    for (int32_t i = 0; i < count; ++i) {
        // Angles start at 90 and go in steps of 60 (6 bombs) or 45 (8 bombs), making a full ring.
        const double a = 90 + step * i;
        SpawnFightEffect(boss.x + kBombRingRadius * SingleCos(a), boss.y + kBombRingRadius * SingleSin(a), "PANDB",
                         0, kFieldLayer, 60.0);
    }
}

void OpeningBombsAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    // Reset at the end of each cycle, so the ring round the boss is laid again every cycle.
    if (boss.chargeStarted == 0) {
        PlaySound("CONS");
        boss.chargeStarted = 1;
        LayBombsRoundBoss(boss);
    }
    // Bombs land on the player's spot at frames 180, 225, 270, 315 and 360 on LAP 1 (5 bombs), or
    // every 20 frames from 160 to 360 on LAP 2 (11 bombs).
    if (f > 150 && f < 380 && f % ByLap(45, 20) == 0) {
        PlaySound("CONS");
        SpawnFightEffect(gPlayer.x, gPlayer.y, "PANDB", 0, kFieldLayer, 120.0);
    }
    // Fires only from the second cycle on, once vars[0] is 1. Frame 0 passes the modulus, so each
    // later cycle opens with a fan.
    if (boss.vars[0] == 1.0 && f % ByLap(30, 15) == 0) {
        boss.invulnerable = 0;
        PlaySound("SHOT");
        BulletSpawn s = BossShot(boss, "TSUBUDANW", 9, 3.0, 4.5, 5.0);
        s.speed = ByLap(3.0, 4.0);
        s.angle = Aim(boss);
        gBulletManager.SpawnFan(s, ByLap(30, 36), ByLap(12, 10));
    }
    if (f >= 450)
        boss.WanderNearPlayer(1.0, 60);
    ++boss.phaseFrame;
    // A cycle is 511 frames (0 to 510). The reset stops the wandering and marks the fans as begun.
    if (boss.phaseFrame > 510) {
        boss.phaseFrame = 0;
        boss.chargeStarted = 0;
        boss.moving = 0;
        boss.vars[0] = 1.0;
    }
}

// ---- 14: the walls --------------------------------------------------------------
// vars: 0 the walls' turn (the aim at the start), 1 the volley period, 2 its
// swing.

void SendWalls(Boss& boss)
{
    PlaySound("BVUN");
    // The turn is applied before laying, so even the first wave sits 15 (LAP 1) or -18 (LAP 2)
    // degrees past the aim set by AimWalls.
    boss.vars[0] += ByLap(15.0, -18.0);
    const int32_t step = ByLap(60, 72);
    const int32_t image = gImageRegistry.Get("ENERGY");
    // LAP 1 sends 6 walls 60 apart and LAP 2 sends 5 walls 72 apart. Each wall gets its own angle
    // b as the effect's parameter.
    for (int32_t d = 0; d < 360; d += step) {
        const double b = boss.vars[0] + d;
        SpawnFightEffect(boss.x + kBombRingRadius * std::cos(b * kDegToRad),
                         boss.y + kBombRingRadius * std::sin(b * kDegToRad), "WALLSHOT", image, kFieldLayer, b);
    }
}

// Four times three bullets, each heading drawn before its speed.
void ScatterVolley(Boss& boss)
{
    PlaySound("SHOT");
    boss.invulnerable = 0;
    BulletSpawn shots[3] = {BossShot(boss, "TSUBUDANW", 9, 3.0, 4.5, 5.0), BossShot(boss, "SYOUDANY", 2, 3.5, 5.25, 5.0),
                            BossShot(boss, "WAKUDANR", 0, 3.5, 5.25, 5.0)};
    const int32_t spread = ByLap(30, 40);
    // The three templates are reused, so each of the 12 bullets gets only a new heading and speed.
    for (int32_t i = 0; i < 4; ++i) {
        for (BulletSpawn& s : shots) {
            s.angle = RngNextInt(360);
            s.speed = RngNextInt(spread) / 10.0 + 2.0;
            gBulletManager.Spawn(s);
        }
    }
}

void WallCardAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    if (boss.chargeStarted == 0) {
        PlaySound("CONB");
        boss.chargeShort = 1;
        boss.chargeStarted = 1;
    }
    if (f >= 121 && f % 150 == 0)
        SendWalls(boss);
    if (f >= 241) {
        // The swing advances one degree per frame, so the period goes through one full swing every
        // 360 frames.
        const double swing = std::sin(boss.vars[2] * kDegToRad);
        // LAP 1's period is 2·sin + 5, ranging from 3 to 7; LAP 2's is 3·sin + 4, ranging from 1
        // to 7. It is set before the modulus below, so that line always uses this frame's value.
        boss.vars[1] = ByLap(2 * swing + 5, 3 * swing + 4);
        boss.vars[2] += 1.0;
    }
    if (f >= 241 && f % ToInt32(boss.vars[1]) == 0)
        ScatterVolley(boss);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

void AimWalls(Boss& boss)
{
    boss.vars[0] = Aim(boss);
}

// ---- 13: the fans that turn over --------------------------------------------
// vars: 0 the drawn start angle, 1 the volleys' turn.

void FireTurningFans(Boss& boss)
{
    PlaySound("BELL");
    const bool two = LapTwo();
    BulletSpawn still = BossShot(boss, two ? "OODAMAB" : "TYUUDANB", 5, two ? 15.0 : 5.0, two ? 22.5 : 7.5, 10.0);
    still.spinSprite = 1;
    still.spinSpeed = 150;
    still.behaviour = "HANTEN1";
    still.additive = two ? 1 : 0;
    still.uncancellable = two ? 1 : 0;
    // Copied after still is set up, so the moving bullets keep its spin, behaviour, blend and
    // cancel flag. Only their image, colour, speed and param change.
    BulletSpawn moving = still;
    moving.image = gImageRegistry.Get(two ? "OODAMAR" : "TYUUDANR");
    moving.colour = 0;
    moving.speed = ByLap(4.0, 5.0);
    moving.param = 1;
    const int32_t offsets = ByLap(9, 4);
    const double offsetStep = ByLap(1.5, 5.0);
    const double a = boss.vars[0];
    const double turn = boss.vars[1];
    // Each offset adds four 6-way fans, with still and moving bullets on both the base angle and
    // 30 degrees past it. That makes 24 bullets per offset: 216 per volley on LAP 1 (9 offsets 1.5
    // apart) and 96 on LAP 2 (4 offsets 5 apart).
    for (int32_t i = 0; i < offsets; ++i) {
        const double o = offsetStep * i;
        still.angle = a + turn + o;
        gBulletManager.SpawnFan(still, 6, 60);
        moving.angle = a + 30 + o + turn;
        gBulletManager.SpawnFan(moving, 6, 60);
        still.angle = a + 30 + o + turn;
        gBulletManager.SpawnFan(still, 6, 60);
        moving.angle = a + o + turn;
        gBulletManager.SpawnFan(moving, 6, 60);
    }
    // The volleys turn 22.5 degrees each time, one way on LAP 1 and the other way on LAP 2.
    boss.vars[1] += ByLap(-22.5, 22.5);
}

void ReversingFansAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    StartCharge(false);
    // Volleys come every 60 frames from frame 120.
    if (f >= 90 && f % 60 == 0)
        FireTurningFans(boss);
    if (f >= ByLap(120, 105) && f % 30 == 0)
        PlaySound("BELL2");
    ++boss.phaseFrame;
}

// ---- 12: the waterfall ----------------------------------------------------------
// vars: 0 the rows' shift (0 or 1), 4 and 5 the wander cycle, whose flag
// never turns over in this card.

constexpr WanderCycle kWaterfallWander{121, 180, 151, 210, 1.75, 30};

void RaiseBlockRow(Boss& boss)
{
    const int32_t image = gImageRegistry.Get("WALLI");
    const double y = ByLap(496.0, -16.0);
    const double param = ByLap(0.0, 1.0);
    // Five blocks 128 apart, starting at x 32, or at 96 when vars[0] is 1, so successive rows
    // alternate. LAP 1 raises them from below the field (y 496), LAP 2 from above (y -16).
    for (int32_t j = 0; j < 5; ++j)
        SpawnFightEffect(32 + 64 * boss.vars[0] + 128 * j, y, "WBLOCK", image, kFieldLayer, param);
    boss.vars[0] = 1 - boss.vars[0];
}

// Two pairs of drops; each drop's heading is drawn before its x.
void PourWater(Boss& boss)
{
    boss.invulnerable = 0;
    PlaySound("WATER");
    BulletSpawn s = BossShot(boss, "KOUDANLB", 4, 3.5, 5.25, 0.0);
    s.additive = 1;
    s.animated = 1;
    s.behaviour = "WATERFALL";
    s.killOffscreen = 0;
    s.accel = 0.03;
    s.speedLimit = ByLap(3.5, 2.5);
    s.y = -59.0;
    // Four drops per call, starting above the field at y -59, with param 0 then 1 in each pair.
    for (int32_t pair = 0; pair < 2; ++pair) {
        for (int32_t param = 0; param < 2; ++param) {
            s.param = param;
            s.angle = 45 + RngNextInt(90);
            s.x = 32 + RngNextInt(384);
            gBulletManager.Spawn(s);
        }
    }
}

void WaterfallCardAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    // Block rows come at frames 128, 256 and so on. Water falls every 5 frames from frame 365.
    if (f >= 61 && f % 128 == 0)
        RaiseBlockRow(boss);
    if (f == 300) {
        PlaySound("CONS");
        boss.chargeShort = 1;
    }
    if (f >= 361 && f % 5 == 0)
        PourWater(boss);
    RunWanderCycle(boss, kWaterfallWander);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

// ---- 11: the spiral of small bombs -----------------------------------------
// vars: 0 the spiral's turn, 1 (LAP 1) or 3 (LAP 2) its radius, 2 the
// radius's swing, 4 and 5 the wander cycle, 7 the rings' drawn angle.

constexpr WanderCycle kSpiralWander{121, 120, 151, 150, 1.75, 30};
// The field's centre is the spiral's hub, rather than the boss's position.
constexpr double kFieldCentreX = 224.0;
constexpr double kFieldCentreY = 240.0;

double& SpiralRadius(Boss& boss)
{
    // Returns a reference, so reads and writes go to vars[1] on LAP 1 and vars[3] on LAP 2.
    return boss.vars[ByLap(1, 3)];
}

void LaySpiralBombs(Boss& boss)
{
    PlaySound("CONS");
    const double r = SpiralRadius(boss);
    for (int32_t d = 0; d < 360; d += 120) {
        // LAP 2 negates the angle, mirroring the spiral so it turns the other way.
        const double b = ByLap(boss.vars[0] + d, -(boss.vars[0] + d));
        SpawnFightEffect(kFieldCentreX + r * std::cos(b * kDegToRad), kFieldCentreY + r * std::sin(b * kDegToRad),
                         "PANDBMINI", 0, kFieldLayer, 60.0);
    }
    boss.vars[0] += 10.0;
    // Set after laying, so the first call uses StartSpiral's 112. After that r =
    // 180·sin(20·vars[2]°) + 180, which ranges from 0 to 360 and repeats every 18 calls. The
    // second call lays at 180, the third at about 242.
    SpiralRadius(boss) = 180 * std::sin(20 * boss.vars[2] * kDegToRad) + 180;
    boss.vars[2] += 1.0;
}

void FireDrawnRing(Boss& boss)
{
    PlaySound("SHOT");
    // The drawn angle is kept in vars[7] and passed both as the bullets' heading and to SpawnRing.
    boss.vars[7] = RngNextInt(360);
    BulletSpawn s = BossShot(boss, "TSUBUDANW", 9, 3.0, 4.5, 10.0);
    s.speed = ByLap(1.75, 2.0);
    s.angle = boss.vars[7];
    gBulletManager.SpawnRing(s, 36, 10, boss.vars[7], 15.0);
}

void BombSpiralAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    StartCharge(false);
    // Bombs come every 20 frames (LAP 1) or 10 (LAP 2), starting at frame 80 or 70. Rings start at
    // 245 (LAP 1) or 270 (LAP 2).
    if (f >= 61 && f % ByLap(20, 10) == 0)
        LaySpiralBombs(boss);
    if (f >= 241 && f % ByLap(35, 30) == 0)
        FireDrawnRing(boss);
    RunWanderCycle(boss, kSpiralWander);
    ++boss.phaseFrame;
}

void StartSpiral(Boss& boss)
{
    boss.vars[0] = RngNextInt(360);
    SpiralRadius(boss) = 112.0;
}

constexpr IntroStep kStay60{false, 0.0, 0.0, 0, true, 60, true};

}  // namespace

void OpeningBombs(Boss& boss)
{
    // The life gauge is given only on LAP 2; LAP 1 passes none.
    RunAttack(boss, {500, LapTwo() ? &kOpeningGaugeLapTwo : nullptr, true, kStay60, true, nullptr,
                     OpeningBombsAttack});
}

void WallCard(Boss& boss)
{
    RunCard(boss, {kStage16WallCard, 500, kCardSeconds, kWideBodyRadius, kWideShotRadius, 15000000, 25000000, false,
                   kToTop180, false, AimWalls, WallCardAttack, 0, 0, nullptr});
}

void ReversingFans(Boss& boss)
{
    RunAttack(boss, {850, nullptr, false, kToTop90, false, DrawStartAngle, ReversingFansAttack});
}

void WaterfallCard(Boss& boss)
{
    RunCard(boss, {kStage16WaterfallCard, 900, kCardSeconds, kWideBodyRadius, kWideShotRadius, 17000000, 27000000,
                   false, kToTop180, true, nullptr, WaterfallCardAttack, 0, ItemKindExtend, "EXTENDITEM"});
}

void BombSpiral(Boss& boss)
{
    RunAttack(boss, {800, nullptr, false, kToTop90, false, StartSpiral, BombSpiralAttack});
}

}  // namespace Stage16Fight
