// How the stages' lasers swell and narrow.
#include "stages/common/stage_laser_width.h"

void WidenLaser(Laser& l, double halfWidth, double hitRadius, double grazeRadius)
{
    // The widths are added, not set, so repeated calls accumulate: a half width of 4 widened by 2
    // in three frames reaches 10.
    for (LaserNode& n : l.nodes) {
        n.halfWidth = n.halfWidth + halfWidth;
        n.hitRadius = n.hitRadius + hitRadius;
        n.grazeRadius = n.grazeRadius + grazeRadius;
    }
}

void ThinLaser(Laser& l, double halfWidth)
{
    for (LaserNode& n : l.nodes) {
        n.halfWidth = halfWidth;
        // Both radii are set to zero rather than reduced, so any earlier widening is undone.
        n.hitRadius = 0.0;
        n.grazeRadius = 0.0;
    }
}
