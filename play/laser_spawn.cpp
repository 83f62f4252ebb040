// Laser spawns: one laser and a fan of lasers.
#include "play/bullet.h"

#include "platform/kit.h"
#include "services/numeric.h"

#include <cmath>

namespace {

// Ungathered nodes start 7 pixels apart along the heading, with the head on the spawn point: at
// heading 0, node 3 starts at x + 21.
constexpr int32_t kNodeSpacing = 7;

// Node i with its strip: the image cut into nodeCount rows of height h.
LaserNode MakeNode(const LaserSpawn& a, int32_t i, double angle, double h)
{
    LaserNode n;
    n.x = a.x;
    n.y = a.y;
    // A gathered laser starts with every node on the spawn point.
    if (a.gathered == 0) {
        n.x = a.x + (kNodeSpacing * i) * std::cos(angle);
        n.y = a.y + (kNodeSpacing * i) * std::sin(angle);
    }
    const double width = a.imageWidth;
    // Strip i is row band i of the image, its top and height cut to whole pixels: 10 rows over 3
    // nodes give h 3.33 and strips of height 3 at rows 0, 3 and 6.
    n.image = GfxDeriveImage(0, ToInt32(h * i), ToInt32(width), ToInt32(h), a.image);
    n.index = i;
    n.colour = a.colour;
    n.speed = a.speed;
    n.speedLimit = a.speedLimit;
    n.angle = angle;
    // Turn limits and rates arrive in degrees and are stored as radians, like the heading.
    n.maxTurn = a.maxTurn * kDegToRad;
    n.turnRate = a.turnRate * kDegToRad;
    n.accel = a.accel;
    n.halfWidth = a.halfWidth;
    n.hitRadius = a.hitRadius;
    n.grazeRadius = a.grazeRadius;
    return n;
}

Laser* AddLaser(BulletManager& m, const LaserSpawn& a)
{
    // With no free record the spawn makes nothing, cuts no strips and returns nullptr.
    Laser* l = m.lasers.Add();
    if (!l)
        return nullptr;
    const double angle = a.angle * kDegToRad;
    l->image = a.image;
    l->angle = angle;
    l->behaviour = a.behaviour;
    l->uncancellable = a.uncancellable;
    l->additive = a.additive;
    l->age = 1;
    l->param = a.param;
    l->red = a.red;
    l->green = a.green;
    l->blue = a.blue;
    l->collidable = a.collidable;
    // Every spawn here sets trimEnds, so the end tenths of each laser never graze or hit.
    l->trimEnds = 1;
    l->origin[0] = a.x;
    l->origin[1] = a.y;
    l->nodeCount = a.nodeCount;
    l->gathered = a.gathered;
    // A frame of 0 makes the first hit test a graze frame.
    l->frame = 0;
    l->alpha = 255;
    // A count of 0 or less makes a laser without nodes: nothing to cut.
    if (a.nodeCount > 0) {
        const double height = a.imageHeight;
        const double h = height / a.nodeCount;
        // The strips are cut in node order, head first, so nodes[i] holds index i.
        l->nodes.reserve(static_cast<size_t>(a.nodeCount));
        for (int32_t i = 0; i < a.nodeCount; ++i)
            l->nodes.push_back(MakeNode(a, i, angle, h));
    }
    return l;
}

}  // namespace

Laser* BulletManager::SpawnLaser(double x, double y, double speed, double speedLimit, double angle,
                                 double maxTurn, int32_t red, int32_t green, int32_t blue, double turnRate,
                                 double accel, uint8_t uncancellable, int32_t image, int32_t colour,
                                 uint8_t additive, double halfWidth, double hitRadius, double grazeRadius,
                                 std::string_view behaviour, int32_t param, uint8_t collidable,
                                 int32_t nodeCount, uint8_t gathered, int32_t imageWidth, int32_t imageHeight)
{
    // Both overloads pack their arguments and hand them to AddLaser.
    const LaserSpawn a{x, y, speed, speedLimit, angle, maxTurn, red, green, blue, turnRate, accel, uncancellable,
                       image, colour, additive, halfWidth, hitRadius, grazeRadius, behaviour, param, collidable,
                       nodeCount, gathered, imageWidth, imageHeight};
    return AddLaser(*this, a);
}

Laser* BulletManager::SpawnLaser(const LaserSpawn& values)
{
    return AddLaser(*this, values);
}

void BulletManager::SpawnLaserFan(double x, double y, double speed, double speedLimit, double angle,
                                  double maxTurn, int32_t red, int32_t green, int32_t blue,
                                  double turnRate, double accel, uint8_t uncancellable, int32_t image,
                                  int32_t colour, uint8_t additive, double halfWidth, double hitRadius,
                                  double grazeRadius, std::string_view behaviour, int32_t param,
                                  uint8_t collidable, int32_t nodeCount, uint8_t gathered,
                                  int32_t imageWidth, int32_t imageHeight, int32_t count, int32_t step)
{
    LaserSpawn a{x, y, speed, speedLimit, angle, maxTurn, red, green, blue, turnRate, accel, uncancellable,
                 image, colour, additive, halfWidth, hitRadius, grazeRadius, behaviour, param, collidable,
                 nodeCount, gathered, imageWidth, imageHeight};
    // The fan stops early once the list is full, and a count of 0 or less makes none; each laser's
    // heading is the base angle plus SpreadOffset of its place.
    for (int32_t i = 0; i < count && !lasers.Full(); ++i) {
        a.angle = angle + SpreadOffset(i, step);
        AddLaser(*this, a);
    }
}
