// What every hazard and pickup asks of the player before it tests a contact.
#pragma once

#include "play/player.h"

// Bullets, lasers and bodies touch the player only while it is not already
// hit, not dying, not bombing and not invincible.
inline bool PlayerTouchable()
{
    return gPlayer.hit == 0 && gPlayer.dying == 0 && gPlayer.bombing == 0 && gPlayer.invincible == 0;
}

// (x, y) lies strictly inside the square of half side `half` around the
// player: the cheap rejection before a distance test.
inline bool InPlayerBox(double x, double y, double half)
{
    const double px = gPlayer.x;
    const double py = gPlayer.y;
    return px - half < x && x < px + half && py - half < y && y < py + half;
}

// Squared distance of (x, y) from the player.
inline double PlayerDistanceSquared(double x, double y)
{
    const double dx = x - gPlayer.x;
    const double dy = y - gPlayer.y;
    return dx * dx + dy * dy;
}
