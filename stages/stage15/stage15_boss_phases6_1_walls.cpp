// Stage 15's boss, phase 5, a card: walls that close in on the field (the
// top and bottom ones, on LAP 2 the sides too) while volleys of rings curl
// one way and then the other.
#include "stages/stage15/stage15_boss_phases6_1.h"

#include "play/boss.h"
#include "play/boss_fight.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage15/stage15_boss_shared.h"
#include "stages/common/stage_common.h"

namespace Stage15Late {

namespace {


// vars: 1 the volley's heading, 3 the curl (0 or 1).
constexpr int32_t kHeading = 1, kCurl = 3;

void Wall(double x, double y, double angle, int32_t param, int32_t nodes)
{
    LaserSpawn w{.x = x, .y = y, .angle = angle, .red = 224, .green = 224, .blue = 224, .uncancellable = 1,
                 .image = gImageRegistry.Get("SLASERW"), .colour = 9, .additive = 1, .halfWidth = 2.0,
                 .behaviour = "ESCLASER", .param = param, .collidable = 0, .nodeCount = nodes, .gathered = 0,
                 .imageWidth = 26, .imageHeight = 256};
    gBulletManager.SpawnLaser(w);
}

void RaiseWalls()
{
    Wall(32, 16, 0, 0, 60);
    Wall(32, 464, 0, 1, 60);
    if (!LapTwo())
        return;
    Wall(32, 16, 90, 2, 70);
    Wall(416, 16, 90, 3, 70);
}

// 15 rings of 6: three speeds, five curls at each.
void FireRings(Boss& boss)
{
    boss.invulnerable = 0;
    PlaySound("SHOT");
    boss.vars[kHeading] = RngNextInt(360);
    const bool first = boss.vars[kCurl] == 0.0;
    const double s = first ? 1.0 : -1.0;
    const double m = first ? -1.0 : 1.0;
    BulletSpawn r = Shot(boss.x, boss.y, LapTwo() ? "SYOUDANO" : "SYOUDANB", LapTwo() ? 1 : 5, 3.5, 5.25, 5.0);
    r.spinSprite = 1;
    r.spinSpeed = 150;
    r.maxTurn = 135 * m;
    for (int32_t j = 0; j < 3; ++j) {
        r.angle = boss.vars[kHeading] + 30 * j;
        r.speed = 0.5 + 0.5 * j;
        r.red = 128 + 42 * j;
        for (int32_t i = 0; i < 5; ++i) {
            r.turnRate = -0.25 * i * s;
            r.blue = ToInt32(128 + 25.6 * i);
            gBulletManager.SpawnRing(r, 6, 60, r.angle, 10.0);
        }
    }
    boss.vars[kCurl] = 1.0 - boss.vars[kCurl];
}

void Attack(Boss& boss)
{
    if (StartCharge(true))
        boss.facing = 4;
    const int32_t f = boss.phaseFrame;
    if (f == 120)
        RaiseWalls();
    if (f >= 360 && f % 120 == 0)
        FireRings(boss);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

}  // namespace

void ClosingWallsCard(Boss& boss)
{
    RunTableCard(boss, [](Boss&) {}, Attack);
}

}  // namespace Stage15Late
