// Phase 99, the stage's OVERDRIVE card (spell practice only): two moons,
// each with seventeen rings of rabbits, the second 120 frames after the
// first. The boss cannot be hurt until the second moon rises; then it only
// wanders.
#include "stages/stage04/stage04_boss.h"
#include "stages/stage04/stage04_boss_phases.h"

#include "services/sound_manager.h"

namespace {

constexpr const char* kOverdrivePicture = "GameData/img/enemy/boss/char/solka04.png";
constexpr int32_t kStage = 4;
constexpr int32_t kOverdriveHp = 1000;

constexpr int32_t kFirstMoonFrame = 120;
constexpr int32_t kSecondMoonFrame = 240;
constexpr int32_t kWanderFrom = 480;
constexpr int32_t kCycleEnd = 600;

constexpr MoonValues kFirstMoon{3.0, 337.5, "OODAMAY", 2, 0};
constexpr MoonValues kSecondMoon{3.0, 517.5, "OODAMAR", 0, 1};
constexpr RabbitRingValues kFirstRabbits{6, "USAGIY", 2, 0.5, 16, 8, 2, 93.0, 45.0,
                                         "USAGIW2", "USAGIW", 9, -0.5, 0.0};
constexpr RabbitRingValues kSecondRabbits{6, "USAGIW2", 9, -0.5, 16, 8, 2, 93.0, 45.0,
                                          "USAGIY", "USAGIY2", 2, 0.5, 1.0};

void RaiseMoon(const Boss& boss, const MoonValues& moon, const RabbitRingValues& rabbits)
{
    gSoundManager.PlayEffect("BVUN", 1.0);
    SpawnMoonAndRabbits(boss, moon, rabbits);
}

void Attack(Boss& boss)
{
    if (StartCharge(true))
        boss.facing = 4;
    const int32_t f = boss.phaseFrame;
    if (f == kFirstMoonFrame)
        RaiseMoon(boss, kFirstMoon, kFirstRabbits);
    if (f == kSecondMoonFrame) {
        boss.invulnerable = 0;
        RaiseMoon(boss, kSecondMoon, kSecondRabbits);
    }
    const int32_t next = ++boss.phaseFrame;
    if (next >= kWanderFrom)
        boss.WanderNearPlayer(1.0, 60);
    if (next >= kCycleEnd && boss.moving == 0)
        boss.phaseFrame = kSecondMoonFrame + 1;
    boss.CheckBonusLoss();
}

}  // namespace

// The intro ends with the boss still invulnerable.
void OverdriveCard(Boss& boss)
{
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            DeclareOverdrive(kStage, kOverdriveHp, kOverdrivePicture);
        if (RunMoonIntro(boss))
            boss.invulnerable = 1;
    } else if (boss.phaseStep == 3) {
        Attack(boss);
    }
    if (BossPhaseOver())
        EndOverdrive(kStage);
}
