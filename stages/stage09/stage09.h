// Stage 9: area 5, team 0. The hooks of its script, backgrounds, bullets and
// small enemies (it has no laser behaviour).
#pragma once

#include "stages/common/stage_behaviours.h"
#include "stages/common/stage_common.h"

void Stage09Script(StageState& stage);
void Stage09DrawBackground(StageState& stage);
void Stage09DrawSpellBackground(Boss& boss);
void Stage09UpdateBullet(Bullet& bullet);
void Stage09UpdateZako(Enemy& enemy);

namespace Stage09 {

// The two fire rings burn round the boss with the radii of boss variables 0
// and 7; a point is inside when it is nearer than the radius.
bool InsideFireRing(double x, double y, int32_t ring);

}  // namespace Stage09
