// How the stages' lasers swell and narrow: every node at once.
#pragma once

#include "play/laser.h"

// Every node of the laser grows by these amounts (negative ones narrow it).
void WidenLaser(Laser& laser, double halfWidth, double hitRadius, double grazeRadius);

// Every node back to a thin line of this half width that can neither hit
// nor be grazed.
void ThinLaser(Laser& laser, double halfWidth);
