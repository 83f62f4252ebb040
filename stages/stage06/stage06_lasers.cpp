// Stage 6's lasers: thin lines that widen and arm themselves, swell into
// beads, and then sway back and forth along their heading ("DLASERY" also
// from side to side) until the fight clears them.
#include "stages/stage06/stage06.h"

#include "services/numeric.h"
#include "services/sound_manager.h"
#include "stages/common/stage_laser_width.h"

#include <cmath>

namespace {

constexpr int32_t kArmAge = 140;
constexpr int32_t kSwayFrom = 330;
constexpr int32_t kBeadPeriod = 32;

// The laser's scratch: the speed along the heading, the two ramp counters
// of the beads, the sideways speed and the phase.
double& AlongSpeed(Laser& l)
{
    return l.work[5];
}
double& RampUp(Laser& l)
{
    return l.work[6];
}
double& RampDown(Laser& l)
{
    return l.work[7];
}
double& SideSpeed(Laser& l)
{
    return l.work[8];
}
double& Phase(Laser& l)
{
    return l.work[9];
}

void Grow(LaserNode& n, double width, double hit, double graze)
{
    n.halfWidth = n.halfWidth + width;
    n.hitRadius = n.hitRadius + hit;
    n.grazeRadius = n.grazeRadius + graze;
}

void Widen(Laser& l)
{
    WidenLaser(l, 0.8, 0.4, 1.5);
    if (l.age == kArmAge)
        l.collidable = 1;
    l.UpdateQuads();
}

// In every 32 nodes from the head: nine left alone, eight ramping up, eight
// flat, seven ramping down.
void SwellBeads(Laser& l)
{
    for (LaserNode& n : l.nodes) {
        const int32_t i = n.index % kBeadPeriod;
        if (i >= 9 && i <= 16) {
            RampDown(l) = 0.0;
            RampUp(l) = RampUp(l) + 1.0;
            const double c6 = RampUp(l);
            Grow(n, 0.125 * c6, 0.0625 * c6, 0.25 * c6);
        } else if (i >= 17 && i <= 24) {
            RampUp(l) = 0.0;
            Grow(n, 1.0, 0.5, 2.0);
        } else if (i >= 25) {
            RampDown(l) = RampDown(l) + 1.0;
            const double c7 = RampDown(l);
            Grow(n, 1.0 - 0.125 * c7, 0.5 - 0.0625 * c7, 2.0 - 0.25 * c7);
        }
    }
    l.UpdateQuads();
}

// Each frame moves by the speeds the frame before computed.
void Sway(Laser& l, bool sideways)
{
    const double v = AlongSpeed(l);
    const double sign = l.param != 0 ? -1.0 : 1.0;
    const double dx = std::cos(l.angle) * v;
    const double dy = std::sin(l.angle) * v;
    for (LaserNode& n : l.nodes) {
        n.x = n.x + sign * dx;
        n.y = n.y + sign * dy;
    }
    const double p = Phase(l);
    AlongSpeed(l) = (sideways ? 1.25 : 2.0) * std::sin(0.5 * p * kDegToRad);
    if (sideways) {
        const double h = SideSpeed(l);
        for (LaserNode& n : l.nodes)
            n.x = n.x + h;
        SideSpeed(l) = 0.75 * std::sin(-0.5 * p * kDegToRad);
    }
    l.UpdateQuads();
    Phase(l) = p + 1.0;
}

void RunSwayingLaser(Laser& l, bool sideways)
{
    const int32_t age = l.age;
    if (age == 1)
        l.UpdateQuads();
    if (age == 120)
        gSoundManager.PlayEffect("SLASER", 1.0);
    if (age >= 121 && age <= 149)
        Widen(l);
    if (age == 210)
        gSoundManager.PlayEffect("LVUN", 1.0);
    if (age >= 211 && age <= 269)
        SwellBeads(l);
    if (age >= kSwayFrom)
        Sway(l, sideways);
    ++l.age;
}

}  // namespace

void Stage06UpdateLaser(Laser& l)
{
    if (l.behaviour == "DLASER")
        RunSwayingLaser(l, false);
    else if (l.behaviour == "DLASERY")
        RunSwayingLaser(l, true);
}
