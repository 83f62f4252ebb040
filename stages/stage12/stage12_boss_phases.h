// The phases of stage 12's fights, each for both laps (they read the lap
// themselves). Used by the boss hook only.
#pragma once

#include "play/boss_fight.h"
#include "play/stage_hooks.h"

#include <cstdint>

namespace Stage12Fight {

// The cards of each lap, in fight order, and the OVERDRIVE card.
struct LapCards {
    int32_t beat, thunder, rhythm, last;
};
inline constexpr LapCards kLapOneCards{82, 83, 84, 85};
inline constexpr LapCards kLapTwoCards{86, 87, 88, 89};
inline constexpr int32_t kStage = 12;

// The cards of the running lap.
const LapCards& Cards();

// The tables of the drum and ball cards; they live as long as the process.
extern uint8_t gStage12CornerUsed[4];
extern uint8_t gStage12DrumUsed[8];
extern int32_t gStage12DrumOrder[8];
extern uint8_t gStage12BallUsed[8];

// The wander cycle: rests A frames, then wanders B - A frames and rests
// A - 1 in turn, counting in vars[4] with the switch in vars[5]. The robot
// shows its running cells (facing 6) after each call of the move.
void WanderCycle(Boss& boss, int32_t rest, int32_t cycle, double speed, int32_t frames, bool robot);

// A shot from the fighter: every other value plain, 5 frames to appear.
BulletSpawn ShotFrom(const Boss& boss, const char* image, int32_t colour, double speed, double hit,
                     double graze);
// The heading from the fighter to the player, in degrees.
double AimFrom(const Boss& boss);
// A ring (or fan) of the shot from `angle`.
void Ring(BulletSpawn shot, double angle, int32_t count, int32_t step);
// vars[0] to vars[last] back to 0.
void ClearVars(Boss& boss, int32_t last);
// The end of a plain phase's intro: the charge may come again, the
// scratch slots up to `clearedVars` cleared, and (when `faces`) facing
// ahead.
void ReadyToAttack(Boss& boss, int32_t clearedVars, bool faces);
// The boss's portrait in her cut-ins.
int32_t Portrait();

// A big ball thrown from the boss in a direction not yet used this card:
// the direction's number drawn in 0..lastDirection (again while used), its
// heading first + step x the number.
struct BallThrow {
    uint8_t* used;
    int32_t lastDirection;
    double first, step;
    const char* image;
    int32_t colour;
    const char* behaviour;
};
void ThrowBall(Boss& boss, const BallThrow& ball);

// ---- The robot midboss ---------------------------------------------------------
void RobotPhase3(Boss& boss);
void RobotPhase2(Boss& boss);
void RobotPhase1(Boss& boss);

// ---- The boss --------------------------------------------------------------------
void NotesPhase8(Boss& boss);
void BeatCard(Boss& boss);
void NotesPhase6(Boss& boss);
void ThunderCard(Boss& boss);
void DrumCircleCard(Boss& boss);
void RingsPhase4(Boss& boss);
void RhythmCard(Boss& boss);
void RingsPhase2(Boss& boss);
void LastCard(Boss& boss);
void GustenOverdriveCard(Boss& boss);

// The four warning lines along the field's edges (cards 83 and OVERDRIVE).
void SpawnEdgeLines();

}  // namespace Stage12Fight
