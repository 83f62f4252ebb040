// Bullets wrapped in an aura: a dark ring that follows the bullet and sparks
// it throws off, and the slow swell of its sprite.
#pragma once

#include "play/bullet.h"

// An effect of this kind (also the image key) on `layer` that follows the
// bullet by its id.
void SpawnBulletAura(const Bullet& bullet, const char* kind, int32_t layer);
// The sprite's scale swells and shrinks between 0.8 and 0.95 over 20 frames
// of the bullet's age.
void PulseAuraScale(Bullet& bullet);
