// Kesu's OVERDRIVE card, fought with her partner: the sweeps of her first
// card over rows that alternate between the upper and the lower field,
// while the partner spirals round the centre and takes the shots for her.
#include "stages/stage08/stage08_boss_phases.h"

#include "play/boss.h"
#include "services/registries.h"
#include "stages/stage08/stage08.h"

#include <iterator>

namespace Stage08Boss {

namespace {

constexpr int32_t kStage = 8;
constexpr int32_t kHp = 1250;
constexpr int32_t kShieldedUntil = 120;
constexpr IntroStep kIntro{true, 224.0, 136.0, 180, true, 180, false};

constexpr BallFan kBalls[] = {{10, 36, 0.75, 0.0}, {10, 36, 1.5, 15.0}};
constexpr int32_t kRows[] = {184, 296, 128, 352, 72, 408};
constexpr int32_t kPeriods[] = {5, 5, 5, 5, 5, 5};
constexpr SweepValues kSweeps{
    "OODAMAPU", 7, kBalls, 2, 6, 30, 22.8, kRows, kPeriods,
    {{"FUDAG", 3}, {"FUDAY", 2}, {"FUDAO", 1}, {"FUDAPI", 8}}, 136,
};

void Declare(Boss& boss)
{
    SetBossGauge(kSingleGauge);
    SpawnEnemy(boss.x, boss.y, "TORBOD", "ETORBDOT", 8, EnemyBreakRed, 0, 0, 0);
    DeclarePairOverdrive(kStage, kHp, "GameData/img/player/char/torb03.png",
                         "GameData/img/player/char/kesu07.png");
}

}  // namespace

// She stays shielded until the first balls at 120 of the attack.
void KesuOverdriveCard(Boss& boss)
{
    if (boss.phaseStarted == 0)
        Declare(boss);
    if (boss.phaseStep == 0) {
        if (RunIntro(kIntro)) {
            boss.invulnerable = 1;
            boss.vars[0] = 0.0;
            boss.vars[1] = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        if (boss.phaseFrame == kShieldedUntil)
            boss.invulnerable = 0;
        RunSweeps(boss, kSweeps);
    }
    if (BossPhaseOver())
        EndOverdrive(kStage);
}

}  // namespace Stage08Boss
