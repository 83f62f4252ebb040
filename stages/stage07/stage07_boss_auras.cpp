// Phase 5, Tovin's first card: rings of thirty auras that stop, wait and
// chase the player, while the boss paces from side to side and Dorwen (the
// partner) follows her or, on LAP 2, the player.
#include "stages/stage07/stage07_boss_phases.h"

#include "play/boss.h"
#include "play/enemy.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage07/stage07.h"

namespace Stage07 {

namespace {

constexpr double kHiddenX = 224.0;
constexpr double kHiddenY = -184.0;
constexpr int32_t kEntryFrames = 120;
constexpr int32_t kPaceCycle = 165;
constexpr int32_t kPaceStand = 105;
constexpr int32_t kRingFrom = 181;
constexpr int32_t kRingCount = 30;
constexpr int32_t kRingStep = 12;

// The partner takes over where the boss stood; the boss, now Tovin, comes
// in from above.
void SwapForCard(Boss& boss)
{
    boss.spriteHandle = TovinSprite();
    SpawnEnemy(boss.x, boss.y, "DORWEN1", "DORWEN", 8, EnemyBreakBlue, 0, 0, 0);
    boss.x = kHiddenX;
    boss.y = kHiddenY;
}

// Stands for 105 frames of each 165 (var 1 turning her round at the start
// of each), then walks to the other side in 60.
void Pace(Boss& boss)
{
    const int32_t c = ToInt32(boss.vars[2]) % kPaceCycle;
    if (c < kPaceStand) {
        if (c == 0)
            boss.vars[1] = boss.vars[1] == 0.0 ? 1.0 : 0.0;
        boss.facing = 0;
        boss.moving = 0;
    } else {
        boss.MoveTo(boss.vars[1] == 0.0 ? 371.0 : 77.0, boss.y, 60);
    }
    boss.vars[2] += 1.0;
}

void FireAuraRing(Boss& boss, double accel)
{
    gSoundManager.PlayEffect("BVUN", 1.0);
    boss.vars[0] = RngNextInt(360);
    BulletSpawn aura = Stage07Shot("AURALB", 4, 10.0, 5.0, 7.5);
    aura.speed = 2.5;
    aura.speedLimit = 3.5;
    aura.accel = accel;
    aura.spinSprite = 1;
    aura.spinSpeed = 150;
    aura.behaviour = "AULA";
    for (int32_t j = 0; j < kRingCount; ++j) {
        aura.param = RngNextInt(1);
        aura.angle = boss.vars[0] + kRingStep * j;
        SpawnShot(boss.x, boss.y, aura);
    }
}

void Attack(Boss& boss, const AuraCardValues& v)
{
    if (StartCharge(true))
        boss.facing = 4;
    const int32_t f = boss.phaseFrame;
    if (f <= kEntryFrames) {
        boss.MoveTo(77.0, v.entryY, kEntryFrames);
        boss.invulnerable = 1;
    } else {
        boss.invulnerable = 0;
        Pace(boss);
    }
    if (f >= kRingFrom && f % v.period == 0)
        FireAuraRing(boss, v.accel);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

}  // namespace

void AuraCard(Boss& boss, const AuraCardValues& v)
{
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0) {
            gEnemyManager.Clear();
            DeclareSpellCard(v.card, gImageRegistry.Get("TOVINPIC"), false);
            SwapForCard(boss);
        }
        if (RunIntro(SpellIntro(128.0, v.introY, 180)))
            for (int32_t i = 0; i < 4; ++i)
                boss.vars[i] = 0.0;
    } else if (boss.phaseStep == kAttackStep) {
        Attack(boss, v);
    }
    if (BossPhaseOver())
        EndSpell(0, v.card.index, 0);
}

}  // namespace Stage07
