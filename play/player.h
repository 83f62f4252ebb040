// The player.
#pragma once

#include <cstdint>

struct Player {
    int32_t hitboxImage[2] = {0, 0};  // the hit-mark cells shown while focused
};

extern Player gPlayer;
