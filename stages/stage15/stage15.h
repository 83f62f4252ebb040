// Stage 15: the final area, team 0, and the end of the game for that team.
// The hooks of its script, bullets, lasers and small enemies.
#pragma once

#include "stages/common/stage_common.h"

void Stage15Script(StageState& stage);
void Stage15UpdateBullet(Bullet& bullet);
void Stage15UpdateLaser(Laser& laser);
void Stage15UpdateZako(Enemy& enemy);
void Stage15DrawSpellBackground(Boss& boss);

// The sideways drifts of the boss's two glows: they carry on from one fight
// to the next and start every play at 0.
extern double gStage15SpellDriftA;
extern double gStage15SpellDriftB;

namespace Stage15 {

// The fur balls of the waves, by the side they come from.
enum class FurSide { Left, Right, Top };
// One fur ball; four random draws: entry frames, heading, speed, position.
void SpawnFurBall(FurSide side);

// The bullet behaviours of the boss fight (gears, the box, the wind, the
// steered streams, the black holes); any other bullet is left as it is.
void RunFightBullet(Bullet& bullet);
// The lasers of the boss fight (the looping snakes and the walls); any
// other laser is left as it is.
void RunFightLaser(Laser& laser);

}  // namespace Stage15
