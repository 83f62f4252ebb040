// Stage 16's cannon shot: it waits and grows, flies off, and at the field's
// edge stays hidden there and bursts again and again, each burst a wider
// ring of blasts and a faster full circle of small bullets.
#include "stages/stage16/stage16.h"
#include "stages/common/stage_bullet_steps.h"

#include "play/boss.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>

namespace {

constexpr int32_t kGrowUntil = 120;
constexpr double kGrowStep = 0.01125;
constexpr int32_t kLeavesAfter = 180;
constexpr int32_t kOwnHeading = 1;  // param: along its own angle, else the boss's vars[0]

// Each lap's bursts: how often (edge frames), how many, and the figures of
// the k-th one: a ring of count + k x countStep blasts on a circle of
// radius + k x radiusStep, and a circle of `fanCount` small bullets at
// speed 1.0 + k x speedStep.
struct Bursts {
    int32_t every, last;
    double ringCount, ringCountStep, radius, radiusStep;
    const char* blastKey;
    const char* smallKey;
    int32_t colour;
    int32_t fanCount, fanStep;
    double speedStep;
};
constexpr Bursts kLapOne = {4, 8, 6.0, 4.0, 52.0, 24.0, "KAKUB", "KOUDANB", 5, 72, 5, 0.5};
constexpr Bursts kLapTwo = {2, 12, 8.0, 2.0, 52.0, 20.0, "KAKUG", "KOUDANG", 3, 90, 4, 0.375};

bool AtEdge(const Bullet& b)
{
    return b.x >= 416.0 || b.x <= 32.0 || b.y >= 464.0 || b.y <= 16.0;
}

void Fly(Bullet& b)
{
    const double heading = b.param == kOwnHeading ? b.angle : gBoss.vars[0] * kDegToRad;
    b.x = b.x + std::cos(heading) * b.speed;
    b.y = b.y + std::sin(heading) * b.speed;
}

void RingOfBlasts(const Bullet& b, const Bursts& f, double k)
{
    const double count = f.ringCount + f.ringCountStep * k;
    BulletSpawn blast = BlastShot(f.blastKey, f.colour);
    blast.x = b.x;
    blast.y = b.y;
    blast.uncancellable = 1;
    blast.param = 45;
    const int32_t start = RngNextInt(360);
    gBulletManager.SpawnRing(blast, ToInt32(count), ToInt32(360.0 / count), start, f.radius + f.radiusStep * k);
}

void CircleOfSmallBullets(const Bullet& b, const Bursts& f, double k)
{
    BulletSpawn shot = {.x = b.x, .y = b.y, .appearFrames = 5.0, .image = gImageRegistry.Get(f.smallKey),
                        .colour = f.colour, .additive = 1, .hitRadius = 3.5, .grazeRadius = 5.25};
    shot.animated = 1;
    shot.speed = 1.0 + f.speedStep * k;
    shot.angle = RngNextInt(360);
    gBulletManager.SpawnFan(shot, f.fanCount, f.fanStep);
}

void Burst(Bullet& b, const Bursts& f)
{
    gSoundManager.PlayEffect("BAN", 1.0);
    double& made = b.work[1];
    RingOfBlasts(b, f, made);
    CircleOfSmallBullets(b, f, made);
    made = made + 1.0;
    if (made == f.last)
        b.dead = 1;
}

void StayAtEdge(Bullet& b, const Bursts& f)
{
    double& edgeFrames = b.work[0];
    b.scale = 0.0;
    b.speed = 0.0;
    if (ToInt32(edgeFrames) % f.every == 0)
        Burst(b, f);
    edgeFrames = edgeFrames + 1.0;
}

}  // namespace

namespace Stage16 {

void RunCannonShot(Bullet& b)
{
    if (b.age < kGrowUntil)
        b.scale = b.scale + kGrowStep;
    if (b.age > kLeavesAfter) {
        Fly(b);
        if (AtEdge(b))
            StayAtEdge(b, LapTwo() ? kLapTwo : kLapOne);
    }
    ++b.age;
}

}  // namespace Stage16
