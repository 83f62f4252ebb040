// The gathered lasers small enemies of several stages fire: additive and
// collidable, grown from their source out of a 16 x 256 image.
#pragma once

#include "play/bullet.h"

#include <cstdint>
#include <string_view>

// Such a laser's look: the image by key, its colour, the half width, the
// two radii, the behaviour and the node count. Position, speed and heading
// are left to the caller.
LaserSpawn GatheredLaser(const char* imageKey, int32_t colour, double halfWidth, double hitRadius,
                         double grazeRadius, std::string_view behaviour, int32_t nodeCount);
