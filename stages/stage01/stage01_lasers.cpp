// Stage 1's laser behaviours: the boss's trip wires and homing lasers.
#include "stages/stage01/stage01.h"

#include "services/sound_manager.h"
#include "stages/common/stage_laser_width.h"

#include <cmath>

namespace {

constexpr double kFieldBottom = 464.0;
constexpr double kTripReach = 5.0;
constexpr double kSwellWidth = 0.94;
constexpr double kSwellHit = 0.47;
constexpr double kSwellGraze = 2.15;
constexpr double kWireWidth = 2.0;
constexpr double kSteerFast = 0.0872664600610733;  // 5 degrees
constexpr double kSteerSlow = 0.01745329238474369;  // 1 degree

// Every node's size changes by the same steps.
void Swell(Laser& l, double sign)
{
    WidenLaser(l, sign * kSwellWidth, sign * kSwellHit, sign * kSwellGraze);
    l.UpdateQuads();
}

// The wire is thin and harmless again.
void Rearm(Laser& l)
{
    ThinLaser(l, kWireWidth);
    l.UpdateQuads();
    l.work[6] = 0.0;
    l.work[7] = 0.0;
}

// Once laid, the wire trips when the player passes within 5 pixels of its x:
// work[7] counts the beam's frames (sound on 1, swelling 3..15, dangerous
// 11..85, shrinking 77..90, armed again at 91).
void RunTrippedWire(Laser& l, const LaserNode& head)
{
    if (l.work[6] == 0.0 && head.x - kTripReach < gPlayer.x && gPlayer.x < head.x + kTripReach)
        l.work[6] = 1.0;
    const double t = l.work[7];
    if (t == 1.0)
        gSoundManager.PlayEffect("LVUN", 1.0);
    if (2.0 < t && t < 16.0) {
        if (t == 11.0)
            l.collidable = 1;
        Swell(l, 1.0);
    }
    if (76.0 < t && t < 91.0) {
        if (t == 86.0)
            l.collidable = 0;
        Swell(l, -1.0);
    }
    if (l.work[6] != 0.0)
        l.work[7] = l.work[7] + 1.0;
    if (l.work[7] == 91.0)
        Rearm(l);
}

// work[5]: frames the wire has lain at the bottom of the field.
void RunSensor(Laser& l, LaserNode& head)
{
    if (l.age == 1) {
        l.work[5] = l.work[6] = l.work[7] = 0.0;
        l.trimEnds = 0;
    }
    if (head.y <= kFieldBottom) {
        l.UpdateQuads();
        l.ShiftNodes();
        MoveLaserHead(head);
    } else {
        l.work[5] = l.work[5] + 1.0;
    }
    if (l.work[5] != 0.0)
        RunTrippedWire(l, head);
    ++l.age;
}

// The heading is compared with the aim without wrapping, so across the
// -pi/pi seam the laser turns the long way round.
void RunHoming(Laser& l, LaserNode& head)
{
    l.UpdateQuads();
    l.ShiftNodes();
    MoveLaserHead(head);
    const double aim = std::atan2(gPlayer.y - head.y, gPlayer.x - head.x);
    const double step = l.age < 75 ? kSteerFast : kSteerSlow;
    if (aim < head.angle)
        head.angle = head.angle - step;
    else
        head.angle = head.angle + step;
    if (l.age < 45)
        head.speed = head.speed - 0.1;
    else
        head.speed = head.speed + 0.075;
    ++l.age;
    if (LaserHeadOutside(head))
        l.dead = 1;
}

}  // namespace

void Stage01UpdateLaser(Laser& l)
{
    LaserNode* head = l.Head();
    if (!head)
        return;
    if (l.behaviour == "SENSOR")
        RunSensor(l, *head);
    else if (l.behaviour == "HOMING")
        RunHoming(l, *head);
}
