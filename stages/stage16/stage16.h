// Stage 16: the final area, team 1, and the end of the game for that team.
// The hooks of its script, spell background, bullets, lasers and small
// enemies.
#pragma once

#include "stages/common/stage_common.h"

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

// ---- Small enemies ----------------------------------------------------

// The robots' and charms' entry: on the first frame the enemy appears at
// (224, 136), unlit and unsized, and glides to (param1, param2) over
// `frames` + 1 frames, growing and brightening; only when it is in does it
// take its radii (until then shots pass through it).
struct Materialising {
    int32_t hp;
    int32_t frames;
    double playerRadius, shotRadius;
};
// One frame of the entry: true in the frame it ends (the enemy is then in
// its main state from frame 0).
bool Materialise(Enemy& enemy, const Materialising& entry);

// The charms and ghosts: each pattern's frame and its drop.
void RunRedCharm(Enemy& enemy);
void RunGhost(Enemy& enemy);
void RunGreenCharm(Enemy& enemy);
void DropRedCharm(const Enemy& enemy);
void DropGhost(const Enemy& enemy);
void DropGreenCharm(const Enemy& enemy);

}  // namespace Stage16
