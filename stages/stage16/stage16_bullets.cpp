// Stage 16's bullet behaviours: bullets that change speed once or swing
// from side to side, blasts, a falling pull, bullets the wind carries round
// the field, and bullets that grow as they fly. The switching bullets and
// the cannon shot have files of their own.
#include "stages/stage16/stage16.h"

#include "play/boss.h"
#include "stages/common/stage_bullet_steps.h"
#include "stages/common/stage_kinds.h"

#include <cmath>
#include <iterator>

namespace {

constexpr double kBlastStep = 0.09;
constexpr double kSmallBlastStep = 0.0675;
constexpr double kFallingPull = 0.075;

// Its first speed for param + 1 frames, then at once its second.
void MoveChangingSpeed(Bullet& b)
{
    b.Advance();
    if (b.age > b.param)
        b.speed = b.speedLimit;
    ++b.age;
}

// Turns without a limit, reversing the turn every param + 1 frames (the
// first swing lasts param).
void MoveSwinging(Bullet& b)
{
    b.angle = b.angle + b.turnRate;
    b.Advance();
    ++b.age;
    if (b.age > b.param) {
        b.age = 0;
        b.turnRate = -b.turnRate;
    }
}

void RunBlast(Bullet& b)
{
    RunGrowingBlast(b, kBlastStep);
}

void RunSmallBlast(Bullet& b)
{
    RunGrowingBlast(b, kSmallBlastStep);
}

// Speeds up while under its limit and is pulled down ever harder.
void MoveFalling(Bullet& b)
{
    if (b.speedLimit >= b.speed)
        b.speed = b.speed + b.accel;
    double& pull = b.work[0];
    b.x = b.x + std::cos(b.angle) * b.speed;
    b.y = b.y + (std::sin(b.angle) * b.speed + pull);
    pull = pull + kFallingPull;
    if (b.y > 496.0)
        b.dead = 1;
}

// Where the wind carries a bullet off one side it comes back on the other.
struct WrapBox {
    double left, right, top, bottom;
};
constexpr WrapBox kLapOneWrap = {0.0, 448.0, -16.0, 496.0};
constexpr WrapBox kLapTwoWrap = {8.0, 440.0, -12.0, 492.0};

// No motion of its own: the boss's wind (vars[0] its heading in radians,
// vars[1] its speed) carries it.
void MoveInWind(Bullet& b)
{
    b.x = b.x + std::cos(gBoss.vars[0]) * gBoss.vars[1];
    b.y = b.y + std::sin(gBoss.vars[0]) * gBoss.vars[1];
    const WrapBox& w = LapTwo() ? kLapTwoWrap : kLapOneWrap;
    if (b.x > w.right)
        b.x = w.left;
    else if (b.x < w.left)
        b.x = w.right;
    if (b.y > w.bottom)
        b.y = w.top;
    else if (b.y < w.top)
        b.y = w.bottom;
}

// Grows by param hundredths a frame as it flies.
void MoveGrowing(Bullet& b)
{
    b.Turn();
    b.Accelerate();
    b.scale = b.scale + b.param / 100.0;
    b.Advance();
    ++b.age;
    if (b.x > 544.0 || b.x < -96.0 || b.y > 592.0 || b.y < -112.0)
        b.dead = 1;
}

constexpr BulletKind kKinds[] = {
    {"NOOUT", MoveForParamFrames},
    {"CHANGE", MoveChangingSpeed},
    {"WAVE", MoveSwinging},
    {"BOMB", RunBlast},
    {"HANTEN1", Stage16::MoveStopAndGo},
    {"MINIBOMB", RunSmallBlast},
    {"HANTEN2", Stage16::MoveZigzag},
    {"HANTEN3", Stage16::MoveOrbitingBoss},
    {"WATERFALL", MoveFalling},
    {"WIND", MoveInWind},
    {"CANON", Stage16::RunCannonShot},
    {"EXTEND", MoveGrowing},
};
const BulletKindTable kKindTable(kKinds);

}  // namespace

void Stage16UpdateBullet(Bullet& b)
{
    if (MoveNormalBullet(b))
        return;
    kKindTable.Run(b);
}
