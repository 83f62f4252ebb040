// Steps the small enemies' patterns share.
#include "stages/stage_zako_steps.h"

#include "stages/stage_behaviours.h"

void SetUpZakoOnce(Enemy& e, int32_t hp, double playerRadius, double shotRadius)
{
    // Runs only while initialised is 0, so later frames keep the hit points.
    if (e.initialised == 0)
        e.SetHitPoints(hp, playerRadius, shotRadius);
}

void EnterZakoMainStateFacingAhead(Enemy& e)
{
    EnterZakoMainState(e);
    // Assigned last, so it wins over any facing that call set.
    e.facing = 0;
}
