// The second card: behind the boss the winged object unfolds while sparks
// rain down the field, and big fireballs fall near the player, round which
// the sparks flow aside.
#include "stages/stage09/stage09_boss_phases.h"

#include "play/boss.h"
#include "play/player.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace Stage09Fight {
namespace {

constexpr int32_t kRainFrom = 120;
constexpr int32_t kChargeFrame = 180;
constexpr int32_t kBallsFrom = 300;
constexpr int32_t kBallsTo = 660;
constexpr int32_t kCycleEnd = 720;

// Two sparks from the top at drawn places: the speed drawn before x.
void Rain(const Boss& boss)
{
    const bool two = LapTwo();
    BulletSpawn s = BossShot(boss, two ? "KOUDANPU" : "KOUDANR", two ? 7 : 0, 3.5, 5.25, 10.0);
    s.additive = 1;
    s.animated = 1;
    s.angle = 90.0;
    s.behaviour = "PHOENIX";
    for (int32_t i = 0; i < 2; ++i) {
        s.speed = (two ? 2.0 : 1.5) + RngNextInt(10) / 10.0;
        const double x = 32 + RngNextInt(384);
        SpawnShot(x, 8.0, s);
    }
}

// A big fireball near the player's column; on LAP 2 its heading is drawn
// (before its place) and it comes twice as often.
void Fireball(const Boss& boss)
{
    const bool two = LapTwo();
    gSoundManager.PlayEffect("BVUN", 1.0);
    BulletSpawn s = BossShot(boss, two ? "OODAMAPU" : "OODAMAR", two ? 7 : 0, 15.0, 22.5, 10.0);
    s.speed = 4.0;
    s.angle = 90.0;
    if (two)
        s.angle = 75 + RngNextInt(25);
    s.additive = 1;
    s.spinSprite = 1;
    s.spinSpeed = 150;
    s.scaled = 1;
    s.scale = 1.5;
    const double x = gPlayer.x - 64.0 + RngNextInt(128);
    SpawnShot(x, 8.0, s);
}

}  // namespace

void PhoenixAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    const bool two = LapTwo();
    if (f == 1)
        SpawnWingedObject(boss);
    if (f > kRainFrom && f % (two ? 5 : 7) == 0)
        Rain(boss);
    if (f == kChargeFrame)
        ChargeLong(boss, 3, false);
    if (f > kBallsFrom && f <= kBallsTo && f % (two ? 60 : 120) == 0)
        Fireball(boss);
    if (f == kBallsTo + 1)
        boss.facing = 0;
    if (++boss.phaseFrame == kCycleEnd)
        boss.phaseFrame = kRainFrom;
}

}  // namespace Stage09Fight
