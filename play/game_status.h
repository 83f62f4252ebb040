// The figures of the running play.
#pragma once

#include <cstdint>

struct GameStatus {
    uint8_t replaying = 0;  // a replay is being played back
};

extern GameStatus gGameStatus;
