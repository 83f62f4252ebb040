// The switch that lets a boss wander for a stretch of every cycle.
#include "stages/common/stage_wander_switch.h"

#include "services/numeric.h"

namespace {

void Flip(double& flag)
{
    flag = flag == 0.0 ? 1.0 : 0.0;
}

}  // namespace

bool FlipWanderSwitch(double& count, double& wandering, int32_t flipAt, int32_t restartAt)
{
    const int32_t n = ToInt32(count);
    if (n % (flipAt + 1) == flipAt)
        Flip(wandering);
    if (n % (restartAt + 1) == restartAt) {
        Flip(wandering);
        count = 1.0;
    }
    return wandering == 1.0;
}
