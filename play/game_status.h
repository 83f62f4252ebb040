// The figures of the running play.
#pragma once

#include <cstdint>

struct GameStatus {
    int32_t frameImage = 0;  // the side panel's frame
    int32_t bombIcon = 0;
    int32_t lifeIcon = 0;
    int32_t pointIcon = 0;
    uint8_t replaying = 0;   // a replay is being played back
    int32_t lineImage = 0;   // the side panel's separator line
};

extern GameStatus gGameStatus;
