// Stage 15's boss, card 9: four walls build a box whose edges wrap the
// bullets once and turn them on the player (LAP 2: ahead of the player).
#include "stages/stage15/stage15_boss_shared.h"

#include "play/boss.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/common/stage_behaviours.h"
#include "stages/common/stage_common.h"

namespace Stage15Fight {

namespace {

// vars[5] the loops run.
constexpr int32_t kLoops = 5;
// The attack runs frames 0 to 659 once, then loops over 350 to 659, and each return to 350 adds
// one to vars[5].
constexpr int32_t kLoopStart = 350;
constexpr int32_t kLoopEnd = 660;

// The four walls, each of 100 strips, raised at the field's edges.
void RaiseWalls()
{
    LaserSpawn wall{.red = 224, .green = 224, .blue = 224, .uncancellable = 1,
                    .image = gImageRegistry.Get("SLASERW"), .colour = 9, .additive = 1, .halfWidth = 2.0,
                    .behaviour = "FEEDLASER"};
    wall.nodeCount = 100;
    wall.imageWidth = 26;
    wall.imageHeight = 256;
    struct Side {
        double x, y, angle;
        int32_t param;
    };
    // Two walls stand at x 32 and 416 at 90 degrees, and two lie at y 16 and 464 at 0 degrees;
    // each wall gets its own param, 0 to 3, for the FEEDLASER behaviour.
    constexpr Side kSides[] = {{32.0, -84.0, 90.0, 2}, {416.0, -84.0, 90.0, 3}, {-68.0, 16.0, 0.0, 0},
                               {-68.0, 464.0, 0.0, 1}};
    for (const Side& side : kSides) {
        wall.x = side.x;
        wall.y = side.y;
        wall.angle = side.angle;
        wall.param = side.param;
        gBulletManager.SpawnLaser(wall);
    }
}

BulletSpawn BoxShot(const Boss& boss)
{
    BulletSpawn s = PlainShot("DANGANW", 9, 3.0, 4.5, 10.0);
    s.x = boss.x;
    s.y = boss.y;
    s.speed = 2.0;
    s.behaviour = LapTwo() ? "FEEDFORWARD" : "FEEDBACK";
    s.param = 1;
    return s;
}

void FireAimedFan(Boss& boss)
{
    boss.invulnerable = 0;
    PlaySound("SHOT");
    BulletSpawn s = BoxShot(boss);
    // Ten bullets 36 degrees apart fill the full circle, turned half a step off the aim.
    s.angle = AimAtPlayer(boss.x, boss.y) + 18.0;
    gBulletManager.SpawnFan(s, 10, 36);
}

void FireStreamBullet(const Boss& boss)
{
    PlaySound("SHOT");
    BulletSpawn s = BoxShot(boss);
    const double aim = AimAtPlayer(boss.x, boss.y);
    s.angle = aim - 6.0 + RngNextInt(12);
    gBulletManager.Spawn(s);
}

void Attack(Boss& boss)
{
    if (boss.chargeStarted == 0) {
        StartCharge(true);
        boss.facing = 4;
    }
    const int32_t f = boss.phaseFrame;
    // Frame 120 comes only in the first pass, so the walls rise once.
    if (f == 120)
        RaiseWalls();
    // The count reaches 2 only after the second wrap, so aimed fans start on the third pass: at
    // 450 and 600 on lap one, and at 360, 480 and 600 on lap two.
    if (boss.vars[kLoops] >= 2.0 && f >= kLoopStart && f % (LapTwo() ? 120 : 150) == 0)
        FireAimedFan(boss);
    if (f == 540) {
        PlaySound("CONS");
        boss.chargeShort = 1;
    }
    // Frames 600 to 659 of each pass stream bullets: every frame on lap two, and every third frame
    // (20 shots) on lap one.
    if (f >= 600 && (LapTwo() || f % 3 == 0))
        FireStreamBullet(boss);
    ++boss.phaseFrame;
    if (boss.phaseFrame == kLoopEnd) {
        boss.phaseFrame = kLoopStart;
        boss.vars[kLoops] += 1.0;
    }
    boss.CheckBonusLoss();
}

}  // namespace

void BoxCard(Boss& boss)
{
    if (boss.phaseStarted == 0)
        DeclareBossCard(boss);
    if (boss.phaseStep == 0)
        RunCardIntro(boss);
    else if (boss.phaseStep == 3)
        Attack(boss);
    if (BossPhaseOver())
        EndBossCard(boss);
}

}  // namespace Stage15Fight
