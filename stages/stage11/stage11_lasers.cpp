// Stage 11's laser behaviour: the snake lasers of the LASER fairies, which
// run for a second and then break up into shots along their length.
#include "stages/stage11/stage11.h"

#include "services/numeric.h"
#include "services/sound_manager.h"

#include <cmath>

namespace {

constexpr int32_t kBreakAge = 61;
constexpr int32_t kNodeStride = 5;
constexpr double kTurnAfterShot = 90.0;

// The head moves before it turns, and speeds up only while its speed has
// reached its limit, whatever the sign of the acceleration.
void MoveHead(LaserNode& head)
{
    head.x += std::cos(head.angle) * head.speed;
    head.y += std::sin(head.angle) * head.speed;
    if (head.turnRate >= 0 ? head.maxTurn >= head.turned : head.maxTurn <= head.turned) {
        head.angle += head.turnRate;
        head.turned += head.turnRate;
    }
    if (head.speedLimit <= head.speed)
        head.speed += head.accel;
}

// Every fifth node leaves a shot, each a quarter turn further round.
void BreakUp(Laser& l)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    BulletSpawn shot = Stage11::Shot("KOUDANB", 5, 5.0, 3.5, 5.25);
    shot.speedLimit = 1.5;
    shot.accel = 0.0125;
    shot.additive = 1;
    shot.animated = 1;
    for (const LaserNode& node : l.nodes) {
        if (node.index % kNodeStride != 0)
            continue;
        shot.angle = l.angle * kRadToDeg + l.work[5];
        SpawnShot(node.x, node.y, shot);
        l.work[5] += kTurnAfterShot;
    }
    l.dead = 1;
}

void RunSnake(Laser& l, LaserNode& head)
{
    l.UpdateQuads();
    l.ShiftNodes();
    MoveHead(head);
    ++l.age;
    if (l.age >= kBreakAge)
        BreakUp(l);
}

}  // namespace

void Stage11UpdateLaser(Laser& l)
{
    LaserNode* head = l.Head();
    if (head && l.behaviour == "CHANGE")
        RunSnake(l, *head);
}
