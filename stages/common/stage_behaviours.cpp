// The shared steps of the behaviour hooks.
#include "stages/common/stage_behaviours.h"

#include "services/registries.h"

BulletSpawn PlainShot(const char* imageKey, int32_t colour, double hitRadius, double grazeRadius,
                      double appearFrames)
{
    // Only these five fields are set; every other field keeps what a default-constructed
    // BulletSpawn holds.
    BulletSpawn s;
    s.image = gImageRegistry.Get(imageKey);
    s.colour = colour;
    s.hitRadius = hitRadius;
    s.grazeRadius = grazeRadius;
    s.appearFrames = appearFrames;
    return s;
}
