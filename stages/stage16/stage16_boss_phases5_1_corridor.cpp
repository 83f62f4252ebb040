// Stage 16's boss, phase 3: the corridor card. The boss leaves the field
// while a block of standing bullets fills its middle; the four corridors
// round the block each carry the player on, faster and faster, and waves of
// bullets cross them until the time runs out, which is the card's only end.
#include "stages/stage16/stage16_boss_phases5_1.h"

#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/item.h"
#include "play/player.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage16/stage16_boss.h"
#include "stages/stage16/stage16_boss_shared.h"
#include "stages/common/stage_common.h"
#include "stages/common/stage_phase_ends.h"

namespace Stage16Fight {

namespace {

constexpr int32_t kFieldLayer = 2;
constexpr int32_t kCentreX = 224;
constexpr int32_t kCentreY = 240;

// vars: 0 the player's corridor, 1 how far it has been carried, 2 the
// corridor of the frame before, 3 where the carrying started, 4 the
// carrying's growth a frame, 5 a wave's drawn offset.
constexpr int32_t kCorridor = 0, kCarried = 1, kLastCorridor = 2, kCarryFrom = 3, kCarryGrowth = 4,
                  kWaveOffset = 5;

// ---- The block ----------------------------------------------------------------------

constexpr int32_t kBlockColumns[] = {160, 192, 224, 256, 288};
constexpr int32_t kBlockRows[] = {166, 196, 226, 256, 286, 316};

void ChargeBlock()
{
    for (const int32_t x : kBlockColumns)
        for (const int32_t y : kBlockRows)
            SpawnFightEffect(x, y, "POWER", 0, kFieldLayer, 60.0);
}

void RaiseBlock(const Boss& boss)
{
    PlaySound("UFO");
    BulletSpawn s = BossShot(boss, "OODAMALB", 4, 15.0, 22.5, 30.0);
    s.additive = 1;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    s.uncancellable = 1;
    for (const int32_t x : kBlockColumns) {
        for (const int32_t y : kBlockRows) {
            s.x = x;
            s.y = y;
            gBulletManager.Spawn(s);
        }
    }
}

// ---- The waves ----------------------------------------------------------------------

BulletSpawn WaveShot(const Boss& boss, const char* imageKey, int32_t colour, double speed, double heading)
{
    BulletSpawn s = BossShot(boss, imageKey, colour, 3.5, 5.25, 0.0);
    s.spinSprite = 1;
    s.spinSpeed = 150;
    s.speed = speed;
    s.angle = heading;
    return s;
}

bool Within(int32_t f, int32_t from, int32_t to)
{
    return f >= from && f <= to;
}

// From the right edge leftwards; LAP 2 adds a bullet rising from the
// bottom after each.
void WaveFromTheRight(Boss& boss)
{
    PlaySound("SHOT");
    boss.vars[kWaveOffset] = RngNextInt(64);
    const double offset = boss.vars[kWaveOffset];
    for (int32_t i = 0; i < 12; ++i) {
        SpawnShot(432.0, offset - 16 + 64 * i, WaveShot(boss, "SYOUDANY", 2, ByLap(1.75, 0.75), 180.0));
        if (LapTwo())
            SpawnShot(offset + 64 * i, 480.0, WaveShot(boss, "SYOUDANR", 0, 0.75, 270.0));
    }
}

// From the top edge downwards; LAP 2 adds a bullet from the left edge
// after each.
void WaveFromTheTop(Boss& boss)
{
    PlaySound("SHOT");
    boss.vars[kWaveOffset] = RngNextInt(64);
    const double offset = boss.vars[kWaveOffset];
    for (int32_t i = 0; i < 10; ++i) {
        SpawnShot(offset + 64 * i, 0.0, WaveShot(boss, "SYOUDANB", 5, 0.75, 90.0));
        if (LapTwo())
            SpawnShot(16.0, offset - 16 + 64 * i, WaveShot(boss, "SYOUDANG", 3, 1.25, 0.0));
    }
}

// Two fans from the field's centre, aimed from the boss above the field.
void FansFromTheCentre(const Boss& boss)
{
    PlaySound("BELL2");
    const double aim = Aim(boss);
    BulletSpawn s = WaveShot(boss, "SYOUDANW", 9, ByLap(1.5, 1.75), aim);
    SpawnShotFan(kCentreX, kCentreY, s, 15, 24);
    s.speed = ByLap(1.0, 1.25);
    s.angle = aim + 18;
    SpawnShotFan(kCentreX, kCentreY, s, 15, 24);
}

void FireWaves(Boss& boss, int32_t f)
{
    if (Within(f, 421, 1019) && f % 90 == 0)
        WaveFromTheRight(boss);
    if (Within(f, ByLap(1201, 1381), ByLap(1799, 1979)) && f % 90 == 0)
        WaveFromTheTop(boss);
    if (LapTwo() ? f >= 2341 && f % 45 == 0 : Within(f, 2161, 2759) && f % 90 == 0)
        FansFromTheCentre(boss);
}

// ---- The conveyor ---------------------------------------------------------------------

enum CorridorSide { Left = 0, Top = 1, Right = 2, Bottom = 3, None = -1 };

// The first corridor that holds the player; a player on a boundary belongs
// to the corridor whose test includes it.
CorridorSide FindCorridor(double x, double y)
{
    if (x > 32 && x < 160 && y >= 166 && y < 464)
        return Left;
    if (x > 32 && x <= 288 && y > 16 && y < 166)
        return Top;
    if (x > 288 && x < 416 && y > 16 && y <= 314)
        return Right;
    if (x >= 160 && x < 416 && y > 314 && y < 464)
        return Bottom;
    return None;
}

// The two small bombs at each corridor's exit.
constexpr double kExitBombs[4][2][2] = {
    {{160, 349}, {160, 424}},
    {{64, 166}, {128, 166}},
    {{288, 51}, {288, 126}},
    {{320, 314}, {384, 314}},
};

// Up the left, right along the top, down the right, left along the bottom.
double& MovingCoordinate(CorridorSide side)
{
    return side == Left || side == Right ? gPlayer.y : gPlayer.x;
}

double Carry(CorridorSide side, double from, double carried)
{
    return side == Top || side == Right ? from + carried : from - carried;
}

void RunConveyor(Boss& boss)
{
    double* v = boss.vars;
    const CorridorSide side = FindCorridor(gPlayer.x, gPlayer.y);
    if (side == None) {
        v[kLastCorridor] = v[kCorridor];
        return;
    }
    v[kCorridor] = side;
    if (v[kLastCorridor] != v[kCorridor]) {
        v[kCarried] = 0.0;
        v[kCarryGrowth] = 0.0;
        PlaySound("CONB");
        for (const auto& bomb : kExitBombs[side])
            SpawnFightEffect(bomb[0], bomb[1], "PANDBMINIS", 0, kFieldLayer, 120.0);
    }
    if (v[kCarried] == 0.0)
        v[kCarryFrom] = MovingCoordinate(side);
    MovingCoordinate(side) = Carry(side, v[kCarryFrom], v[kCarried]);
    v[kCarried] += v[kCarryGrowth];
    v[kCarryGrowth] += 0.03;
    v[kLastCorridor] = v[kCorridor];
}

// ---- The card -----------------------------------------------------------------------------

void CorridorAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    if (boss.chargeStarted == 0) {
        PlaySound("CONB");
        boss.chargeStarted = 1;
        ChargeBlock();
    }
    if (f == 120)
        RaiseBlock(boss);
    if (f == 180)
        PlaySound("CONS");
    if (f == 240)
        SpawnFightEffect(0.0, 0.0, "GRAVR", 0, 1, 0.0);
    FireWaves(boss, f);
    if (f >= 241)
        RunConveyor(boss);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

constexpr TwoStageStart kCorridorStart{9999, 120, 30, false, false, 0.0, 0.0, 0, true, 224.0, -500.0, true, true};

}  // namespace

void CorridorCard(Boss& boss)
{
    const int32_t k = ByLap(kStage16CorridorCard, kStage16CorridorCard + kStage16LapTwoCards);
    const CardPhase card{k, 9999, 50, ByLap<uint64_t>(40000000, 80000000), kBossBodyRadius, kBossShotRadius};
    if (boss.phaseStep == 3)
        CorridorAttack(boss);
    else
        RunTwoStageStart(boss, kCorridorStart, card);
    if (boss.time <= 0 && boss.timerFraction == 1.0)
        EndTimedLastCard(boss, k);
}

}  // namespace Stage16Fight
