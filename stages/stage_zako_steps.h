// Steps the small enemies' patterns share.
#pragma once

#include "play/enemy.h"

// The first frame's hit points and radii (once: while not yet initialised).
void SetUpZakoOnce(Enemy& enemy, int32_t hp, double playerRadius, double shotRadius);
// The end of the entry: standing, in the main state (3) from its timer's 0,
// facing ahead.
void EnterZakoMainState(Enemy& enemy);
