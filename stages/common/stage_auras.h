// Bullets wrapped in an aura: a dark ring that follows the bullet and sparks
// it throws off, and the slow swell of its sprite.
#pragma once

#include "play/bullet.h"

// An effect of this kind (also the image key) on `layer` that follows the
// bullet by its id.
void SpawnBulletAura(const Bullet& bullet, const char* kind, int32_t layer);
// In the bullet's first run (work[3] still 0): the dark ring goes on and
// the sprite is drawn scaled from now on; work[3] marks it done.
void PutOnAuraRing(Bullet& bullet);
// The sprite's scale swells and shrinks between 0.8 and 0.95 over 20 frames
// of the bullet's age.
void PulseAuraScale(Bullet& bullet);
