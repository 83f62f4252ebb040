// Stage 10's bullets: spirals turning a degree a frame about the field's
// centre while their radius grows, and orbs pulsing in and out on a circle
// whose size the boss sets.
#include "stages/stage10/stage10.h"
#include "stages/common/stage_behaviours.h"

#include "play/boss.h"
#include "services/numeric.h"

#include <cmath>
#include <string_view>

namespace {

constexpr double kCentreX = 224.0;
constexpr double kCentreY = 240.0;

double& Radius(Bullet& b)
{
    return b.work[0];
}

// The radius grows by the speed, which never falls below 0; param 0 turns
// clockwise on screen, any other anticlockwise.
void MoveSpiral(Bullet& b)
{
    b.Accelerate();
    if (b.speed < 0.0)
        b.speed = 0.0;
    const double turn = b.age * kDegToRad;
    const double a = b.param == 0 ? b.angle + turn : b.angle - turn;
    b.x = kCentreX + std::cos(a) * Radius(b);
    b.y = kCentreY + std::sin(a) * Radius(b);
    ++b.age;
    Radius(b) = Radius(b) + b.speed;
}

// The orbit's size is the boss's variable 0 read every frame.
void MovePulsingOrb(Bullet& b)
{
    const double e = std::sin(b.age * 0.25 * kDegToRad);
    const double r = gBoss.vars[0];
    b.x = kCentreX + std::cos(b.angle) * e * r;
    b.y = kCentreY + std::sin(b.angle) * e * r;
    ++b.age;
    b.angle = b.angle + b.turnRate;
}

}  // namespace

namespace Stage10 {

BulletSpawn Shot(const char* imageKey, int32_t colour, double hitRadius, double grazeRadius, double appearFrames)
{
    return PlainShot(imageKey, colour, hitRadius, grazeRadius, appearFrames);
}

}  // namespace Stage10

void Stage10UpdateBullet(Bullet& b)
{
    if (MoveNormalBullet(b))
        return;
    if (b.behaviour == std::string_view("KOUTEN"))
        MoveSpiral(b);
    else if (b.behaviour == std::string_view("SPHERE"))
        MovePulsingOrb(b);
}
