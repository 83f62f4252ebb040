// Bullet spawns: one bullet, a fan and a ring.
#include "play/bullet.h"

#include "services/numeric.h"

#include <cmath>

namespace {

// Takes a slot from the list and fills it from the spawn values; returns nullptr when the list
// gives none, and then leaves nextId unchanged. Angles and turn rates arrive in degrees and are
// stored in radians; speed, acceleration and radii are copied as given.
Bullet* AddBullet(BulletManager& m, const BulletSpawn& a)
{
    Bullet* b = m.bullets.Add();
    if (!b)
        return nullptr;
    b->x = a.x;
    b->y = a.y;
    b->image = a.image;
    b->colour = a.colour;
    b->speed = a.speed;
    b->speedLimit = a.speedLimit;
    b->angle = a.angle * kDegToRad;
    // The turn limit is converted too, since Turn compares it with turned, which sums radian
    // steps; a maxTurn of 180 becomes about 3.1416.
    b->maxTurn = a.maxTurn * kDegToRad;
    b->red = a.red;
    b->green = a.green;
    b->blue = a.blue;
    b->appearFrames = a.appearFrames;
    b->turnRate = a.turnRate * kDegToRad;
    b->accel = a.accel;
    b->hitRadius = a.hitRadius;
    b->grazeRadius = a.grazeRadius;
    b->behaviour = a.behaviour;
    b->uncancellable = a.uncancellable;
    b->killOffscreen = a.killOffscreen;
    b->additive = a.additive;
    // Every bullet starts in its appearance, and the hit test ignores it until drawing ends that
    // appearance.
    b->appearing = 1;
    b->spinSprite = a.spinSprite;
    b->spinSpeed = a.spinSpeed;
    b->age = 1;
    b->param = a.param;
    b->collidable = a.collidable;
    // Ids are handed out in spawn order; effects find a bullet again by this id.
    b->id = m.nextId;
    b->offPivot = a.offPivot;
    b->animated = a.animated;
    b->alpha = a.alpha;
    b->scaled = a.scaled;
    b->scale = a.scale;
    WrapIncrement(m.nextId);
    return b;
}

// Bullet i of a fan or ring heads along angle + i x step degrees; ring
// bullets also stand on the circle. Stops early once the list is full: no
// later bullet of the call could be added.
void AddSpread(BulletManager& m, BulletSpawn a, int32_t count, int32_t step, const double* ringStart,
               double radius)
{
    // The centre and base heading are saved because a is rewritten for each bullet; reading
    // a.angle inside the loop would add the offsets up.
    const double cx = a.x;
    const double cy = a.y;
    const double angle = a.angle;
    // A count of 0 or less adds no bullet.
    for (int32_t i = 0; i < count && !m.bullets.Full(); ++i) {
        const double offset = SpreadOffset(i, step);
        // The heading stays in degrees here; AddBullet converts it.
        a.angle = angle + offset;
        // A fan passes no ring start, so every bullet keeps the spawn point.
        if (ringStart) {
            // The ring position uses its own start angle but the same offset as the heading,
            // converted here because cos and sin take radians. With angle equal to ringStart each
            // bullet flies straight out from the centre: ringStart 0, step 90, radius 10 puts
            // bullet 1 at (cx, cy + 10), heading 90 degrees along +y.
            const double t = (*ringStart + offset) * kDegToRad;
            a.x = cx + radius * std::cos(t);
            a.y = cy + radius * std::sin(t);
        }
        AddBullet(m, a);
    }
}

}  // namespace

// The braced list fills BulletSpawn's members in their declaration order, so the order of these
// arguments must follow that struct.
Bullet* BulletManager::Spawn(double x, double y, double speed, double speedLimit, double angle,
                             double maxTurn, int32_t red, int32_t green, int32_t blue, double appearFrames,
                             double turnRate, double accel, uint8_t uncancellable, int32_t image,
                             int32_t colour, uint8_t additive, double hitRadius, double grazeRadius,
                             uint8_t spinSprite, int32_t spinSpeed, uint8_t scaled, double scale,
                             std::string_view behaviour, int32_t param, uint8_t offPivot,
                             uint8_t animated, int32_t alpha, uint8_t collidable, uint8_t killOffscreen)
{
    const BulletSpawn a{x, y, speed, speedLimit, angle, maxTurn, red, green, blue, appearFrames, turnRate, accel,
                        uncancellable, image, colour, additive, hitRadius, grazeRadius, spinSprite, spinSpeed,
                        scaled, scale, behaviour, param, offPivot, animated, alpha, collidable, killOffscreen};
    // nullptr when no bullet could be added; otherwise the caller may still change the new
    // bullet's fields.
    return AddBullet(*this, a);
}

void BulletManager::SpawnFan(double x, double y, double speed, double speedLimit, double angle,
                             double maxTurn, int32_t red, int32_t green, int32_t blue, double appearFrames,
                             double turnRate, double accel, uint8_t uncancellable, int32_t image,
                             int32_t colour, uint8_t additive, double hitRadius, double grazeRadius,
                             uint8_t spinSprite, int32_t spinSpeed, uint8_t scaled, double scale,
                             std::string_view behaviour, int32_t param, uint8_t offPivot,
                             uint8_t animated, int32_t alpha, uint8_t collidable, uint8_t killOffscreen,
                             int32_t count, int32_t step)
{
    const BulletSpawn a{x, y, speed, speedLimit, angle, maxTurn, red, green, blue, appearFrames, turnRate, accel,
                        uncancellable, image, colour, additive, hitRadius, grazeRadius, spinSprite, spinSpeed,
                        scaled, scale, behaviour, param, offPivot, animated, alpha, collidable, killOffscreen};
    // A fan is a spread without a ring: no start angle and radius 0.
    AddSpread(*this, a, count, step, nullptr, 0.0);
}

void BulletManager::SpawnRing(double x, double y, double speed, double speedLimit, double angle,
                              double maxTurn, int32_t red, int32_t green, int32_t blue,
                              double appearFrames, double turnRate, double accel, uint8_t uncancellable,
                              int32_t image, int32_t colour, uint8_t additive, double hitRadius,
                              double grazeRadius, uint8_t spinSprite, int32_t spinSpeed, uint8_t scaled,
                              double scale, std::string_view behaviour, int32_t param, uint8_t offPivot,
                              uint8_t animated, int32_t alpha, uint8_t collidable,
                              uint8_t killOffscreen, int32_t count, int32_t step, double ringStart,
                              double radius)
{
    const BulletSpawn a{x, y, speed, speedLimit, angle, maxTurn, red, green, blue, appearFrames, turnRate, accel,
                        uncancellable, image, colour, additive, hitRadius, grazeRadius, spinSprite, spinSpeed,
                        scaled, scale, behaviour, param, offPivot, animated, alpha, collidable, killOffscreen};
    // The ring start is passed by address only to mark the ring case; it lives for this call,
    // which is all AddSpread needs.
    AddSpread(*this, a, count, step, &ringStart, radius);
}

Bullet* BulletManager::Spawn(const BulletSpawn& values)
{
    return AddBullet(*this, values);
}

void BulletManager::SpawnFan(const BulletSpawn& values, int32_t count, int32_t step)
{
    // AddSpread takes the spawn values by value, so the caller's struct keeps its angle and
    // position.
    AddSpread(*this, values, count, step, nullptr, 0.0);
}

void BulletManager::SpawnRing(const BulletSpawn& values, int32_t count, int32_t step, double ringStart,
                              double radius)
{
    AddSpread(*this, values, count, step, &ringStart, radius);
}
