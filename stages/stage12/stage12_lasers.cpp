// Stage 12's lasers: warning lines that widen into lasers (the balls' lines
// also fade away), snakes that move on the beat and turn by quarter turns
// before they burst, and the medium robots' straight beams.
#include "stages/stage12/stage12.h"

#include "play/effect.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"
#include "stages/common/stage_laser_motion.h"
#include "stages/common/stage_laser_width.h"

namespace {

// ---- SET, SETBALL --------------------------------------------------------------

constexpr int32_t kArmAge = 40;
constexpr int32_t kLineSound = 30;
constexpr int32_t kFadeFrom = 60;
constexpr int32_t kLineEnd = 75;
constexpr int32_t kFadeStep = 17;

void Widen(Laser& l)
{
    if (l.age <= 30 || l.age >= 45)
        return;
    WidenLaser(l, 0.6, 0.3, 1.5);
    if (l.age == kArmAge)
        l.collidable = 1;
    l.UpdateQuads();
}

void RunSet(Laser& l)
{
    if (l.age == 1)
        l.UpdateQuads();
    Widen(l);
    ++l.age;
}

void RunBallLine(Laser& l)
{
    if (l.age == 1)
        l.UpdateQuads();
    if (l.age == kLineSound)
        gSoundManager.PlayEffect("SLASER", 1.0);
    Widen(l);
    if (l.age >= kFadeFrom) {
        l.alpha -= kFadeStep;
        l.collidable = 0;
    }
    if (l.age >= kLineEnd)
        l.dead = 1;
    ++l.age;
}

// ---- RHYTHM --------------------------------------------------------------------
// work[5] the turns made, work[6] the frames lived.

constexpr int32_t kMeasure = 216;
constexpr double kBurstAfter = 216.0;
constexpr double kLastRunSpeed = 10.0;

// The head runs in 0-23, 48-71, 96-119 and 144-215 of each measure.
bool Runs(int32_t age)
{
    return (age >= 0 && age <= 23) || (age >= 48 && age <= 71) || (age >= 96 && age <= 119) ||
           (age >= 144 && age <= 215);
}

bool TurnsAt(int32_t age)
{
    return age == 48 || age == 96 || age == 144 || age == 168 || age == 192;
}

// Right, right, left, left ... by the turns made; param 1 mirrors them.
void TurnOnTheBeat(Laser& l, LaserNode& head)
{
    gSoundManager.PlayEffect("LVUN", 1.0);
    const int32_t k = ToInt32(l.work[5]) % 4;
    const bool right = (k == 0 || k == 3) == (l.param == 0);
    head.angle = right ? head.angle + kQuarterTurn : head.angle - kQuarterTurn;
    l.work[5] = l.work[5] + 1.0;
    if (l.age == 192)
        head.speed = kLastRunSpeed;
}

void Burst(Laser& l)
{
    const int32_t image = gImageRegistry.Get("BULLETEFFECT");
    for (const LaserNode& n : l.nodes)
        if (n.index % 3 == 0)
            gEffectManager.Spawn(ToInt32(n.x), ToInt32(n.y), "BULLETEFFECT", image, 0, n.colour, 0);
    l.dead = 1;
}

void RunRhythm(Laser& l, LaserNode& head)
{
    l.UpdateQuads();
    if (l.age == kMeasure)
        l.age = 0;
    if (Runs(l.age)) {
        l.ShiftNodes();
        MoveLaserHead(head);
    }
    if (TurnsAt(l.age))
        TurnOnTheBeat(l, head);
    l.work[6] = l.work[6] + 1.0;
    ++l.age;
    if (l.work[6] > kBurstAfter)
        Burst(l);
}

// ---- STRAIGHT --------------------------------------------------------------------

void RunStraight(Laser& l, LaserNode& head)
{
    MoveStraightLaser(l);
    if (LaserHeadOutside(head, {-88.0, 536.0, -104.0, 584.0}))
        l.dead = 1;
}

}  // namespace

void Stage12UpdateLaser(Laser& l)
{
    LaserNode* head = l.Head();
    if (l.behaviour == "SET")
        RunSet(l);
    else if (head && l.behaviour == "RHYTHM")
        RunRhythm(l, *head);
    else if (head && l.behaviour == "STRAIGHT")
        RunStraight(l, *head);
    else if (l.behaviour == "SETBALL")
        RunBallLine(l);
}
