// Stage 7's bullet behaviours: area 4's flowers, halting rings and ice
// shots, the midboss's music notes bouncing between lines or round a box,
// auras that stop and chase the player, walls that fade near the boss and
// echoes that bounce far outside the field.
#include "stages/stage07/stage07.h"
#include "stages/area4/stage_area4.h"
#include "stages/common/stage_behaviours.h"
#include "stages/common/stage_auras.h"
#include "stages/common/stage_kinds.h"

#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>
#include <iterator>

namespace {

constexpr double kPi = 3.1415927410125732;
constexpr double kTwoPi = 6.2831854820251465;

void Bell()
{
    gSoundManager.PlayEffect("BELL", 1.0);
}

void Age(Bullet& b)
{
    ++b.age;
}

// ---- Zombies -----------------------------------------------------------

// After 180 frames it starts turning and changing speed.
void MoveZombie(Bullet& b)
{
    if (b.age == 180 && b.param == 1)
        Bell();
    if (b.age > 180) {
        b.Turn();
        b.Accelerate();
    }
    b.Advance();
    Age(b);
}

// ---- Music notes ---------------------------------------------------------

// A bounce off the horizontal line at `line`.
void ReflectY(Bullet& b, double line)
{
    b.y = 2 * line - b.y;
    b.angle = kTwoPi - b.angle;
    Bell();
}

// Between two lines (Boss vars 0 and 1): the zone taken once (again when
// the boss sets var 5 to 1) is kept, in work[0]; work[1] counts takes.
void MoveBetweenLines(Bullet& b)
{
    const int32_t a = ToInt32(gBoss.vars[0]);
    const int32_t bottom = ToInt32(gBoss.vars[1]);
    if (gBoss.vars[5] == 1.0)
        b.work[1] = 0.0;
    if (b.work[1] == 0.0) {
        b.work[0] = b.y < a ? 0.0 : b.y < bottom ? 1.0 : 2.0;
        b.work[1] += 1.0;
    }
    const int32_t zone = ToInt32(b.work[0]);
    if (zone == 0) {
        if (b.y > a)
            ReflectY(b, a);
    } else if (zone == 1) {
        if (b.y < a)
            ReflectY(b, a);
        else if (b.y > bottom)
            ReflectY(b, bottom);
    } else if (zone == 2) {
        if (b.y < bottom)
            ReflectY(b, bottom);
    }
    b.Accelerate();
    b.Advance();
    Age(b);
}

// The box round the field's centre from Boss vars 0 (half height) and 1
// (half width).
struct Box {
    int32_t left, right, top, bottom;
};

Box MusicBox()
{
    const double h = gBoss.vars[0];
    const double w = gBoss.vars[1];
    return {ToInt32(224 - w - 10), ToInt32(224 + w + 10), ToInt32(240 - h + 20), ToInt32(240 + h - 30)};
}

enum MusicClass { Inside = 1, LeftOf = 2, RightOf = 3, Above = 4, Below = 5 };

int32_t Classify(const Bullet& b, const Box& box)
{
    if (box.left < b.x && b.x < box.right && box.top < b.y && b.y < box.bottom)
        return Inside;
    if (b.x <= box.left)
        return LeftOf;
    if (b.x >= box.right)
        return RightOf;
    if (b.y <= box.top)
        return Above;
    return Below;
}

// work[0] counts the box's bounces.
void BoxBounce(Bullet& b)
{
    b.work[0] += 1.0;
    Bell();
}

// A bounce inside the walls lo and hi on one axis: the coordinate mirrored
// at the wall it reached, the heading turned to `turn` - heading.
void KeepBetween(Bullet& b, double& v, int32_t lo, int32_t hi, double turn)
{
    if (v > lo && v < hi)
        return;
    const int32_t wall = v <= lo ? lo : hi;
    v = 2 * wall - v;
    b.angle = turn - b.angle;
    BoxBounce(b);
}

void KeepInside(Bullet& b, const Box& box)
{
    KeepBetween(b, b.x, box.left, box.right, kPi);
    KeepBetween(b, b.y, box.top, box.bottom, kTwoPi);
}

// Sent back off a wall at 2.5 pixels a frame along `heading`.
void Repel(Bullet& b, double& coordinate, int32_t wall, double heading)
{
    coordinate = 2 * wall - coordinate;
    b.angle = heading;
    b.speed = 2.5;
    BoxBounce(b);
}

// work[2] the class; a bullet that reaches the box beside the wall it
// watches takes the class of the side it is on instead.
void KeepOutside(Bullet& b, const Box& box)
{
    double& c = b.work[2];
    const int32_t cls = ToInt32(c);
    if (cls == LeftOf || cls == RightOf) {
        const bool left = cls == LeftOf;
        if (left ? b.x >= box.left : b.x <= box.right) {
            if (box.top <= b.y && b.y <= box.bottom)
                Repel(b, b.x, left ? box.left : box.right, left ? kPi : 0.0);
            else
                c = box.top > b.y ? Above : Below;
        }
    } else if (cls == Above || cls == Below) {
        const bool above = cls == Above;
        const int32_t wall = above ? box.top : box.bottom + 10;
        if (above ? b.y >= wall : b.y <= wall) {
            if (box.left <= b.x && b.x <= box.right)
                Repel(b, b.y, wall, above ? kThreeQuarterTurn : kQuarterTurn);
            else
                c = b.x < box.left ? LeftOf : RightOf;
        }
    }
}

// The one bounce off the field's edge, work[4] counting it.
void BounceOffEdgeOnce(Bullet& b)
{
    if (b.work[4] != 0.0)
        return;
    if (b.x < 32 || b.x > 416) {
        b.x = b.x < 32 ? 64 - b.x : 832 - b.x;
        b.angle = kPi - b.angle;
        b.work[4] += 1.0;
        Bell();
    }
    if (b.y < 16 || b.y > 464) {
        b.y = b.y < 16 ? 32 - b.y : 928 - b.y;
        b.angle = kTwoPi - b.angle;
        b.work[4] += 1.0;
        Bell();
    }
}

// Kept inside the box or outside it by the class taken once (again when
// the boss sets var 4 to 1); work[3] counts takes.
void MoveRoundBox(Bullet& b)
{
    const Box box = MusicBox();
    if (gBoss.vars[4] == 1.0)
        b.work[3] = 0.0;
    if (b.work[3] == 0.0) {
        b.work[2] = Classify(b, box);
        b.work[3] += 1.0;
    }
    if (ToInt32(b.work[2]) == Inside)
        KeepInside(b, box);
    else
        KeepOutside(b, box);
    BounceOffEdgeOnce(b);
    b.Advance();
    Age(b);
}

// ---- Auras -----------------------------------------------------------------

// work[0] set once at rest, work[1] frames at rest, work[2] the aim and
// work[3] the ring's mark, then the aim's spread.
void MoveAura(Bullet& b)
{
    PutOnAuraRing(b);
    if (b.work[0] == 0.0) {
        if (b.speed > 0)
            b.speed = b.speed + b.accel;
        if (b.speed <= 0) {
            b.work[0] = 1.0;
            b.speed = 0.0;
        }
    }
    if (b.work[0] == 1.0)
        b.work[1] += 1.0;
    if (b.work[1] > 15) {
        if (b.work[1] == 16) {
            b.work[2] = AimAtPlayer(b.x, b.y);
            b.work[3] = RngNextInt(30);
        }
        if (b.param == 0)
            b.angle = (b.work[2] - 15 + b.work[3]) * kDegToRad;
        if (b.speed <= 3.5)
            b.speed = b.speed + 0.025;
    }
    b.Advance();
    PulseAuraScale(b);
    Age(b);
    if (b.age % 6 == 0)
        SpawnBulletAura(b, "AURASPARK", 2);
}

// ---- Walls and echoes ----------------------------------------------------

constexpr double kWallFadeDistanceSq = 12544.0;

// Fades out and stops hitting within 112 pixels of the boss.
void MoveWall(Bullet& b)
{
    const double dx = b.x - gBoss.x;
    const double dy = b.y - gBoss.y;
    if (dx * dx + dy * dy < kWallFadeDistanceSq) {
        if (b.alpha < 192)
            b.collidable = 0;
        if (b.alpha > 0)
            b.alpha = ToInt32(b.alpha - 8.5);
    } else {
        if (b.alpha > 192)
            b.collidable = 1;
        if (b.alpha < 255)
            b.alpha = ToInt32(b.alpha + 8.5);
    }
    b.Accelerate();
    b.Advance();
}

// work[0] counts the bounces, work[1] the frames since the last.
void EchoBounced(Bullet& b)
{
    Bell();
    b.work[0] += 1.0;
    if (b.work[0] == 1.0) {
        b.image = gImageRegistry.Get("OODAMAG");
        b.hitRadius = 11.25;
        b.grazeRadius = 22.5;
        b.additive = 1;
        b.colour = 3;
    }
    b.work[1] = 0.0;
}

// Bounces at a rectangle far round the field, growing on the first bounce;
// dies on the bounce after its param-th.
void MoveEcho(Bullet& b)
{
    if (b.work[1] > 60) {
        if (b.x < -368 || b.x > 816) {
            b.x = b.x < -368 ? -736 - b.x : 1632 - b.x;
            b.angle = kPi - b.angle;
            EchoBounced(b);
        }
        if (b.y < -384 || b.y > 864) {
            b.y = b.y < -384 ? -768 - b.y : 1728 - b.y;
            b.angle = kTwoPi - b.angle;
            EchoBounced(b);
        }
    }
    b.Advance();
    Age(b);
    b.work[1] += 1.0;
    if (b.param < b.work[0])
        b.dead = 1;
}

constexpr BulletKind kKinds[] = {
    {"FLOWERP", Area4::MoveFlowerParent}, {"FLOWERC", Area4::MoveFlowerChild},
    {"HOKANL", Area4::MoveHaltingShot},   {"WIDE", Area4::MoveWideShot},
    {"MUSICM", MoveBetweenLines}, {"MUSIC", MoveRoundBox}, {"ZOMBIE", MoveZombie}, {"AULA", MoveAura},
    {"WALL", MoveWall},       {"ECHO", MoveEcho},
};
const BulletKindTable kKindTable(kKinds);

}  // namespace

BulletSpawn Stage07Shot(const char* imageKey, int32_t colour, double appearFrames, double hitRadius,
                        double grazeRadius)
{
    return PlainShot(imageKey, colour, hitRadius, grazeRadius, appearFrames);
}

void Stage07UpdateBullet(Bullet& b)
{
    if (!MoveNormalBullet(b))
        kKindTable.Run(b);
}
