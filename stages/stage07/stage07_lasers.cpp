// Stage 7's laser behaviour: the pair's lasers, which steer like plain
// shots and fade after three seconds.
#include "stages/stage07/stage07.h"

#include "stages/common/stage_laser_motion.h"

namespace {

constexpr int32_t kTaoLifetime = 180;

void RunTao(Laser& l, LaserNode& head)
{
    l.UpdateQuads();
    l.ShiftNodes();
    SteerLaserHead(head);
    ++l.age;
    if (l.age > kTaoLifetime)
        l.dead = 1;
}

}  // namespace

void Stage07UpdateLaser(Laser& l)
{
    LaserNode* head = l.Head();
    if (head && l.behaviour == "TAO")
        RunTao(l, *head);
}
