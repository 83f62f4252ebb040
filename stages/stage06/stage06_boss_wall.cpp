// The last card (phase 1): two spirals of rings turning opposite ways, from
// frame 600 rows of shots falling from the ceiling on alternate sides that
// always leave the player 100 pixels of room, and from frame 840 a curtain
// of lasers that arm themselves, swell into beads and sway.
#include "stages/stage06/stage06_boss_phases.h"

#include "play/boss.h"
#include "play/game_status.h"
#include "play/player.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace Stage06Fight {
namespace {

constexpr int32_t kSpiralsFrom = 120;
constexpr int32_t kSecondSpiralFrom = 360;
constexpr int32_t kWallFrom = 600;
constexpr int32_t kLaserFrame = 840;
constexpr double kRoom = 100.0;

// One ring of four of the spiral turned by `turn`; its radius, start and
// heading offsets drawn in that order.
void SpiralRing(const Boss& boss, const char* image, int32_t colour, double speed, double turn)
{
    const int32_t r = RngNextInt(32);
    const int32_t a = RngNextInt(10);
    const int32_t h = RngNextInt(20);
    BulletSpawn shot = BossShot(boss, image, colour, 3.5, 5.25, 10.0);
    shot.speed = speed;
    shot.spinSprite = 1;
    shot.spinSpeed = 150;
    shot.angle = boss.vars[0] - 10.0 + h + turn;
    gBulletManager.SpawnRing(shot, 4, 90, boss.vars[0] - 5.0 + a + turn, r);
}

void SpiralVolley(Boss& boss, const WallCardValues& v, int32_t f)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const bool second = f >= kSecondSpiralFrom;
    for (int32_t i = 0; i < v.rounds; ++i) {
        SpiralRing(boss, "SYOUDANG", 3, 2.0, boss.vars[1]);
        if (second)
            SpiralRing(boss, "SYOUDANLB", 4, 2.5, -boss.vars[2]);
    }
    boss.vars[1] = boss.vars[1] + 10.0;
    if (second)
        boss.vars[2] = boss.vars[2] + 20.0;
}

// A row from one side toward the player; its first shot always comes.
void FallingRow(Boss& boss)
{
    boss.vars[4] = RngNextInt(120);
    BulletSpawn shot = BossShot(boss, "SYOUDANY", 2, 3.5, 5.25, 30.0);
    shot.speed = 4.0;
    shot.angle = 90.0;
    shot.spinSprite = 1;
    shot.spinSpeed = 150;
    const double y = boss.y - 60.0 + boss.vars[4];
    if (boss.vars[3] == 0.0) {
        double x = 0.0;
        do {
            SpawnShot(x, y, shot);
            x = x + 16.0;
        } while (x < gPlayer.x - kRoom);
    } else {
        double x = 448.0;
        do {
            SpawnShot(x, y, shot);
            x = x - 16.0;
        } while (x > gPlayer.x + kRoom);
    }
    boss.vars[3] = boss.vars[3] == 0.0 ? 1.0 : 0.0;
}

// Lasers every 96 pixels from x 80, most of them beyond the field's right
// edge; the odd ones sway the other way.
void LaserCurtain(const WallCardValues& v)
{
    LaserSpawn laser;
    laser.y = -495.0;
    laser.speedLimit = -1.0;
    laser.angle = 90.0;
    laser.uncancellable = 1;
    laser.additive = 1;
    laser.halfWidth = 3.0;
    laser.behaviour = v.laserKind;
    laser.nodeCount = v.laserNodes;
    laser.imageWidth = 26;
    laser.imageHeight = 256;
    const int32_t green = gImageRegistry.Get("SLASERG");
    const int32_t blue = gImageRegistry.Get("SLASERLB");
    for (int32_t i = 0; i < v.lasers; ++i) {
        const bool odd = i % 2 != 0;
        laser.x = 80.0 + 96.0 * i;
        laser.image = odd ? blue : green;
        laser.colour = odd ? 4 : 3;
        laser.param = odd ? 1 : 0;
        gBulletManager.SpawnLaser(laser);
    }
}

void WallFrame(Boss& boss, const WallCardValues& v)
{
    if (StartCharge(true))
        boss.facing = 0;
    const int32_t f = boss.phaseFrame;
    if (f > kSpiralsFrom && f % v.volleyPeriod == 0)
        SpiralVolley(boss, v, f);
    if (f > kWallFrom && f % v.wallPeriod == 0)
        FallingRow(boss);
    if (f == kLaserFrame)
        LaserCurtain(v);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

}  // namespace

void WallCard(Boss& boss, const WallCardValues& v)
{
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            DeclareSpellCard(v.card, LusaviPortrait(), false);
        if (RunCardIntro(gGameStatus.practice != 0)) {
            boss.vars[0] = RngNextInt(360);
            for (int32_t i = 1; i <= 4; ++i)
                boss.vars[i] = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        WallFrame(boss, v);
    }
    if (BossPhaseOver())
        EndSpell(1, v.card.index, 0);
}

}  // namespace Stage06Fight
