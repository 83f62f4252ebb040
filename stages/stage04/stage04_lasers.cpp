// Stage 4's laser behaviour: the boss's rabbit lasers, which bounce off the
// field's walls a given number of times and then head back for the boss.
#include "stages/stage04/stage04.h"

#include <cmath>

namespace {

// work[5] the bounces made (param allows), work[6] set once turned home.
void RunRabbitLaser(Laser& l, LaserNode& head)
{
    l.UpdateQuads();
    l.ShiftNodes();
    MoveLaserHead(head);
    if (l.work[5] < l.param) {
        l.work[5] = l.work[5] + BounceOffField(head.x, head.y, head.angle);
        head.angle = head.angle + head.turnRate;
    } else if (l.work[6] == 0.0) {
        head.angle = std::atan2(gBoss.y - head.y, gBoss.x - head.x);
        l.work[6] = 1.0;
    }
    ++l.age;
    if (LaserHeadOutside(head))
        l.dead = 1;
}

}  // namespace

void Stage04UpdateLaser(Laser& l)
{
    LaserNode* head = l.Head();
    if (head && l.behaviour == "RABBITLASER")
        RunRabbitLaser(l, *head);
}
