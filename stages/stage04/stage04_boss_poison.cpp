// The poison fans (phase 3): twelve volleys of eight bouncing shots a cycle,
// all at the heading aimed at its start and curling one way; on LAP 1 the
// next cycle curls the other way, on LAP 2 both sorts fly at once. The
// intro fades to black and back, and the player comes out of it focused.
#include "stages/stage04/stage04_boss_phases.h"

#include "play/player.h"
#include "services/registries.h"
#include "services/sound_manager.h"
#include "stages/common/stage_common.h"

namespace {

constexpr int32_t kSeconds = 40;
constexpr int32_t kFadeOutFrame = 31;
constexpr int32_t kFadeInFrame = 151;
constexpr int32_t kIntroFrames = 271;
constexpr int32_t kAimFrame = 120;
constexpr int32_t kFansEnd = 180;
constexpr int32_t kFanPeriod = 5;
constexpr int32_t kCycleEnd = 391;

constexpr ShotSort kGreen{"DAENG", 3, 0.5};
constexpr ShotSort kYellow{"DAENY", 2, -0.5};

void FireFan(const Boss& boss, const PoisonAttackValues& v, const ShotSort& sort)
{
    gBulletManager.SpawnFan({.x = BossX(boss), .y = BossY(boss), .speed = 2.5, .angle = boss.vars[0], .appearFrames = 10.0,
                             .turnRate = sort.turnRate, .image = gImageRegistry.Get(sort.image),
                             .colour = sort.colour, .hitRadius = 5.0, .grazeRadius = 7.5, .behaviour = "POIFUL",
                             .param = v.bounces, .killOffscreen = static_cast<uint8_t>(v.killOffscreen ? 1 : 0)},
                            8, 45);
}

void Volley(const Boss& boss, const PoisonAttackValues& v)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    if (v.twinFans) {
        FireFan(boss, v, kGreen);
        FireFan(boss, v, kYellow);
    } else {
        FireFan(boss, v, boss.vars[1] == 0.0 ? kGreen : kYellow);
    }
}

void Intro(Boss& boss, const PoisonAttackValues& v)
{
    if (boss.phaseStarted == 0)
        StartAttack(&kPairGauge, {v.hp, kSeconds, 1}, static_cast<uint64_t>(boss.bonus));
    if (RunIntro({false, 0.0, 0.0, 0, true, kIntroFrames, true})) {
        boss.chargeStarted = 0;
        boss.vars[1] = 0.0;
    }
    if (boss.phaseFrame == kFadeOutFrame)
        SpawnFade("FADEOUT");
    if (boss.phaseFrame == kFadeInFrame) {
        SpawnFade("FADEIN");
        PlaceForFade(boss, 166.0);
        gPlayer.forceFast = 0;
        gPlayer.forceFocus = 1;
    }
    boss.timerFraction = 0.0;
    boss.time = kSeconds;
}

void Attack(Boss& boss, const PoisonAttackValues& v)
{
    StartCharge(false);
    int32_t f = boss.phaseFrame;
    if (f == 105)
        boss.facing = 3;
    if (f == kFansEnd)
        boss.facing = 0;
    if (f == kAimFrame)
        boss.vars[0] = AimAtPlayer(boss.x, boss.y);
    if (f >= kAimFrame && f < kFansEnd && f % kFanPeriod == 0)
        Volley(boss, v);
    f = ++boss.phaseFrame;
    if (WanderThenRestart(boss, f, kCycleEnd, 30)) {
        boss.phaseFrame = kAimFrame;
        if (!v.twinFans)
            boss.vars[1] = boss.vars[1] == 0.0 ? 1.0 : 0.0;
    }
}

}  // namespace

// The bonus of the card before stays for its result.
void PoisonAttack(Boss& boss, const PoisonAttackValues& values)
{
    if (boss.phaseStep == 0)
        Intro(boss, values);
    else if (boss.phaseStep == 3)
        Attack(boss, values);
    if (BossPhaseOver())
        EndPlainPhase();
}
