// The pause and game-over menu.
#pragma once

#include <cstdint>

struct PauseMenu {
    uint8_t paused = 0;  // the pause menu is open
};

extern PauseMenu gPauseMenu;
