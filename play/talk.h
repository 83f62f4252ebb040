// The dialogue object.
#pragma once

#include <cstdint>

struct Talk {
    int32_t balloonImage = 0;  // the speech balloon
};

extern Talk gTalk;
