// Steps the small enemies' patterns share.
#pragma once

#include "play/enemy.h"

// The first frame's hit points and radii (once: while not yet initialised).
void SetUpZakoOnce(Enemy& enemy, int32_t hp, double playerRadius, double shotRadius);
// The end of the entry: the main state begins (EnterZakoMainState) with the
// enemy facing ahead.
void EnterZakoMainStateFacingAhead(Enemy& enemy);
