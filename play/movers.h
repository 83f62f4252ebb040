// The movers: the movement routines that enemy behaviours and boss fights
// call every frame for as long as they want a move. One implementation serves
// small enemies and the boss; they differ only in the rules passed in.
//
// A move starts on a call while the body is not moving, and that call's
// arguments set it up; later calls step it on and ignore the target or angle
// they pass until the move ends. The frame count and speed of the running
// call are used on each step. Positions are whole pixels, cut toward zero
// after every step. While the game is paused or over the movers do nothing
// (only the end test of MoveTo still runs).
//
// Body is Enemy or Boss: both carry x, y, facing, moving, moveTarget,
// moveStart, moveProgress, moveSpeed and moveAngle.
#pragma once

#include <cstdint>

// What sets one body's moves apart.
struct MoveRules {
    bool killed = false;      // the end test's hit-point rule holds: the move ends
    bool keepFacing = false;  // the start leaves facing alone (the boss's "NARVDOT" sprite)
};

// A straight move to (targetX, targetY) in `frames` steps of equal share.
// The position is taken before the share grows, so the last step lands
// (frames - 1) / frames of the way there, and a running sum of 1 / frames
// that stays just below 1 adds one step more. A count below 1 moves once, in
// place, and ends.
template <class Body>
void MoveBodyTo(Body& body, double targetX, double targetY, int32_t frames, MoveRules rules);

// A move along a heading (degrees) at `speed` for `frames` steps, slowing
// down to 0 over the last third. A count below 3 keeps its speed to the end;
// a count below 1 makes one step.
template <class Body>
void MoveBodyAtAngle(Body& body, double speed, double angle, int32_t frames, MoveRules rules);

// A wander: while not moving, a heading drawn by the row of the wander table
// (0 left, 1 middle, 2 right) starts a MoveBodyAtAngle; while moving the move
// runs on and nothing is drawn.
template <class Body>
void WanderBody(Body& body, double speed, int32_t frames, int32_t row, MoveRules rules);

// The heading of a new wander (degrees): one random draw by the row and
// whether the body is below y 149.
double WanderHeading(int32_t row, int32_t y);
// The row of the wander table by the body's own x.
int32_t WanderRow(int32_t x);
// The row by the player's x: toward the player while it is more than 60
// pixels away, and back into x 174..274.
int32_t WanderRowNearPlayer(int32_t x, double playerX);

// The facing a move to the side gives: 1 right, 2 left, 0 straight up or down.
int32_t FacingForTarget(double startX, double targetX);
int32_t FacingForAngle(double angle);
