// Stage 12's bullets: the boss's beat shots under her speed cap, balls that
// bounce round the box on a 96-frame beat and shower the wall they hit,
// drums that circle the field while she beats, fading children, and the
// medium robots' aura shots.
#include "stages/stage12/stage12.h"

#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"
#include "stages/common/stage_auras.h"
#include "stages/common/stage_kinds.h"

#include <cmath>
#include <iterator>

namespace {

using Stage12::kBeatVar;

constexpr double kPi = 3.1415927410125732;
constexpr double kTwoPi = 6.2831854820251465;

// ---- BEAT ------------------------------------------------------------------

void MoveBeat(Bullet& b)
{
    b.speedLimit = gBoss.vars[kBeatVar];
    if (b.speedLimit >= b.speed)
        b.speed = b.speed + b.accel;
    b.Advance();
}

// ---- BALL, BALLO -----------------------------------------------------------
// work[0] the wall of this frame's bounce (0 none, 1 left, 2 right, 3 top,
// 4 bottom), work[1] set once the first frame is done.

constexpr double kBoxLeft = 64.0;
constexpr double kBoxRight = 384.0;
constexpr double kBoxTop = 48.0;
constexpr double kBoxBottom = 432.0;
constexpr int32_t kBeat = 96;
constexpr double kProbeStep = 0.01;

enum Wall : int32_t { NoWall = 0, LeftWall = 1, RightWall = 2, TopWall = 3, BottomWall = 4 };

// Inside the box or on its edge; NaN is outside.
bool InBox(double x, double y)
{
    return kBoxLeft <= x && x <= kBoxRight && kBoxTop <= y && y <= kBoxBottom;
}

void Reflect(Bullet& b)
{
    if (b.x < kBoxLeft) {
        b.x = 128 - b.x;
        b.angle = kPi - b.angle;
        b.work[0] = LeftWall;
    } else if (b.x > kBoxRight) {
        b.x = 768 - b.x;
        b.angle = kPi - b.angle;
        b.work[0] = RightWall;
    }
    if (b.y < kBoxTop) {
        b.y = 96 - b.y;
        b.angle = kTwoPi - b.angle;
        b.work[0] = TopWall;
    } else if (b.y > kBoxBottom) {
        b.y = 864 - b.y;
        b.angle = kTwoPi - b.angle;
        b.work[0] = BottomWall;
    }
}

// Where a shower from the wall of the bounce starts, and its heading.
struct WallPoint {
    double x, y, angle;
};
WallPoint FromWall(const Bullet& b, int32_t wall)
{
    switch (wall) {
    case LeftWall: return {32.0, b.y, 270.0};
    case RightWall: return {416.0, b.y, 90.0};
    case TopWall: return {b.x, 16.0, 0.0};
    default: return {b.x, 464.0, 180.0};
    }
}

void Shower(const WallPoint& p, const char* image, int32_t colour, double speed, int32_t count, int32_t step)
{
    BulletSpawn s;
    s.speed = speed;
    s.angle = p.angle;
    s.appearFrames = 5.0;
    s.image = gImageRegistry.Get(image);
    s.colour = colour;
    s.hitRadius = 3.0;
    s.grazeRadius = 4.5;
    SpawnShotFan(p.x, p.y, s, count, step);
}

// A warning line across the whole field through the bounce point.
void WarningLine(const WallPoint& p, int32_t wall)
{
    const bool side = wall == LeftWall || wall == RightWall;
    LaserSpawn l;
    l.x = side ? 32.0 : p.x;
    l.y = side ? p.y : 16.0;
    l.angle = side ? 0.0 : 90.0;
    l.nodeCount = side ? 60 : 70;
    l.image = gImageRegistry.Get("SLASERLB");
    l.colour = 4;
    l.additive = 1;
    l.halfWidth = 2.0;
    l.behaviour = "SETBALL";
    l.imageWidth = 26;
    l.imageHeight = 256;
    gBulletManager.SpawnLaser(l);
}

// The distance along the heading to the first point 0.01-pixel steps find
// outside the box, spread over one beat (at least 1 pixel a frame).
double SpeedToNextWall(const Bullet& b)
{
    double px = b.x;
    double py = b.y;
    do {
        px = px + std::cos(b.angle) * kProbeStep;
        py = py + std::sin(b.angle) * kProbeStep;
    } while (InBox(px, py));
    const double speed = Distance(b.x - px, b.y - py) / kBeat;
    return speed < 1.0 ? 1.0 : speed;
}

void MoveBall(Bullet& b, bool warns)
{
    if (b.age < kBeat && !InBox(b.x, b.y))
        b.speed = 0.0;
    if (b.age >= kBeat)
        Reflect(b);
    if (b.work[0] > 0 || b.work[1] == 0) {
        gSoundManager.PlayEffect("DON", 1.0);
        const int32_t wall = static_cast<int32_t>(b.work[0]);
        if (wall != NoWall) {
            const WallPoint p = FromWall(b, wall);
            if (warns) {
                Shower(p, "KYUPU", 7, 0.75, 10, 18);
                WarningLine(p, wall);
            } else {
                Shower(p, "KYUY", 2, 1.0, 5, 36);
            }
        }
        b.speed = SpeedToNextWall(b);
        b.age = 0;
        b.work[0] = NoWall;
        b.work[1] = 1.0;
    }
    b.Advance();
    ++b.age;
}

void MoveBall(Bullet& b)
{
    MoveBall(b, false);
}

void MoveWarningBall(Bullet& b)
{
    MoveBall(b, true);
}

// ---- DRUM --------------------------------------------------------------------
// work[1] the heading it was spawned with, work[2] how far it has circled.

constexpr double kDrumRadius = 150.0;
constexpr double kDrumStep = 0.25 * kDegToRad;

void MoveDrum(Bullet& b)
{
    if (b.work[0] == 0.0) {
        b.work[1] = b.angle;
        b.work[0] = 1.0;
    }
    b.angle = kThreeQuarterTurn;  // the sprite points up
    if (gBoss.vars[kBeatVar] == 1.0) {
        b.x = 224 + kDrumRadius * std::cos(b.work[1] + b.work[2]);
        b.y = 240 + kDrumRadius * std::sin(b.work[1] + b.work[2]);
        b.work[2] = b.work[2] + kDrumStep;
    }
}

// ---- CHILD, AULA ---------------------------------------------------------------

void MoveChild(Bullet& b)
{
    b.Accelerate();
    b.Advance();
    b.alpha -= 4;
    if (b.alpha <= 64)
        b.collidable = 0;
    if (b.alpha <= 0)
        b.dead = 1;
}

// work[3] set once the ring is on.
void MoveAura(Bullet& b)
{
    PutOnAuraRing(b);
    b.Advance();
    PulseAuraScale(b);
    ++b.age;
    if (b.age % 6 == 0)
        SpawnBulletAura(b, "AURASPARK", 2);
}

constexpr BulletKind kKinds[] = {
    {"BEAT", MoveBeat}, {"BALL", MoveBall},   {"BALLO", MoveWarningBall},
    {"DRUM", MoveDrum}, {"CHILD", MoveChild}, {"AULA", MoveAura},
};
const BulletKindTable kKindTable(kKinds);

}  // namespace

void Stage12UpdateBullet(Bullet& b)
{
    if (MoveNormalBullet(b))
        return;
    kKindTable.Run(b);
}
