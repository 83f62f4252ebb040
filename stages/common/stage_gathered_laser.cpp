// The gathered lasers of the small enemies.
#include "stages/common/stage_gathered_laser.h"

#include "services/registries.h"

LaserSpawn GatheredLaser(const char* imageKey, int32_t colour, double halfWidth, double hitRadius,
                         double grazeRadius, std::string_view behaviour, int32_t nodeCount)
{
    // Only the look is filled in here. Every field not set below keeps LaserSpawn's own starting
    // value.
    LaserSpawn l;
    l.image = gImageRegistry.Get(imageKey);
    l.colour = colour;
    l.additive = 1;
    l.halfWidth = halfWidth;
    l.hitRadius = hitRadius;
    l.grazeRadius = grazeRadius;
    l.behaviour = behaviour;
    l.collidable = 1;
    l.nodeCount = nodeCount;
    // The gathered flag and the 16 x 256 image size are the same for every laser built here,
    // whatever image key is passed.
    l.gathered = 1;
    l.imageWidth = 16;
    l.imageHeight = 256;
    return l;
}
