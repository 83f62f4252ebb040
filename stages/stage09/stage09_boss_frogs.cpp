// The third card: rows of frogs appear on the four edges of the field and
// hop in spirals to its centre, turning one way and then the other; later
// rings of shots start still round the boss and speed up.
#include "stages/stage09/stage09_boss_phases.h"

#include "play/boss.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace Stage09Fight {
namespace {

constexpr int32_t kFrogsFrom = 120;
constexpr int32_t kChargeFrame = 420;
constexpr int32_t kRingsFrom = 480;
constexpr int32_t kFrogsPerEdge = 8;
constexpr int32_t kFrogGap = 16;

// var 0 and var 1 the drawn offsets along the rows and the columns, var 2
// the turn of this volley.
void Frogs(Boss& boss)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    boss.vars[0] = RngNextInt(256);
    boss.vars[1] = RngNextInt(320);
    const bool turnsLeft = boss.vars[2] != 0.0;
    BulletSpawn s = BossShot(boss, turnsLeft ? "KOUDANO" : "KOUDANR", turnsLeft ? 1 : 0, 3.5, 5.25, 20.0);
    s.additive = 1;
    s.animated = 1;
    s.behaviour = "FROG";
    s.param = turnsLeft ? 1 : 0;
    const double a = boss.vars[0];
    const double b = boss.vars[1];
    for (int32_t n = 0; n < kFrogsPerEdge; ++n) {
        const int32_t i = kFrogGap * n;
        SpawnShot(a + 32 + i, 472.0, s);
        SpawnShot(416 - a - i, 8.0, s);
        SpawnShot(24.0, b + 16 + i, s);
        SpawnShot(424.0, 464 - b - i, s);
    }
    boss.vars[2] = turnsLeft ? 0.0 : 1.0;
}

void Ring(const Boss& boss)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn s = BossShot(boss, "SYOUDANW", 9, 3.5, 5.25, 20.0);
    s.angle = AimFromBoss(boss);
    s.speedLimit = 1.5;
    s.accel = 0.0125;
    s.additive = 1;
    gBulletManager.SpawnFan(s, 20, 18);
}

}  // namespace

void FrogAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    const bool two = LapTwo();
    if (f == 1) {
        gSoundManager.PlayEffect("CONB", 1.0);
        boss.chargeLong = 1;
    }
    if (f > kFrogsFrom && f % (two ? 90 : 180) == 0)
        Frogs(boss);
    if (f == kChargeFrame) {
        gSoundManager.PlayEffect("CONS", 1.0);
        boss.chargeLong = 1;
        boss.chargeStarted = 1;
        boss.facing = 3;
    }
    if (f > kRingsFrom && f % (two ? 15 : 60) == 0)
        Ring(boss);
    ++boss.phaseFrame;
}

}  // namespace Stage09Fight
