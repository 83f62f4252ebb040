// Stage 3's laser behaviours: curtains that fall or rise, straight beams,
// and the warning lines that flare into beams, fixed or turning about the
// boss.
#include "stages/stage03/stage03.h"

#include "services/numeric.h"
#include "services/sound_manager.h"
#include "stages/common/stage_laser_width.h"

#include <cmath>

namespace {

constexpr int32_t kSlideLife = 360;
constexpr int32_t kStraightLife = 180;
constexpr int32_t kFlareStart = 120;
constexpr int32_t kFlareEnd = 150;
constexpr int32_t kArmedAt = 140;
constexpr int32_t kFadeStart = 210;
constexpr int32_t kFadeEnd = 240;
constexpr int32_t kDisarmedAt = 220;
constexpr double kNodeSpacing = 7.0;
constexpr double kPivotAbove = 80.0;
constexpr double kTurnDegrees = 0.1875;

// The whole curtain moves down (or up) by its nodes' speeds; `whileBelow`
// speeds a node up while its speed has not passed the limit from below.
void Slide(Laser& l, bool whileBelow)
{
    l.UpdateQuads();
    for (LaserNode& n : l.nodes) {
        n.y = n.y + n.speed;
        if (whileBelow ? n.speed <= n.speedLimit : n.speed >= n.speedLimit)
            n.speed = n.speed + n.accel;
    }
    ++l.age;
    if (l.age > kSlideLife)
        l.dead = 1;
}

void MoveStraight(Laser& l, LaserNode& head)
{
    l.UpdateQuads();
    l.ShiftNodes();
    head.x = head.x + std::cos(head.angle) * head.speed;
    head.y = head.y + std::sin(head.angle) * head.speed;
    if (head.speed >= head.speedLimit)
        head.speed = head.speed + head.accel;
    ++l.age;
    if (l.age > kStraightLife)
        l.dead = 1;
}

void Resize(Laser& l, double sign)
{
    WidenLaser(l, sign * 0.2, sign * 0.1, sign * 0.5);
}

// The line flares up after its warning, can hit from 140 to 219, narrows
// and is gone after 240. The age is not counted here.
void FlareAndFade(Laser& l)
{
    if (l.age == kFlareStart)
        gSoundManager.PlayEffect("SLASER", 1.0);
    if (kFlareStart < l.age && l.age < kFlareEnd) {
        Resize(l, 1.0);
        if (l.age == kArmedAt)
            l.collidable = 1;
        l.UpdateQuads();
    }
    if (kFadeStart < l.age && l.age < kFadeEnd) {
        Resize(l, -1.0);
        if (l.age == kDisarmedAt)
            l.collidable = 0;
        l.UpdateQuads();
    }
    if (l.age == kFadeEnd)
        l.dead = 1;
}

void RunSet(Laser& l)
{
    if (l.age == 1)
        l.UpdateQuads();
    FlareAndFade(l);
    ++l.age;
}

// The nodes lie on a line from the point above the boss, turning one way
// for param 0 and the other way for any other param.
void RunTurningSet(Laser& l)
{
    l.UpdateQuads();
    FlareAndFade(l);
    const double turned = l.age * kTurnDegrees * kDegToRad;
    const double a = l.param == 0 ? l.angle + turned : l.angle - turned;
    const double cx = gBoss.x;
    const double cy = gBoss.y - kPivotAbove;
    for (LaserNode& n : l.nodes) {
        const double d = kNodeSpacing * n.index;
        n.x = cx + std::cos(a) * d;
        n.y = cy + std::sin(a) * d;
    }
    ++l.age;
}

}  // namespace

void Stage03UpdateLaser(Laser& l)
{
    const std::string& kind = l.behaviour;
    if (kind == "YOKO")
        Slide(l, true);
    else if (kind == "TATE")
        Slide(l, false);
    else if (kind == "SET")
        RunSet(l);
    else if (kind == "SETR")
        RunTurningSet(l);
    else if (kind == "STRAIGHT" && l.Head())
        MoveStraight(l, *l.Head());
}
