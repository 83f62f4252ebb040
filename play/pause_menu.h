// The pause and game-over menu.
#pragma once

#include <cstdint>

struct PauseMenu {
    uint8_t paused = 0;  // the pause menu is open
    int32_t gearImage = 0;
};

extern PauseMenu gPauseMenu;
