// Phase 3, Tovin's second card: Dorwen mirrors the player through the
// field's centre and fires, while Tovin waits above the field letting rows
// of shots fall. Only while Dorwen is broken does Tovin come down, and can
// be hurt.
#include "stages/stage07/stage07_boss_phases.h"

#include "play/boss.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage07/stage07.h"

namespace Stage07 {

namespace {

constexpr int32_t kRowPeriod = 10;

void FireRow(Boss& boss, const MirrorCardValues& v)
{
    BulletSpawn shot = Stage07Shot("DAENB", 5, 0.0, 5.0, 7.5);
    shot.angle = 90.0;
    shot.speed = 1.5 + 0.25 * boss.vars[4];
    for (int32_t j = 0; j < v.rowCount; ++j) {
        const int32_t x = -15 + v.rowStep * j + RngNextInt(30);
        SpawnShot(x, 0.0, shot);
    }
    boss.vars[4] += 1.0;
}

// The boss climbs out of reach and lets rows fall in the second half of
// each 200-frame block, each row faster.
void WaitAbove(Boss& boss, int32_t f, const MirrorCardValues& v)
{
    if (!WaitAboveField(boss, f))
        return;
    if (f % kRowsBlock < kRowsHalf)
        boss.vars[4] = 0.0;
    else if (f % kRowPeriod == 0)
        FireRow(boss, v);
}

}  // namespace

void MirrorCard(Boss& boss, const MirrorCardValues& v)
{
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0) {
            DeclareSpellCard(v.card, gImageRegistry.Get("DORWENPIC"), false);
            SpawnEnemy(ToInt32(kAboveFieldX), ToInt32(kAboveFieldY), "DORWEN2", "DORWEN", 8, EnemyBreakBlue, 0, 0,
                       0);
        }
        if (RunIntro(SpellIntro(128.0, 136.0, 180))) {
            boss.invulnerable = 1;
            for (int32_t i = 0; i < 5; ++i)
                boss.vars[i] = 0.0;
        }
    } else if (boss.phaseStep == kAttackStep) {
        const int32_t f = boss.phaseFrame;
        if (boss.vars[0] == 0.0)
            WaitAbove(boss, f, v);
        else if (boss.vars[0] == 1.0)
            RunBrokenPartnerCycle(boss, f);
        ++boss.phaseFrame;
        boss.CheckBonusLoss();
    }
    if (BossPhaseOver())
        EndSpell(0, v.card.index, 0);
}

}  // namespace Stage07
