// Stage 16: the final area, team 1, and the end of the game for that team.
// The hooks of its script, spell background, bullets, lasers and small
// enemies.
#pragma once

#include "stages/stage_common.h"

void Stage16Script(StageState& stage);
void Stage16DrawSpellBackground(Boss& boss);
void Stage16UpdateBullet(Bullet& bullet);
void Stage16UpdateLaser(Laser& laser);
void Stage16UpdateZako(Enemy& enemy);

namespace Stage16 {

// The bullets that switch look and motion every 30 frames ("HANTEN1" to
// "HANTEN3"), and the cannon shot that bursts at the field's edge ("CANON").
void MoveStopAndGo(Bullet& bullet);
void MoveZigzag(Bullet& bullet);
void MoveOrbitingBoss(Bullet& bullet);
void RunCannonShot(Bullet& bullet);

}  // namespace Stage16
