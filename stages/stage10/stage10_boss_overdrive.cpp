// Phase 99, the stage's OVERDRIVE card (spell practice only): beams laid
// through the player's place by turns from the top and from the left, each
// spreading its lattice at the OVERDRIVE pace. The boss cannot be hurt
// until the first beam.
#include "stages/stage10/stage10_boss_phases.h"

#include "play/boss.h"
#include "play/player.h"
#include "services/numeric.h"
#include "services/sound_manager.h"

namespace Stage10Fight {
namespace {

constexpr int32_t kStage = 10;
constexpr int32_t kOverdriveHp = 1000;
constexpr const char* kPicture = "GameData/img/enemy/boss/char/dalme05.png";

// A beam through the player: from the top (upright) or the left, its root
// at (rootX, rootY) turned by `turn`.
void BeamThroughPlayer(bool upright, double rootX, double rootY, double turn)
{
    gSoundManager.PlayEffect("BVUN", 1.0);
    if (upright) {
        Root(rootX, rootY, "HROOTPI", turn);
        gBulletManager.SpawnLaser(Beam(gPlayer.x, 16.0, 90.0, "HOUTOUPI", 8, "HOUTOUL2", 0, 80));
    } else {
        Root(rootX, rootY, "HROOTY", turn);
        gBulletManager.SpawnLaser(Beam(32.0, gPlayer.y, 0.0, "HOUTOUY", 2, "HOUTOUL2", 1, 80));
    }
}

void Attack(Boss& boss)
{
    if (StartCharge(true))
        boss.facing = 4;
    switch (boss.phaseFrame) {
    case 120:
        boss.invulnerable = 0;
        BeamThroughPlayer(true, gPlayer.x, 102.0, kHalfTurn);
        break;
    case 210: BeamThroughPlayer(false, 118.0, gPlayer.y, kQuarterTurn); break;
    case 300: BeamThroughPlayer(true, gPlayer.x, 378.0, 0.0); break;
    case 390: BeamThroughPlayer(false, 330.0, gPlayer.y, kThreeQuarterTurn); break;
    default: break;
    }
    if (++boss.phaseFrame >= 430)
        boss.phaseFrame = 70;
    boss.CheckBonusLoss();
}

void KeepShielded(Boss& boss)
{
    boss.vars[0] = 0.0;
    boss.vars[1] = 0.0;
    boss.invulnerable = 1;
}

}  // namespace

void LatticeOverdriveCard(Boss& boss)
{
    RunOverdriveCard(boss, {kStage, kOverdriveHp, kPicture, {true, 224.0, 136.0, 180, true, 180, false},
                            KeepShielded, Attack});
}

}  // namespace Stage10Fight
