// Phase 1, the pair's last card: both circle the centre on opposite sides,
// Tovin firing pairs of turning laser fans (and on LAP 2 auras), Dorwen
// (the partner) the same from her side.
#include "stages/stage07/stage07_boss_phases.h"

#include "play/boss.h"
#include "play/game_status.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage07/stage07.h"

namespace Stage07 {

namespace {

constexpr int32_t kCircleFrom = 121;
constexpr double kCircleRadius = 180.0;
constexpr int32_t kLasersAfter = 360;
constexpr int32_t kLaserPeriod = 120;

constexpr LaserFans kFansLapOne{4, 90, 45, 8.0};
constexpr LaserFans kFansLapTwo{6, 60, 30, 6.0};

void FireLasers(Boss& boss, bool lapTwo)
{
    boss.vars[1] = RngNextInt(360);
    gSoundManager.PlayEffect("BLASER", 1.0);
    FireLaserFans(boss.x, boss.y, boss.vars[1], boss.vars[2], lapTwo ? kFansLapTwo : kFansLapOne);
    boss.vars[2] = boss.vars[2] == 0.0 ? 1.0 : 0.0;
    if (lapTwo)
        boss.vars[3] = FireAuraSix(boss.x, boss.y, 60);
}

void Attack(Boss& boss, const LaserCardValues& v)
{
    if (StartCharge(true))
        boss.facing = 0;
    const int32_t f = boss.phaseFrame;
    if (f >= kCircleFrom) {
        if (f == kCircleFrom)
            gSoundManager.PlayEffect("BVUN", 1.0);
        CircleCentre(boss, f, v.lapTwo ? 0.75 : -0.75, kCircleRadius, v.lapTwo);
    }
    if (f > kLasersAfter && f % kLaserPeriod == 0)
        FireLasers(boss, v.lapTwo);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

// Both portraits in the cut-in; in spell practice Dorwen, who would have
// come from the phase before, comes with the card.
void Declare(Boss& boss, const LaserCardValues& v)
{
    if (gGameStatus.practice != 0) {
        SpawnEnemy(boss.x, boss.y, "DORWEN4", "DORWEN", 8, EnemyBreakBlue, 0, 0, 0);
        SetBossGauge(kSingleGauge);
    }
    DeclarePairCard(v.card, gImageRegistry.Get("DORWENPIC"), gImageRegistry.Get("TOVINPIC"));
}

}  // namespace

void LaserCard(Boss& boss, const LaserCardValues& v)
{
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            Declare(boss, v);
        if (RunIntro(SpellIntro(224.0, 240.0, 180))) {
            boss.vars[0] = 0.0;
            boss.vars[1] = 0.0;
            boss.vars[3] = 0.0;
        }
    } else if (boss.phaseStep == kAttackStep) {
        Attack(boss, v);
    }
    if (BossPhaseOver())
        EndSpell(1, v.card.index, 0);
}

}  // namespace Stage07
