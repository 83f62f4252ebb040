// Steps the small enemies' patterns share.
#include "stages/stage_zako_steps.h"

namespace {

constexpr int32_t kMainState = 3;

}  // namespace

void SetUpZakoOnce(Enemy& e, int32_t hp, double playerRadius, double shotRadius)
{
    if (e.initialised == 0)
        e.SetHitPoints(hp, playerRadius, shotRadius);
}

void EnterZakoMainState(Enemy& e)
{
    e.moving = 0;
    e.state = kMainState;
    e.stateTimer = 0;
    e.facing = 0;
}
