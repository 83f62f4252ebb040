// What stage 11's behaviours share: the plain shot and the sines of the
// swinging motions.
#include "stages/stage11.h"

#include "services/registries.h"

#include <cmath>

namespace {

// The stage's own degree, as its swinging motions write it.
constexpr double kDegree = 0.017453292;

double Single(double v)
{
    return static_cast<float>(v);
}

}  // namespace

namespace Stage11 {

BulletSpawn Shot(const char* imageKey, int32_t colour, double appearFrames, double hitRadius, double grazeRadius)
{
    BulletSpawn shot;
    shot.image = gImageRegistry.Get(imageKey);
    shot.colour = colour;
    shot.appearFrames = appearFrames;
    shot.hitRadius = hitRadius;
    shot.grazeRadius = grazeRadius;
    return shot;
}

double SinDegrees(double degrees)
{
    return Single(std::sin(Single(degrees * kDegree)));
}

}  // namespace Stage11
