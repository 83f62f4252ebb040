// The spiral card (phase 3): fans of rice grains on widening spirals round
// the boss, the wobble's sign alternating from volley to volley; from 700
// HP down (on LAP 2 always) each volley is a mirrored pair.
#include "stages/stage06/stage06_boss_phases.h"

#include "play/boss.h"
#include "play/game_status.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace Stage06Fight {
namespace {

constexpr int32_t kPairBelowHp = 701;

void SpiralFan(const Boss& boss, double wobble, double heading, int32_t count, int32_t step)
{
    BulletSpawn grain = BossShot(boss, "KOMEDANG", 3, 3.0, 4.5, 5.0);
    grain.speed = wobble;
    grain.angle = heading;
    grain.behaviour = "HANDLE";
    grain.param = 1;
    grain.killOffscreen = 0;
    gBulletManager.SpawnFan(grain, count, step);
}

void SpiralVolley(Boss& boss, const SpiralCardValues& v)
{
    const double sign = boss.vars[3] == 0.0 ? 1.0 : -1.0;
    const int32_t r = RngNextInt(75);
    boss.vars[0] = (r / 100.0 + 0.25) * sign;
    boss.vars[1] = RngNextInt(360);
    boss.vars[2] = 1.0;
    gSoundManager.PlayEffect("BELL", 1.0);
    const bool low = boss.hp < kPairBelowHp;
    const int32_t count = low ? v.lowCount : v.count;
    const int32_t step = low ? v.lowStep : v.step;
    SpiralFan(boss, boss.vars[0], boss.vars[1], count, step);
    if (v.alwaysPaired || low) {
        boss.vars[0] = -boss.vars[0];
        SpiralFan(boss, boss.vars[0], boss.vars[1], count, step);
    }
    boss.vars[3] = boss.vars[3] == 0.0 ? 1.0 : 0.0;
}

}  // namespace

// In normal play the boss stays where the attack before left her.
void SpiralCard(Boss& boss, const SpiralCardValues& v)
{
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            DeclareSpellCard(v.card, LusaviPortrait(), false);
        if (RunCardIntro(gGameStatus.practice != 0)) {
            for (int32_t i = 0; i <= 3; ++i)
                boss.vars[i] = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        if (StartCharge(true))
            boss.facing = 0;
        if (boss.phaseFrame % v.period == 0)
            SpiralVolley(boss, v);
        ++boss.phaseFrame;
        boss.CheckBonusLoss();
    }
    if (BossPhaseOver())
        EndSpell(0, v.card.index, 0);
}

}  // namespace Stage06Fight
