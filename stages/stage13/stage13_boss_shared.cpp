// What stage 13's phases share: the swinging-speed shot, the attack
// phase's frame and the mirror point.
#include "stages/stage13/stage13_boss_phases.h"

#include "play/boss.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage13/stage13.h"

namespace Stage13Fight {

namespace {

// vars of the opening loops: 0 how far they have opened.
constexpr int32_t kOpen = 0;

}  // namespace

void Shot()
{
    gSoundManager.PlayEffect("SHOT", 1.0);
}

BulletSpawn LoopShot(const Boss& boss, double angle, int32_t wraps)
{
    BulletSpawn s = Stage13Shot("DAENR", 0, 5.0, 7.5, 4.0);
    s.x = boss.x;
    s.y = boss.y;
    s.speed = 3.0;
    s.angle = angle;
    s.behaviour = "LOOP";
    // MoveLoop wraps up from the top only while param is above the wraps counted in work[0]; side
    // wraps have no limit.
    s.param = wraps;
    return s;
}

void EndOpeningLoopFrame(Boss& boss, int32_t t)
{
    if (t >= 420)
        boss.WanderNearPlayer(1.0, 60);
    ++boss.phaseFrame;
    // Restarting at 60 rather than 0 skips the lead-in, so the streams' next volley comes at t 65.
    if (boss.phaseFrame > 480) {
        boss.phaseFrame = 60;
        boss.vars[kOpen] = 0.0;
        boss.facing = 0;
    }
}

BulletSpawn ReverseShot(const Boss& boss, const char* imageKey, int32_t colour)
{
    BulletSpawn s = Stage13Shot(imageKey, colour, 3.0, 4.5, 2.0);
    s.x = boss.x;
    s.y = boss.y;
    s.speed = 3.0;
    s.speedLimit = 0.5;
    s.accel = -0.05;
    s.behaviour = "REVERSE";
    // MoveReverse turns the speed round at age 45 and back again at age 90.
    s.param = 45;
    return s;
}

void RunAttackPhase(Boss& boss, const AttackValues& v, void (*attack)(Boss&), void (*end)())
{
    if (boss.phaseStarted == 0)
        StartAttack(v.gauge, v.phase, static_cast<uint64_t>(v.bonus));
    if (boss.phaseStep == 0) {
        // vars[2] is written only when RunIntro returns true and a last volley is given. Steps
        // other than 0 and 3 run only the end test.
        if (RunIntro(v.intro) && v.lastVolley != 0.0)
            boss.vars[2] = v.lastVolley;
    } else if (boss.phaseStep == 3) {
        attack(boss);
    }
    if (BossPhaseOver())
        end();
}

void EndAttack()
{
    EndPlainPhase();
}

void RunRingCycle(Boss& boss, const RingCycle& c)
{
    StartCharge(false);
    const int32_t t = boss.phaseFrame;
    const bool two = LapTwo();
    const double last = boss.vars[2];
    if (t == 60) {
        boss.vars[0] = AimAtPlayer(boss.x, boss.y);
        boss.vars[5] = RngNextInt(360);
    }
    c.fire(boss, t, last);
    if (t >= last + (two ? c.wanderL2 : c.wanderL1))
        boss.WanderNearPlayer(1.0, 60);
    ++boss.phaseFrame;
    // Only vars 1, 3, 6 and 7 are cleared. Vars 0 and 5 are drawn again at t 60, vars 2 keeps the
    // last volley frame, and vars 4 flips.
    if (boss.phaseFrame > last + (two ? c.cycleL2 : c.cycleL1)) {
        boss.phaseFrame = 0;
        boss.chargeStarted = 0;
        boss.moving = 0;
        boss.facing = 0;
        for (const int32_t i : {1, 3, 6, 7})
            boss.vars[i] = 0.0;
        boss.vars[4] = boss.vars[4] == 0.0 ? 1.0 : 0.0;
    }
}

void FireArrow(const ArrowRain& rain, bool fromLeft)
{
    BulletSpawn s = Stage13Shot("YADANR", 0, 3.0, 4.5, 4.0);
    s.y = rain.y;
    s.speed = rain.speed;
    s.angle = rain.headingFrom + RngNextInt(rain.headingSpan);
    const int32_t dx = RngNextInt(128);
    // x is dx from the left edge, or 448 - dx from the right.
    s.x = fromLeft ? dx : 448 - dx;
    s.behaviour = rain.behaviour;
    s.param = rain.param;
    s.offPivot = 1;
    gBulletManager.Spawn(s);
}

double MirrorX(double x)
{
    // x 100 gives 348, and y 400 gives 80.
    return 224.0 + (224.0 - x);
}

double MirrorY(double y)
{
    return 240.0 + (240.0 - y);
}

}  // namespace Stage13Fight
