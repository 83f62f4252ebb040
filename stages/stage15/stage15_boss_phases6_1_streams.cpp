// Stage 15's boss, phase 3, a card: pairs of large stream bullets that the
// player's own input steers walk in from both sides; below 500 | 600 hit
// points shots cross the field at the player's height, and on LAP 2 below
// 300 aimed fans join them. The boss warps every 210 frames.
#include "stages/stage15/stage15_boss_phases6_1.h"

#include "play/boss.h"
#include "play/boss_fight.h"
#include "play/player.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "stages/stage15/stage15_boss_shared.h"
#include "stages/common/stage_common.h"

namespace Stage15Late {

namespace {


// vars: 0 the pair's place in a pass, 1 the side shots on, 2 the warp
// counter, 3 frames since the side shots came on, 4 the pass's offset;
// LAP 2: 5 the aimed fans on, 6 frames since, 7 their heading offset.
constexpr int32_t kPair = 0, kSideOn = 1, kWarpCount = 2, kSideFrames = 3, kOffset = 4;
constexpr int32_t kFansOn = 5, kFanFrames = 6, kFanTurn = 7;

BulletSpawn StreamBullet(double x, double y, const char* imageKey, int32_t colour, double appear)
{
    BulletSpawn s = Shot(x, y, imageKey, colour, 14.0, 21.0, appear);
    s.additive = 1;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    return s;
}

void FirePair(Boss& boss)
{
    boss.invulnerable = 0;
    PlaySound("BELL");
    const double step = LapTwo() ? 64.0 : 90.0;
    const double along = step * boss.vars[kPair];
    for (const bool left : {true, false}) {
        const double x = left ? boss.vars[kOffset] + along : 448 - boss.vars[kOffset] - along;
        BulletSpawn s = StreamBullet(x, 16, left ? "SHINREIY" : "SHINREIPU", left ? 2 : 7, 5.0);
        s.angle = 90;
        s.speedLimit = 3.0;
        s.accel = 0.0125;
        s.behaviour = "SRT";
        s.killOffscreen = 0;
        gBulletManager.Spawn(s);
    }
    boss.vars[kPair] += 1.0;
    if (boss.vars[kPair] == (LapTwo() ? 8.0 : 5.0)) {
        boss.vars[kPair] = 0.0;
        boss.vars[kOffset] = RngNextInt(LapTwo() ? 48 : 64);
    }
}

void WarpOnCount(Boss& boss)
{
    boss.vars[kWarpCount] += 1.0;
    if (boss.phaseFrame > 180 && boss.vars[kWarpCount] == 180.0)
        WarpRandomly(boss, 130, 30.0);
    if (boss.vars[kWarpCount] == 210.0)
        boss.vars[kWarpCount] = 0.0;
}

void FireSideShots(Boss& boss)
{
    if (boss.hp < (LapTwo() ? 600 : 500) && boss.vars[kSideOn] == 0.0) {
        PlaySound("CONS");
        boss.chargeShort = 1;
        boss.vars[kSideOn] = 1.0;
    }
    if (boss.vars[kSideOn] != 1.0)
        return;
    if (boss.vars[kSideFrames] >= 60 && ToInt32(boss.vars[kSideFrames]) % (LapTwo() ? 150 : 180) == 0) {
        PlaySound("SHOT");
        for (const bool left : {true, false}) {
            BulletSpawn s = StreamBullet(left ? 32 : 416, gPlayer.y, left ? "SHINREIR" : "SHINREIB",
                                         left ? 0 : 5, 10.0);
            s.angle = left ? 0 : 180;
            s.speed = 1.5;
            s.scaled = 1;
            s.scale = 1.5;
            gBulletManager.Spawn(s);
        }
    }
    boss.vars[kSideFrames] += 1.0;
}

void FireAimedFans(Boss& boss)
{
    if (boss.hp < 300 && boss.vars[kFansOn] == 0.0) {
        PlaySound("CONS");
        boss.chargeShort = 1;
        boss.facing = 4;
        boss.vars[kFansOn] = 1.0;
    }
    if (boss.vars[kFansOn] != 1.0)
        return;
    if (boss.vars[kFanFrames] >= 60 && ToInt32(boss.vars[kFanFrames]) % 20 == 0) {
        PlaySound("SHOT");
        BulletSpawn s = Shot(boss.x, boss.y, "SYOUDANG", 3, 3.5, 5.25, 5.0);
        s.angle = AimAtPlayer(boss.x, boss.y) + boss.vars[kFanTurn];
        s.speed = 0.75;
        s.speedLimit = 1.25;
        s.accel = 0.00625;
        gBulletManager.SpawnFan(s, 8, 45);
        boss.vars[kFanTurn] += 10.0;
    }
    boss.vars[kFanFrames] += 1.0;
}

void StartPasses(Boss& boss)
{
    boss.vars[kPair] = 0.0;
}

void Attack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    if (f > 60 && f % (LapTwo() ? 10 : 15) == 0)
        FirePair(boss);
    WarpOnCount(boss);
    FireSideShots(boss);
    if (LapTwo())
        FireAimedFans(boss);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

}  // namespace

void SteeredStreamsCard(Boss& boss)
{
    RunTableCard(boss, StartPasses, Attack);
}

}  // namespace Stage15Late
