// Stage 15's bullet behaviours: bullets that surge, stop and surge again,
// mines that burst near the player or near other bullets, and the blasts
// they leave.
#include "stages/stage15/stage15.h"

#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/common/stage_bullet_steps.h"
#include "stages/common/stage_kinds.h"

#include <iterator>

namespace {

constexpr int32_t kMineEffectLayer = 7;
constexpr double kBlastGrow = 0.09;

// ---- Surging bullets ----------------------------------------------------------

// vars[0] the frames of a stop, vars[1] 1 while stopped.
double& StopFrames(Bullet& b)
{
    return b.work[0];
}
double& Stopped(Bullet& b)
{
    return b.work[1];
}

// Speeds up to the limit, slows to a stop, stands for stopLength frames,
// and again; nothing moves until the age passes param.
void Surge(Bullet& b, int32_t stopLength)
{
    if (b.age <= b.param)
        return;
    if (Stopped(b) == 0.0) {
        if (b.accel > 0.0) {
            b.speed = b.speed + b.accel;
            if (b.speed >= b.speedLimit) {
                b.speed = b.speedLimit;
                b.accel = -b.accel;
            }
        } else if (b.speed > 0.0) {
            b.speed = b.speed + b.accel;
            if (b.speed <= 0.0) {
                b.speed = 0.0;
                b.accel = -b.accel;
                Stopped(b) = 1.0;
            }
        }
        b.Advance();
        return;
    }
    StopFrames(b) = StopFrames(b) + 1.0;
    if (StopFrames(b) == stopLength) {
        StopFrames(b) = 0.0;
        Stopped(b) = 0.0;
    }
}

void MoveWave(Bullet& b)
{
    Surge(b, LapTwo() ? 150 : 240);
    if (b.y > 480.0)
        b.dead = 1;
    ++b.age;
}

void MoveWave2(Bullet& b)
{
    Surge(b, 10);
    if (b.x > 566.0 || b.x < -118.0 || b.y > 614.0 || b.y < -134.0)
        b.dead = 1;
    ++b.age;
}

// ---- Mines --------------------------------------------------------------------

double DistanceSq(double x1, double y1, double x2, double y2)
{
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return dx * dx + dy * dy;
}

bool PlayerWithin(const Bullet& b, double reach)
{
    const double r = gPlayer.hitRadius + reach;
    return DistanceSq(b.x, b.y, gPlayer.x, gPlayer.y) < r * r;
}

// The blast that grows and shrinks, then `count` fragments, each drawing
// its heading before its speed.
void Blast(const Bullet& mine, int32_t count)
{
    BulletSpawn blast = BlastShot("KAKUR", 0);
    blast.uncancellable = 1;
    blast.spinSprite = 1;
    blast.spinSpeed = 150;
    SpawnShot(mine.x, mine.y, blast);
    BulletSpawn fragment = {.image = gImageRegistry.Get("KOUDANR"), .additive = 1, .hitRadius = 3.5,
                            .grazeRadius = 5.25};
    for (int32_t i = 0; i < count; ++i) {
        fragment.angle = RngNextInt(360);
        const int32_t tenths = RngNextInt(25);
        fragment.speed = tenths / 10.0 + 2.5;
        SpawnShot(mine.x, mine.y, fragment);
    }
}

void MoveDriftingMine(Bullet& b)
{
    b.MoveNormal();
    if (b.age % 60 == 0)
        gEffectManager.Spawn(b.x, b.y, "MINEC", 0, kMineEffectLayer, 0.0, 0);
    if (gPlayer.bombing == 0 && PlayerWithin(b, 75.0)) {
        gSoundManager.PlayEffect("BAN", 1.0);
        Blast(b, LapTwo() ? 60 : 30);
        b.dead = 1;
    }
    ++b.age;
}

// A bullet other than a mine or a blast within its own hit radius + 30.
bool BulletWithin(const Bullet& mine)
{
    const int32_t mineImage = gImageRegistry.Get("MINE");
    const int32_t blastImage = gImageRegistry.Get("KAKUR");
    const int32_t n = gBulletManager.bulletCount;
    for (int32_t i = 0; i < n; ++i) {
        const Bullet& o = gBulletManager.bullets[i];
        if (&o == &mine || o.dead != 0 || o.image == mineImage || o.image == blastImage)
            continue;
        const double r = o.hitRadius + 30.0;
        if (DistanceSq(mine.x, mine.y, o.x, o.y) < r * r)
            return true;
    }
    return false;
}

void RunStandingMine(Bullet& b)
{
    b.id = b.param;
    if (PlayerWithin(b, 30.0) || BulletWithin(b)) {
        gSoundManager.PlayEffect("BAN", 1.0);
        if (gPlayer.bombing == 0)
            Blast(b, LapTwo() ? 30 : 20);
        b.dead = 1;
    }
    ++b.age;
}

void RunBlast(Bullet& b)
{
    RunGrowingBlast(b, kBlastGrow);
}

constexpr BulletKind kKinds[] = {
    {"NOOUT", MoveForParamFrames},        {"WAVE", MoveWave},         {"WAVE2", MoveWave2},
    {"MINE1", MoveDriftingMine}, {"MINE2", RunStandingMine}, {"BOMB", RunBlast},
};
const BulletKindTable kKindTable(kKinds);

}  // namespace

void Stage15UpdateBullet(Bullet& b)
{
    if (MoveNormalBullet(b))
        return;
    kKindTable.Run(b);
    Stage15::RunFightBullet(b);
}
