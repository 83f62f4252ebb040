// Stage 14's boss fighting alone: the opening necks (8), the search cone
// card (7), the neck stream (6) and the orbiting heads card (5).
#include "stages/stage14/stage14_boss_phases.h"

#include "play/boss.h"
#include "play/bullet.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage14/stage14_boss.h"
#include "stages/common/stage_common.h"
#include "stages/common/stage_intro_attack.h"
#include "stages/common/stage_gathered_laser.h"

#include <cmath>

namespace Stage14Fight {

namespace {

// The necks' attack phases: the stop-and-go fans once the boss has begun
// to wander, the wander from `wanderFrom`, and the cycle again from t 120
// once `restartAt` is reached.
struct NeckCycle {
    int32_t fansEveryL1, fansEveryL2;
    double fanLimitL1, fanLimitL2;
    int32_t wanderFrom, restartAt;
};

void RunNeckCycle(Boss& boss, const NeckCycle& c)
{
    const int32_t t = boss.phaseFrame;
    const bool two = LapTwo();
    if (boss.vars[1] == 1.0 && EveryByLap(t, c.fansEveryL1, c.fansEveryL2)) {
        gSoundManager.PlayEffect("BELL", 1.0);
        const double aim = AimAtPlayer(boss.x, boss.y);
        if (two)
            FireStopAndGoFans(boss, 4, c.fanLimitL2, aim - 40, 9, 10);
        else
            FireStopAndGoFans(boss, 3, c.fanLimitL1, aim - 30, 5, 15);
    }
    if (t >= c.wanderFrom) {
        boss.Wander(1.5, 60);
        boss.vars[1] = 1.0;
    }
    if (t >= c.restartAt) {
        boss.moving = 0;
        boss.phaseFrame = 120;
        boss.facing = 0;
    }
    ++boss.phaseFrame;
}

constexpr IntroStep kStay60{false, 0.0, 0.0, 0, true, 60, true};
constexpr IntroStep kMoveIn60{true, 224.0, 136.0, 60, true, 60, true};

// ---- 8: the opening necks ------------------------------------------------------

// A volley of NECK1 guides round the boss from a drawn angle: the first
// leads (speed limit -1), the others follow it.
void FireNeckVolley(Boss& boss)
{
    boss.vars[4] = RngNextInt(360);
    const bool two = LapTwo();
    const int32_t guides = two ? 20 : 12;
    for (int32_t i = 0; i < guides; ++i) {
        const double theta = boss.vars[4] + boss.vars[0];
        const double a = theta * kDegToRad;
        SpawnNeckGuide({.behaviour = "NECK1", .x = boss.x + 30 * std::cos(a), .y = boss.y + 15 * std::sin(a),
                        .heading = theta, .colour = 0, .speedLimit = static_cast<double>(i - 1), .param = 60});
        boss.vars[0] += two ? 18 : 30;
    }
}

void OpeningAttack(Boss& boss)
{
    ChargeAndCast(boss);
    const int32_t t = boss.phaseFrame;
    if (t > 119 && t % 60 == 0)
        FireNeckVolley(boss);
    RunNeckCycle(boss, {30, 20, 3.0, 4.5, 240, 300});
}

// ---- 6: the neck stream -----------------------------------------------------------

void StreamAttack(Boss& boss)
{
    ChargeAndCast(boss);
    const int32_t t = boss.phaseFrame;
    const bool two = LapTwo();
    if (t > 119 && EveryByLap(t, 5, 3)) {
        SpawnNeckGuideAround(boss, "NECK2", 15, 0);
        boss.vars[0] += 30;
        boss.vars[3] += two ? 0.5 : 1;
    }
    RunNeckCycle(boss, {60, 40, 1.0, 1.0, two ? 260 : 240, two ? 320 : 300});
}

// The plain phases: the dialogue hold of the opening, the start, the intro
// and its end, the attack and the end test.
void RunBossAttack(Boss& boss, int32_t hp, bool opening, const IntroStep& intro, void (*introEnd)(Boss&),
                   void (*attack)(Boss&))
{
    if (opening && HoldForDialogue())
        return;
    if (boss.phaseStarted == 0)
        StartBossAttack(hp, 40, !opening);
    RunIntroThenAttack(boss, intro, introEnd, attack);
    if (BossPhaseOver())
        EndPlainPhase();
}

void DrawStreamStart(Boss& boss)
{
    boss.vars[0] = RngNextInt(360);
}

// ---- 7: the search cone -------------------------------------------------------------

void SearchConeAttack(Boss& boss)
{
    const int32_t t = boss.phaseFrame;
    const bool two = LapTwo();
    if (t == 60)
        LaunchHeads(boss, "HEAD1", 1, 0.0);
    if (t > 120 && EveryByLap(t, 90, 60)) {
        gSoundManager.PlayEffect("BLASER", 1.0);
        const double aim = AimAtPlayer(boss.x, boss.y);
        LaserSpawn laser = GatheredLaser("BLASERR", 0, 6.0, 3.0, 24.0, "STRAIGHT", 40);
        laser.x = static_cast<double>(boss.x);
        laser.y = static_cast<double>(boss.y);
        laser.speed = two ? 8.0 : 6.0;
        laser.angle = aim - (two ? 18.0 : 22.5);
        SpawnLaserFan(laser, two ? 10 : 8, two ? 36 : 45);
    }
    ++boss.phaseFrame;
}

// ---- 5: the orbiting heads ----------------------------------------------------------

// The heads carry the attack; the boss rises, then charges every 360
// frames, open to shots from t 300.
void OrbitingHeadsAttack(Boss& boss)
{
    const int32_t t = boss.phaseFrame;
    if (t == 60) {
        if (LapTwo())
            LaunchHeads(boss, "HEAD2", 9, 40.0);
        else
            LaunchHeads(boss, "HEAD2", 5, 72.0);
    }
    if (t >= 240 && t < 300)
        boss.MoveAtAngle(3.5, 270, 60);
    if (t == 300) {
        boss.invulnerable = 0;
        gSoundManager.PlayEffect("CONS", 1.0);
        boss.chargeShort = 1;
        boss.facing = 3;
    }
    ++boss.phaseFrame;
    if (boss.phaseFrame == 660)
        boss.phaseFrame = 300;
}

}  // namespace

void BossOpening(Boss& boss)
{
    RunBossAttack(boss, 900, true, kStay60, nullptr, OpeningAttack);
}

void SearchConeCard(Boss& boss)
{
    RunHeadCard(boss, {kStage14SearchCard, kStage14SearchCardLapTwo, 900, 70, 12000000, 15000000, false, nullptr,
                       224.0, 166.0, false, SearchConeAttack, EndCard});
}

void BossNeckStream(Boss& boss)
{
    RunBossAttack(boss, 1000, false, kMoveIn60, DrawStreamStart, StreamAttack);
}

void OrbitingHeadsCard(Boss& boss)
{
    RunHeadCard(boss, {kStage14OrbitCard, kStage14OrbitCardLapTwo, 1500, 70, 14000000, 17000000, false, nullptr,
                       224.0, 330.0, true, OrbitingHeadsAttack, EndCard});
}

}  // namespace Stage14Fight
