// The first phase: hopping rabbits come in from the right edge (on LAP 2
// from both edges) while the boss wanders. The intro waits out the fade the
// stage script began at the end of the dialogue; the player is forced fast.
#include "stages/stage04/stage04_boss_phases.h"

#include "play/player.h"
#include "services/registries.h"
#include "services/rng.h"

namespace {

constexpr AttackPhase kRabbitPhase{750, 40, 1};
constexpr int32_t kPlaceFrame = 120;
constexpr int32_t kIntroFrames = 240;
constexpr int32_t kFirstHop = 120;
constexpr int32_t kWanderFrom = 360;
constexpr int32_t kCycleEnd = 420;
constexpr double kLeftEdge = 16.0;
constexpr double kRightEdge = 432.0;

// A right rabbit hops leftwards; a left one rightwards.
void SpawnRabbit(double x, double y)
{
    const bool left = x == kLeftEdge;
    gBulletManager.Spawn({.x = x, .y = y, .speed = 3.0, .angle = left ? 0.0 : 180.0,
                          .image = gImageRegistry.Get(left ? "USAGIW2" : "USAGIW"), .colour = 9,
                          .hitRadius = 5.0, .grazeRadius = 7.5, .behaviour = "JUMP", .param = left ? 0 : 1,
                          .animated = 1});
}

// One rabbit in each half of the upper field.
void SpawnHighPair(double x)
{
    SpawnRabbit(x, 16 + RngNextInt(179));
    SpawnRabbit(x, 195 + RngNextInt(179));
}

void Hops(const RabbitAttackValues& v, int32_t f)
{
    if (f < kFirstHop)
        return;
    if (f % v.lowPeriod == 0) {
        if (v.bothSides)
            SpawnRabbit(kLeftEdge, 404 + RngNextInt(464));
        SpawnRabbit(kRightEdge, 404 + RngNextInt(120));
    }
    if (f % v.highPeriod == 0) {
        if (v.bothSides)
            SpawnHighPair(kLeftEdge);
        SpawnHighPair(kRightEdge);
    }
}

// The timer stands still; halfway the boss and the player are put in place
// in the black and the field fades in.
void Intro(Boss& boss)
{
    if (boss.phaseStarted == 0)
        StartAttack(&kPairGauge, kRabbitPhase, 0);
    boss.timerFraction = 0.0;
    if (RunIntro({false, 0.0, 0.0, 0, true, kIntroFrames, true}))
        boss.chargeStarted = 0;
    boss.time = kRabbitPhase.time;
    if (boss.phaseFrame == kPlaceFrame) {
        PlaceForFade(boss, 136.0);
        gPlayer.forceFast = 1;
        SpawnFade("FADEIN");
    }
}

void Attack(Boss& boss, const RabbitAttackValues& v)
{
    StartCharge(false);
    Hops(v, boss.phaseFrame);
    const int32_t f = ++boss.phaseFrame;
    if (f >= kWanderFrom)
        boss.WanderNearPlayer(1.5, 60);
    if (f >= kCycleEnd && boss.moving == 0)
        boss.phaseFrame = kFirstHop;
}

}  // namespace

void RabbitAttack(Boss& boss, const RabbitAttackValues& values)
{
    if (HoldForDialogue())
        return;
    if (boss.phaseStep == 0)
        Intro(boss);
    else if (boss.phaseStep == 3)
        Attack(boss, values);
    if (BossPhaseOver())
        EndPlainPhase();
}
