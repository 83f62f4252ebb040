// Stage 14's laser: a straight beam whose head speeds up only once it has
// reached its speed limit, gone after 120 frames.
#include "stages/stage14.h"

#include <string_view>

void Stage14UpdateLaser(Laser& laser)
{
    if (laser.behaviour != std::string_view("STRAIGHT"))
        return;
    laser.UpdateQuads();
    laser.ShiftNodes();
    if (LaserNode* head = laser.Head()) {
        MoveLaserHead(*head);
        if (head->speedLimit <= head->speed)
            head->speed += head->accel;
    }
    ++laser.age;
    if (laser.age > 120)
        laser.dead = 1;
}
