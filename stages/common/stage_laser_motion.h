// The plain motion of a laser's head, for the stages whose lasers steer.
#pragma once

#include "play/laser.h"

// The head node turns and changes speed under the rules of the plain bullet
// motion (each step taken while its total has not passed its limit), with
// the node's own maxTurn, turned, turnRate, speedLimit and accel, then moves
// one step along its heading.
void SteerLaserHead(LaserNode& head);

// One frame of a straight laser: the quads follow the nodes, the nodes
// shift, and the head (if any) moves on, speeding up only once its speed
// has reached its limit, whatever the sign of the acceleration; the age
// counts.
void MoveStraightLaser(Laser& laser);

// A stage's own bounds for its lasers' heads.
struct LaserBounds {
    double left, right, top, bottom;
};
// The head is outside left..right, top..bottom (NaN counts as outside).
bool LaserHeadOutside(const LaserNode& head, const LaserBounds& bounds);
