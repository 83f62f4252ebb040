// Full-screen transitions of the front end, run only in the FrontEnd scene:
// layer 1 under the screen, layer 0 over it.
#pragma once

#include <cstdint>

class ScreenEffectList {
public:
    // Appends an effect of the given kind; dropped when the list is full.
    void Spawn(int32_t x, int32_t y, const char* name, int32_t image, int32_t layer, int32_t param);
    void RunLayer(int32_t layer);
};

extern ScreenEffectList gScreenEffectList;
