// Stage 15's boss, phase 6: a cross of four streams that jumps to a new turn
// every fourth volley, then a burst of fans and a ring of gears, and a warp
// away and back; the loop runs f = 60 to 589.
#include "stages/stage15/stage15_boss_phases6_1.h"

#include "play/boss.h"
#include "play/boss_fight.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "stages/stage15/stage15_boss_shared.h"
#include "stages/common/stage_common.h"
#include "stages/common/stage_phase_ends.h"

namespace Stage15Late {

namespace {


// vars: 0 the cross's heading, 1 volleys, 2 jumps, 3 the burst's heading,
// 4 the burst's twist (0 or 1), 5 the gears' aim.
constexpr int32_t kCross = 0, kVolleys = 1, kJumps = 2, kBurst = 3, kTwist = 4, kGearAim = 5;

void FireCross(Boss& boss)
{
    boss.invulnerable = 0;
    PlaySound("BELL");
    const bool odd = ToInt32(boss.vars[kJumps]) % 4 == 3;
    BulletSpawn s = odd ? Shot(boss.x, boss.y, LapTwo() ? "SYOUDANR" : "SYOUDANB", LapTwo() ? 0 : 5, 3.5, 5.25, 2.0)
                        : Shot(boss.x, boss.y, "TSUBUDANW", 9, 3.0, 4.5, 2.0);
    s.speed = LapTwo() ? 7.0 : 5.0;
    for (int32_t d = 0; d < 360; d += 90) {
        s.angle = boss.vars[kCross] - 10 + d;
        gBulletManager.SpawnFan(s, 4, 5);
    }
    boss.vars[kVolleys] += 1.0;
    if (ToInt32(boss.vars[kVolleys]) % 4 == 0) {
        boss.vars[kCross] += RngNextInt(90) + 30;
        boss.vars[kJumps] += 1.0;
    }
}

void FireBurst(Boss& boss)
{
    PlaySound("BELL");
    boss.vars[kBurst] = RngNextInt(360);
    const double s = boss.vars[kTwist] == 0.0 ? 1.0 : -1.0;
    BulletSpawn fan = Shot(boss.x, boss.y, "TSUBUDANW", 9, 3.0, 4.5, 5.0);
    for (int32_t i = 0; i < 4; ++i) {
        fan.speed = 3 + i;
        fan.angle = boss.vars[kBurst] + (LapTwo() ? 2.5 : 5.0) * i * s;
        if (LapTwo())
            gBulletManager.SpawnFan(fan, 90, 4);
        else
            gBulletManager.SpawnFan(fan, 30, 12);
    }
}

void FireGearRing(Boss& boss)
{
    boss.vars[kGearAim] = AimAtPlayer(boss.x, boss.y);
    BulletSpawn gear = Shot(boss.x, boss.y, LapTwo() ? "GEARR" : "GEARB", LapTwo() ? 0 : 5, 30.0, 45.0, 10.0);
    gear.speed = 2.0;
    gear.scaled = 1;
    gear.scale = 0.5;
    gear.animated = 1;
    gear.behaviour = "GEAR2";
    const int32_t step = LapTwo() ? 4 : 18;
    const double offset = LapTwo() ? 2.0 : 9.0;
    for (int32_t l = 0; l < 360; l += step) {
        gear.angle = boss.vars[kGearAim] + offset + l;
        gear.param = RngNextInt(1);
        gBulletManager.Spawn(gear);
    }
}

// After the frame's increment: away at 470, back at 530, the loop at 590.
void MoveAndLoop(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    if (f == 470) {
        PlaySound("LVUN");
        Stage15Fight::LeaveField(boss);
    } else if (f == 530) {
        PlaySound("LVUN");
        boss.x = RngNextInt(256) + 96;
        boss.y = RngNextInt(75) + 80;
        Stage15Fight::WarpFlash(boss.x, boss.y);
    } else if (f == 590) {
        boss.phaseFrame = 60;
        boss.vars[kCross] = RngNextInt(360);
        boss.vars[kVolleys] = boss.vars[kJumps] = boss.vars[kBurst] = 0.0;
        boss.vars[kTwist] = 1.0 - boss.vars[kTwist];
    }
}

void Attack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    if (f > 60 && f <= 316 && f % (LapTwo() ? 2 : 3) == 0)
        FireCross(boss);
    if (f == 350) {
        PlaySound("CONS");
        boss.chargeShort = boss.chargeStarted = 1;
        boss.facing = 3;
    }
    if (f == 410) {
        FireBurst(boss);
        FireGearRing(boss);
    }
    ++boss.phaseFrame;
    MoveAndLoop(boss);
}

}  // namespace

// Ends as soon as the time is out, without waiting for the second's end.
void StreamCrossAttack(Boss& boss)
{
    if (boss.phaseStarted == 0)
        Stage15Fight::StartBossAttack(boss);
    if (boss.phaseStep == 0) {
        if (Stage15Fight::RunAttackIntro(boss))
            boss.vars[kCross] = RngNextInt(360);
    } else if (boss.phaseStep == 3) {
        Attack(boss);
    }
    if (PhaseOverWithoutFraction(boss))
        EndPlainPhase();
}

}  // namespace Stage15Late
