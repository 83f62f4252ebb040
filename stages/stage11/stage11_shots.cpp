// What stage 11's behaviours share: the plain shot and the sines of the
// swinging motions.
#include "stages/stage11/stage11.h"
#include "stages/common/stage_behaviours.h"

#include "play/single_trig.h"

namespace {

// The stage's own degree, as its swinging motions write it.
constexpr double kDegree = 0.017453292;

}  // namespace

namespace Stage11 {

BulletSpawn Shot(const char* imageKey, int32_t colour, double appearFrames, double hitRadius, double grazeRadius)
{
    return PlainShot(imageKey, colour, hitRadius, grazeRadius, appearFrames);
}

double SinDegrees(double degrees)
{
    return SingleSinRadians(degrees * kDegree);
}

}  // namespace Stage11
