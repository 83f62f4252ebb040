// Stage 14: area 7, team 1. The hooks of its script, backgrounds, bullets,
// lasers and small enemies.
#pragma once

#include "stages/common/stage_common.h"

void Stage14Script(StageState& stage);
void Stage14DrawBackground(StageState& stage);
void Stage14DrawSpellBackground(Boss& boss);
void Stage14UpdateBullet(Bullet& bullet);
void Stage14UpdateLaser(Laser& laser);
void Stage14UpdateZako(Enemy& enemy);

// The scroll values of the backgrounds: the field's goes back to 0 when its
// picture is loaded, the spell backgrounds' carry on from one fight to the
// next and start every play at 0.
extern double gStage14BackgroundScroll;
extern double gStage14OverlayScroll;
extern double gStage14PairMidScroll;
extern double gStage14PairMidAngle;
extern double gStage14PairOverlayScroll;
