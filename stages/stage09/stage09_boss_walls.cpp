// The fourth card: red lines sweep down the field with hidden walls of fire
// that ignite in line with the player, while the boss wanders near the
// player and throws fans of swords that slow as they spread.
#include "stages/stage09/stage09_boss_phases.h"

#include "play/boss.h"
#include "services/numeric.h"
#include "services/sound_manager.h"

namespace Stage09Fight {
namespace {

constexpr int32_t kChargeFrame = 60;
constexpr int32_t kWallsFrom = 180;
constexpr int32_t kCastFrame = 420;
constexpr int32_t kSwordsFrom = 480;
constexpr SwordVolley kSwordsLapOne{"SWORDG", 3, 5, 2, 1, 1.7, 1.0};
constexpr SwordVolley kSwordsLapTwo{"SWORDLB", 4, 6, 1, 2, 1.0, -1.0};

// var 3 counts the frames of the sword time (n); var 1 and var 2 turn the
// fans within a round and from one round to the next.
void Swords(Boss& boss, int32_t n)
{
    const bool two = LapTwo();
    const bool fires = two ? n % 7 == 0 && n % 72 <= 42 : n % 15 == 0 && n % 90 <= 45;
    if (fires) {
        FireSwords(boss, two ? kSwordsLapTwo : kSwordsLapOne);
        boss.vars[1] = boss.vars[1] + (two ? 2.0 : 6.25);
    }
    if (two ? n % 72 == 71 : n % 105 == 104) {
        boss.vars[1] = 0.0;
        boss.vars[2] = boss.vars[2] + 35.0;
    }
}

}  // namespace

void WallAttack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    const int32_t n = ToInt32(boss.vars[3]);
    const bool two = LapTwo();
    if (f == 1)
        SpawnWingedObject(boss);
    if (f == kChargeFrame)
        ChargeLong(boss, 4, two);
    if (f > kWallsFrom && f % (two ? 60 : 90) == 0) {
        gSoundManager.PlayEffect("BVUN", 1.0);
        SpawnRowWall("KOUDANR", 0);
    }
    if (f == kCastFrame) {
        gSoundManager.PlayEffect("CONS", 1.0);
        boss.chargeLong = 1;
    }
    if (f == (two ? kSwordsFrom : kCastFrame))
        boss.vars[0] = AimFromBoss(boss);
    if (f > kSwordsFrom)
        Swords(boss, n);
    if (f > kWallsFrom) {
        if (f % 151 > 119)
            boss.WanderNearPlayer(1.5, 30);
        else
            boss.facing = 0;
    }
    if (f > kSwordsFrom)
        boss.vars[3] = boss.vars[3] + 1.0;
    ++boss.phaseFrame;
}

}  // namespace Stage09Fight
