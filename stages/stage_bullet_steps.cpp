// Bullet behaviours that several stages run alike.
#include "stages/stage_bullet_steps.h"

namespace {

// A bullet that moves normally until its age reaches param, and a blast that grows for its first
// 15 frames, shrinks after frame 45 and ends at 60.
constexpr int32_t kBlastGrowUntil = 15;
constexpr int32_t kBlastShrinkAfter = 45;
constexpr int32_t kBlastLife = 60;

}  // namespace

void MoveForParamFrames(Bullet& b)
{
    b.MoveNormal();
    if (b.age == b.param)
        b.dead = 1;
    ++b.age;
}

void RunGrowingBlast(Bullet& b, double step)
{
    if (b.age < kBlastGrowUntil)
        b.scale = b.scale + step;
    if (b.age > kBlastShrinkAfter)
        b.scale = b.scale - step;
    ++b.age;
    if (b.age == kBlastLife)
        b.dead = 1;
}
