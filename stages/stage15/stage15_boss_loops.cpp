// Stage 15's boss, phases 8 and 4: fans of lasers that loop round the
// field's edges (the sides above 700 hit points, the top and bottom down
// to 400, all four below), the attack starting over at 700 and 400 with the
// field's bullets turned to items, and one last orange fan below 200.
#include "stages/stage15/stage15_boss_shared.h"

#include "play/boss.h"
#include "play/effect.h"
#include "services/rng.h"
#include "stages/common/stage_common.h"
#include "stages/common/stage_phase_ends.h"
#include "stages/common/stage_gathered_laser.h"

namespace Stage15Fight {

namespace {

// vars: 0 and 1 the wrap switches (sides, top and bottom), 2 the frames
// since the last warp, 3 the stage of the attack, 4 the lasers' turn sense.
constexpr int32_t kSideWrap = 0, kEndWrap = 1, kWarpCount = 2, kStage = 3, kTurnSense = 4;

bool PhaseFour(const Boss& boss)
{
    return boss.phasesLeft == 4;
}

// The fan's values: [phase 8, phase 4][LAP 1, LAP 2].
struct LoopFan {
    int32_t count, step, lastCount, lastStep;
    double speed, turn;
};
constexpr LoopFan kFans[2][2] = {
    {{6, 60, 3, 120, 4.5, 0.0}, {8, 45, 4, 90, 6.0, 0.0}},
    {{5, 72, 3, 120, 4.5, 1.0}, {8, 45, 4, 90, 6.0, 1.5}},
};

const LoopFan& Fan(const Boss& boss)
{
    return kFans[PhaseFour(boss) ? 1 : 0][LapTwo() ? 1 : 0];
}

// One fan of looping lasers; phase 4's lasers turn, one way or the other
// by vars[4], which a fan may toggle.
void FireLoopingFan(Boss& boss, int32_t count, int32_t step, const char* image, int32_t colour, bool toggles)
{
    PlaySound("BLASER");
    boss.invulnerable = 0;
    const LoopFan& fan = Fan(boss);
    LaserSpawn s = GatheredLaser(image, colour, 5.0, 2.5, 10.0, "SLOOP", 35);
    s.speed = fan.speed;
    s.uncancellable = 1;
    s.x = boss.x;
    s.y = boss.y;
    s.angle = RngNextInt(30) + 30;
    s.turnRate = boss.vars[kTurnSense] == 0.0 ? fan.turn : -fan.turn;
    SpawnLaserFan(s, count, step);
    if (PhaseFour(boss) && toggles)
        boss.vars[kTurnSense] = 1.0 - boss.vars[kTurnSense];
}

void SetWrapsByHp(Boss& boss)
{
    PlaySound("BVUN");
    boss.vars[kSideWrap] = boss.hp > 400 && boss.hp <= 700 ? 0.0 : 1.0;
    boss.vars[kEndWrap] = boss.hp > 700 ? 0.0 : 1.0;
}

// The attack starts over, with the field's bullets and lasers to items.
void StartOver(Boss& boss)
{
    boss.phaseFrame = 0;
    boss.chargeStarted = 0;
    boss.moving = 0;
    boss.facing = 0;
    boss.vars[kStage] += 1.0;
    boss.invulnerable = 1;
    boss.vars[kSideWrap] = 0.0;
    boss.vars[kEndWrap] = 0.0;
    boss.vars[kWarpCount] = 0.0;
    ClearFieldToItems(boss);
}

void FireFans(Boss& boss, int32_t f)
{
    const LoopFan& fan = Fan(boss);
    const double stage = boss.vars[kStage];
    if (stage < 2.0 && f > 120 && f % 90 == 89)
        FireLoopingFan(boss, fan.count, fan.step, "HLASERG", 3, true);
    if (stage == 2.0 && f == 120)
        FireLoopingFan(boss, fan.lastCount, fan.lastStep, "HLASERG", 3, true);
    if (boss.hp < 200 && boss.vars[kStage] == 2.0) {
        FireLoopingFan(boss, fan.lastCount, fan.lastStep, "HLASERO", 1, false);
        boss.vars[kStage] = 3.0;
    }
}

void Attack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    if (f == 0 && StartCharge(false)) {
        boss.facing = 3;
        boss.invulnerable = 1;
    }
    if (f == 60)
        SetWrapsByHp(boss);
    FireFans(boss, f);
    ++boss.phaseFrame;
    boss.vars[kWarpCount] += 1.0;
    if (boss.phaseFrame > 180 && boss.vars[kWarpCount] == 180.0) {
        const int32_t x = RngNextInt(256) + 96;
        const int32_t y = RngNextInt(90) + 80;
        Warp(boss, x, y, 30.0);
    }
    if (boss.vars[kWarpCount] == 210.0)
        boss.vars[kWarpCount] = 0.0;
    if ((boss.vars[kStage] == 0.0 && boss.hp <= 700) || (boss.vars[kStage] == 1.0 && boss.hp <= 400))
        StartOver(boss);
}

void EndIntro(Boss& boss)
{
    boss.facing = 0;
    gEffectManager.Spawn(0.0, 0.0, "AREAEDGE", 0, 2, 0.0, 0);
    boss.vars[kSideWrap] = 0.0;
    boss.vars[kEndWrap] = 0.0;
    gEffectManager.Spawn(boss.x, boss.y, "WENDAROEFFECT", 0, 5, PhaseFour(boss) ? 4.0 : 8.0, 0);
}

}  // namespace

void LoopingLaserPhase(Boss& boss)
{
    if (boss.phaseStarted == 0)
        StartBossAttack(boss);
    if (boss.phaseStep == 0) {
        if (RunAttackIntro(boss))
            EndIntro(boss);
    } else if (boss.phaseStep == 3) {
        Attack(boss);
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

}  // namespace Stage15Fight
