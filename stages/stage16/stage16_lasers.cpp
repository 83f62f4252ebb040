// Stage 16's laser behaviours: a laser that slides sideways and blinks
// between lit (and harmful) and dim (and harmless), and a turning laser
// that widens from its head.
#include "stages/stage16/stage16.h"

#include "services/sound_manager.h"

#include <cmath>

namespace {

constexpr int32_t kWideningLife = 180;

bool BlinkLeftField(const LaserNode& head)
{
    return head.x > 480.0 || head.x < -32.0 || head.y > 528.0 || head.y < -48.0;
}

// Every param frames it toggles between lit and harmful, and dim and
// harmless; every node slides along its own turn value taken as a heading.
// A laser without a blink period (param below 1) never blinks.
void RunBlinking(Laser& l)
{
    l.trimEnds = 0;
    if (l.age == 1)
        l.UpdateQuads();
    if (l.param > 0 && l.age % l.param == 0) {
        gSoundManager.PlayEffect("CLICK", 1.0);
        const uint8_t lit = l.additive == 0 ? 1 : 0;
        l.additive = lit;
        l.collidable = lit;
    }
    for (LaserNode& n : l.nodes) {
        n.x = n.x + std::cos(n.turnRate) * n.speed;
        n.y = n.y + std::sin(n.turnRate) * n.speed;
    }
    if (BlinkLeftField(l.nodes.front()))
        l.dead = 1;
    l.UpdateQuads();
    ++l.age;
}

// The head turns and grows by param tenths in half width (twentieths in
// hit radius, fifths in graze radius) a frame; the growth travels down the
// laser as the nodes shift.
void RunWidening(Laser& l)
{
    l.UpdateQuads();
    l.ShiftNodes();
    LaserNode& head = l.nodes.front();
    MoveLaserHead(head);
    head.halfWidth = head.halfWidth + l.param / 10.0;
    head.hitRadius = head.hitRadius + l.param / 20.0;
    head.grazeRadius = head.grazeRadius + l.param / 5.0;
    head.angle = head.angle + head.turnRate;
    if (head.speedLimit <= head.speed)
        head.speed = head.speed + head.accel;
    ++l.age;
    if (l.age > kWideningLife)
        l.dead = 1;
}

}  // namespace

void Stage16UpdateLaser(Laser& l)
{
    if (l.nodes.empty())
        return;
    if (l.behaviour == "FRICKER")
        RunBlinking(l);
    else if (l.behaviour == "EXTEND")
        RunWidening(l);
}
