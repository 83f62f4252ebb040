// Bullet behaviours that several stages run alike.
#pragma once

#include "play/bullet.h"

#include <cstdint>

// The plain motion for at most `param` frames: the bullet moves, then is
// gone in the frame its age reaches param; the age counts.
void MoveForParamFrames(Bullet& bullet);

// A blast that grows by `step` a frame while its age is below 15, shrinks
// by as much once it is past 45, and is gone when its age reaches 60.
void RunGrowingBlast(Bullet& bullet, double step);

// The big blast that runs as a "BOMB" bullet: added, drawn scaled, with a
// hit radius of 70 and a graze radius of 105; the image by key and its
// colour index.
BulletSpawn BlastShot(const char* imageKey, int32_t colour);
