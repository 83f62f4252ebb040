// Stage 15's lasers of the boss fight: snakes that loop round the field's
// edges while the boss's switches allow it, the four walls of the box that
// close in and sway, and the closing walls that fire rows of bullets.
#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"
#include "stages/stage15/stage15.h"
#include "stages/common/stage_laser_width.h"

#include <cmath>

namespace {

constexpr int32_t kPointLayer = 7;

// ---- The looping snakes -------------------------------------------------------

constexpr int32_t kLoopLife = 150;
constexpr double kLoopPointFrames = 30.0;

// The head jumped: the life starts again, and a sparkle at each edge crossed.
void MarkJump(Laser& l, double x1, double y1, double x2, double y2)
{
    l.age = 0;
    gSoundManager.PlayEffect("LVUN", 1.0);
    gEffectManager.Spawn(x1, y1, "POINT", 0, kPointLayer, kLoopPointFrames, 0);
    gEffectManager.Spawn(x2, y2, "POINT", 0, kPointLayer, kLoopPointFrames, 0);
}

// The boss's vars 0 lets the head wrap round the sides, vars 1 round the
// top and bottom.
void WrapHead(Laser& l, LaserNode& head)
{
    if (gBoss.vars[0] == 1.0 && 16.0 < head.y && head.y < 464.0) {
        if (head.x > 426.0) {
            head.x = 32.0;
            MarkJump(l, 32.0, head.y, 416.0, head.y);
        } else if (head.x < 22.0) {
            head.x = 416.0;
            MarkJump(l, 32.0, head.y, 416.0, head.y);
        }
    }
    if (gBoss.vars[1] == 1.0 && 32.0 < head.x && head.x < 416.0) {
        if (head.y > 474.0) {
            head.y = 16.0;
            MarkJump(l, head.x, 16.0, head.x, 464.0);
        } else if (head.y < 6.0) {
            head.y = 464.0;
            MarkJump(l, head.x, 16.0, head.x, 464.0);
        }
    }
}

void RunLoopingSnake(Laser& l)
{
    l.UpdateQuads();
    l.ShiftNodes();
    if (LaserNode* head = l.Head()) {
        MoveLaserHead(*head);
        head->angle = head->angle + head->turnRate;
        WrapHead(l, *head);
    }
    ++l.age;
    if (l.age > kLoopLife)
        l.dead = 1;
}

// ---- The walls ------------------------------------------------------------------
// param: 0 the top wall, 1 the bottom, 2 the left, 3 the right.
// vars: 5 the sway's angle in degrees, 9 the wall's resting place.

constexpr int32_t kWallSoundAge = 30;
constexpr int32_t kWallArmedAge = 40;

bool Horizontal(const Laser& l)
{
    return l.param == 0 || l.param == 1;
}

// The wall's place: the y of a horizontal wall, the x of a vertical one.
double WallPlace(const Laser& l)
{
    if (l.nodes.empty())
        return 0.0;
    return Horizontal(l) ? l.nodes.front().y : l.nodes.front().x;
}

void SetWallPlace(Laser& l, double place)
{
    for (LaserNode& n : l.nodes) {
        if (Horizontal(l))
            n.y = place;
        else
            n.x = place;
    }
}

// Every node moves by the step for its wall: 0 down, 1 up, 2 right, 3 left.
void CloseIn(Laser& l, const double (&steps)[4])
{
    if (l.param < 0 || l.param > 3)
        return;
    const double step = steps[l.param];
    for (LaserNode& n : l.nodes) {
        switch (l.param) {
        case 0: n.y = n.y + step; break;
        case 1: n.y = n.y - step; break;
        case 2: n.x = n.x + step; break;
        default: n.x = n.x - step; break;
        }
    }
    l.UpdateQuads();
}

// The warning line: quads at age 1, the sound at 30, widening from 31 to 44
// and able to hit from 40.
void RaiseWall(Laser& l)
{
    const int32_t a = l.age;
    if (a == 1)
        l.UpdateQuads();
    if (a == kWallSoundAge)
        gSoundManager.PlayEffect("SLASER", 1.0);
    if (30 < a && a < 45) {
        WidenLaser(l, 0.6, 0.3, 1.5);
        l.UpdateQuads();
    }
    if (a == kWallArmedAge)
        l.collidable = 1;
}

constexpr double kBoxStep[4] = {0.5, 0.5, 0.5, 0.5};

// The box's walls: raised, closed in by 30 pixels, then swaying 30 pixels
// about their place, each writing its place to the box's slot.
void RunBoxWall(Laser& l)
{
    RaiseWall(l);
    const int32_t a = l.age;
    if (104 < a && a < 165)
        CloseIn(l, kBoxStep);
    if (a == 195)
        l.work[9] = WallPlace(l);
    if (a >= 225 && 0 <= l.param && l.param <= 3) {
        const double sway = 30.0 * std::sin(l.work[5] * kDegToRad);
        const double place = l.param == 0 || l.param == 2 ? l.work[9] + sway : l.work[9] - sway;
        SetWallPlace(l, place);
        gBoss.vars[l.param] = place;
        l.work[5] = l.work[5] - 1.0;
        l.UpdateQuads();
    }
    ++l.age;
}

// A row of bullets fired off the wall every 30 frames, away from it.
void FireWallRow(const Laser& l)
{
    BulletSpawn s{.speed = 4.0, .appearFrames = 0.0, .image = gImageRegistry.Get("SYOUDANW"), .colour = 9,
                  .additive = 1, .hitRadius = 3.5, .grazeRadius = 5.25, .spinSprite = 1, .spinSpeed = 150};
    const double place = WallPlace(l);
    if (Horizontal(l)) {
        s.y = place;
        s.angle = l.param == 0 ? 270.0 : 90.0;
        for (int32_t x = 32; x <= 440; x += 8) {
            s.x = x;
            gBulletManager.Spawn(s);
        }
    } else {
        s.x = place;
        s.angle = l.param == 2 ? 180.0 : 0.0;
        for (int32_t y = 16; y <= 488; y += 8) {
            s.y = y;
            gBulletManager.Spawn(s);
        }
    }
}

// LAP 1: the corridor drifts up 0.09 a frame, the top wall not above 170,
// the others not above 266.
void DriftUp(Laser& l)
{
    const double floor = l.param == 0 ? 170.0 : 266.0;
    for (LaserNode& n : l.nodes) {
        n.y = n.y - 0.09;
        if (n.y < floor)
            n.y = floor;
    }
}

// LAP 2: the pair sways together about its base, writing its place to the
// box's slot 0 (horizontal) or 2 (vertical).
void SwayPair(Laser& l)
{
    if (l.age == 241)
        l.work[9] = WallPlace(l);
    const bool horizontal = Horizontal(l);
    const double angle = (horizontal ? 0.6 : 0.8) * l.work[5] * kDegToRad;
    const double place = l.work[9] + (horizontal ? 60.0 : 100.0) * std::sin(angle);
    SetWallPlace(l, place);
    gBoss.vars[horizontal ? 0 : 2] = place;
    l.work[5] = l.work[5] - 1.0;
}

constexpr double kClosingStep[2][4] = {{4.8, 1.07, 2.4, 2.4}, {4.22, 1.68, 2.4, 2.4}};

void RunClosingWall(Laser& l)
{
    RaiseWall(l);
    const int32_t a = l.age;
    if (104 < a && a < 165)
        CloseIn(l, kClosingStep[LapTwo() ? 1 : 0]);
    if (a >= 241) {
        if (a % 30 == 0)
            FireWallRow(l);
        if (LapTwo())
            SwayPair(l);
        else
            DriftUp(l);
        l.UpdateQuads();
    }
    ++l.age;
}

}  // namespace

namespace Stage15 {

void RunFightLaser(Laser& laser)
{
    if (laser.behaviour == "SLOOP")
        RunLoopingSnake(laser);
    else if (laser.behaviour == "FEEDLASER")
        RunBoxWall(laser);
    else if (laser.behaviour == "ESCLASER")
        RunClosingWall(laser);
}

}  // namespace Stage15
