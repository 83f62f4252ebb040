// Full-screen transitions of the front end, run only in the FrontEnd scene:
// layer 1 under the screen, layer 0 over it.
#pragma once

#include <cstdint>

class ScreenEffectList {
public:
    void RunLayer(int32_t layer);
};

extern ScreenEffectList gScreenEffectList;
