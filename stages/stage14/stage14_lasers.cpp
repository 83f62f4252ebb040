// Stage 14's laser: a straight beam whose head speeds up only once it has
// reached its speed limit, gone after 120 frames.
#include "stages/stage14/stage14.h"
#include "stages/common/stage_laser_motion.h"

#include <string_view>

void Stage14UpdateLaser(Laser& laser)
{
    if (laser.behaviour != std::string_view("STRAIGHT"))
        return;
    MoveStraightLaser(laser);
    if (laser.age > 120)
        laser.dead = 1;
}
