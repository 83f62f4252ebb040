// Bullet behaviours that several stages run alike.
#include "stages/common/stage_bullet_steps.h"

#include "stages/common/stage_behaviours.h"

namespace {

constexpr int32_t kBlastGrowUntil = 15;
constexpr int32_t kBlastShrinkAfter = 45;
constexpr int32_t kBlastLife = 60;

}  // namespace

void MoveForParamFrames(Bullet& b)
{
    b.MoveNormal();
    // The check comes before the age steps: a bullet at age 0 with param 3 moves four times and is
    // marked dead in the fourth call.
    if (b.age == b.param)
        b.dead = 1;
    ++b.age;
}

void RunGrowingBlast(Bullet& b, double step)
{
    // The blast grows in the 15 calls at ages 0 to 14 and shrinks in the 14 calls at ages 46 to 59
    // before it is gone.
    if (b.age < kBlastGrowUntil)
        b.scale = b.scale + step;
    if (b.age > kBlastShrinkAfter)
        b.scale = b.scale - step;
    ++b.age;
    if (b.age == kBlastLife)
        b.dead = 1;
}

BulletSpawn BlastShot(const char* imageKey, int32_t colour)
{
    BulletSpawn blast = PlainShot(imageKey, colour, 70.0, 105.0, 0.0);
    blast.additive = 1;
    blast.scaled = 1;
    blast.behaviour = "BOMB";
    return blast;
}
