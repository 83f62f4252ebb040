// The OVERDRIVE card: the winged object unfolds, and from then on every
// second a row of hidden fire sweeps down and a column sweeps left, both
// igniting in line with the player, while fans of swords spread from the
// boss. She takes no damage until the first walls come.
#include "stages/stage09/stage09_boss_phases.h"

#include "play/boss.h"
#include "play/game_status.h"
#include "services/numeric.h"
#include "services/sound_manager.h"

namespace Stage09Fight {
namespace {

constexpr int32_t kStage = 9;
constexpr int32_t kHp = 950;
constexpr const char* kPicture = "GameData/img/enemy/boss/char/ferat02.png";
constexpr int32_t kChargeFrame = 60;
constexpr int32_t kWallsFrom = 180;
constexpr int32_t kCastFrame = 420;
constexpr int32_t kSwordsFrom = 480;
constexpr int32_t kColumnCount = 64;
constexpr SwordVolley kSwords{"SWORDR", 0, 6, 1, 2, 1.0, -1.0};

// The intro's end leaves the boss shielded.
void IntroEnd(Boss& boss)
{
    boss.invulnerable = 1;
    for (int32_t i = 0; i < 4; ++i)
        boss.vars[i] = 0.0;
}

void Walls()
{
    gSoundManager.PlayEffect("BVUN", 1.0);
    SpawnRowWall("KOUDANO", 1);
    SpawnColumnWall("KOUDANPU", 7, kColumnCount);
}

void Attack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    const int32_t n = ToInt32(boss.vars[3]);
    if (f == 1)
        SpawnWingedObject(boss);
    if (f == kChargeFrame)
        ChargeLong(boss, 4, true);
    if (f > kWallsFrom && f % 60 == 0) {
        boss.invulnerable = 0;
        Walls();
    }
    if (f == kCastFrame) {
        gSoundManager.PlayEffect("CONS", 1.0);
        boss.chargeLong = 1;
    }
    if (f == kSwordsFrom)
        boss.vars[0] = AimFromBoss(boss);
    if (f > kSwordsFrom) {
        if (n % 4 == 0 && n % 30 <= 15) {
            FireSwords(boss, kSwords);
            boss.vars[1] = boss.vars[1] + 2.0;
        }
        if (n % 72 == 71) {
            boss.vars[1] = 0.0;
            boss.vars[2] = boss.vars[2] + 35.0;
        }
        boss.vars[3] = boss.vars[3] + 1.0;
    }
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

}  // namespace

void FeratOverdrive(Boss& boss)
{
    const bool moves = gGameStatus.practice != 0;
    RunOverdriveCard(boss, {kStage, kHp, kPicture, {moves, 224.0, 136.0, 180, true, 180, false}, IntroEnd, Attack});
}

}  // namespace Stage09Fight
