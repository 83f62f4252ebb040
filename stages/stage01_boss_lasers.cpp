// The laser kinds of stage 1's fights: the midboss's trip wires, which fall
// as thin harmless lines and swell into beams when the player crosses
// them, and its homing lasers.
#include "stages/stage01_boss.h"

#include "shell/sound_manager.h"

#include <cmath>
#include <string_view>

namespace {

constexpr double kFieldBottom = 464.0;
constexpr double kTripReach = 5.0;
constexpr double kSwellWidth = 0.94;
constexpr double kSwellHit = 0.47;
constexpr double kSwellGraze = 2.15;
constexpr int32_t kHarmfulFrom = 11;
constexpr int32_t kHarmlessFrom = 86;
constexpr int32_t kRearmFrame = 91;

constexpr double kSharpTurn = 0.0872664600610733;  // 5 degrees
constexpr double kGentleTurn = 0.01745329238474369;  // 1 degree

void MoveHead(LaserNode& head)
{
    head.x = head.x + std::cos(head.angle) * head.speed;
    head.y = head.y + std::sin(head.angle) * head.speed;
}

// Every node's width and radii grow by `sign` steps.
void Swell(Laser& laser, double sign)
{
    for (LaserNode& node : laser.nodes) {
        node.halfWidth = node.halfWidth + sign * kSwellWidth;
        node.hitRadius = node.hitRadius + sign * kSwellHit;
        node.grazeRadius = node.grazeRadius + sign * kSwellGraze;
    }
    laser.UpdateQuads();
}

// work[5]: frames since the line was laid; work[6]: tripped; work[7]:
// frames since the trip. A tripped wire sounds, swells into a beam that
// hurts from its 11th frame to its 86th, shrinks, and is armed again at
// its 91st.
void TripWire(Laser& laser, const LaserNode& head)
{
    double& tripped = laser.work[6];
    double& sinceTrip = laser.work[7];
    if (tripped == 0.0 && head.x - kTripReach < gPlayer.x && gPlayer.x < head.x + kTripReach)
        tripped = 1.0;
    if (sinceTrip == 1.0)
        gSoundManager.PlayEffect("LVUN", 1.0);
    if (sinceTrip > 2.0 && sinceTrip < 16.0) {
        if (sinceTrip == kHarmfulFrom)
            laser.collidable = 1;
        Swell(laser, 1.0);
    }
    if (sinceTrip > 76.0 && sinceTrip < 91.0) {
        if (sinceTrip == kHarmlessFrom)
            laser.collidable = 0;
        Swell(laser, -1.0);
    }
    if (tripped != 0.0)
        sinceTrip += 1.0;
    if (sinceTrip == kRearmFrame) {
        for (LaserNode& node : laser.nodes) {
            node.halfWidth = 2.0;
            node.hitRadius = 0.0;
            node.grazeRadius = 0.0;
        }
        laser.UpdateQuads();
        tripped = 0.0;
        sinceTrip = 0.0;
    }
}

void UpdateSensor(Laser& laser)
{
    if (laser.age == 1) {
        laser.work[5] = laser.work[6] = laser.work[7] = 0.0;
        laser.trimEnds = 0;
    }
    if (LaserNode* head = laser.Head()) {
        if (head->y <= kFieldBottom) {
            laser.UpdateQuads();
            laser.ShiftNodes();
            MoveHead(*head);
        } else {
            laser.work[5] += 1.0;
        }
        if (laser.work[5] != 0.0)
            TripWire(laser, *head);
    }
    ++laser.age;
}

// The head turns toward the player without wrapping the angles, so across
// +-pi it turns the long way. It slows for 45 frames, then speeds up
// without limit, and the laser dies once the head is well off the field.
void UpdateHoming(Laser& laser)
{
    LaserNode* head = laser.Head();
    if (!head) {
        ++laser.age;
        return;
    }
    laser.UpdateQuads();
    laser.ShiftNodes();
    MoveHead(*head);
    const double aim = std::atan2(gPlayer.y - head->y, gPlayer.x - head->x);
    const double turn = laser.age < 75 ? kSharpTurn : kGentleTurn;
    head->angle = aim < head->angle ? head->angle - turn : head->angle + turn;
    head->speed = laser.age < 45 ? head->speed - 0.1 : head->speed + 0.075;
    ++laser.age;
    if (head->x < -128.0 || head->x > 576.0 || head->y < -144.0 || head->y > 624.0)
        laser.dead = 1;
}

}  // namespace

bool Stage01UpdateFightLaser(Laser& laser)
{
    const std::string_view kind = laser.behaviour;
    if (kind == "SENSOR")
        UpdateSensor(laser);
    else if (kind == "HOMING")
        UpdateHoming(laser);
    else
        return false;
    return true;
}
