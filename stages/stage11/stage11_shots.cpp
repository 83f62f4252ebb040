// What stage 11's behaviours share: the plain shot.
#include "stages/stage11/stage11.h"
#include "stages/common/stage_behaviours.h"

namespace Stage11 {

BulletSpawn Shot(const char* imageKey, int32_t colour, double appearFrames, double hitRadius, double grazeRadius)
{
    return PlainShot(imageKey, colour, hitRadius, grazeRadius, appearFrames);
}

}  // namespace Stage11
