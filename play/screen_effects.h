// Full-screen transitions of the front end: fades, the logo reveal, the
// title doors with their gears and smoke, and the team portraits. They are
// run only in the FrontEnd scene, layer 1 under the screen and layer 0 over
// it, so one spawned during play waits at its first frame until the front
// end shows again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int32_t kScreenEffectCap = 5000;
inline constexpr int32_t kScreenEffectLayerCount = 10;
inline constexpr int32_t kScreenEffectStateCount = 8;

struct ScreenEffect;
using ScreenEffectBehaviour = void (*)(ScreenEffect&);

struct ScreenEffect {
    int32_t x = 0;
    int32_t y = 0;
    std::string name;
    uint8_t finished = 0;       // removed right after the run that set it
    int32_t image = 0;
    int32_t layer = 0;
    int32_t frame = 0;          // runs so far
    double state[kScreenEffectStateCount] = {};  // images kept here are read back by truncation
    int32_t param = 0;
    ScreenEffectBehaviour behaviour = nullptr;  // found by name at spawn; null: does nothing

    void Run()
    {
        if (behaviour)
            behaviour(*this);
    }
};

class ScreenEffectList {
public:
    // Room for every effect up to the cap, so a run that spawns never moves
    // the record it is running.
    ScreenEffectList() { effects.reserve(kScreenEffectCap); }

    std::vector<ScreenEffect> effects;
    int32_t layerCount[kScreenEffectLayerCount] = {};

    // Appends an effect of the given kind; dropped when the list is full or
    // the layer is not one of the list's.
    void Spawn(int32_t x, int32_t y, const char* name, int32_t image, int32_t layer, int32_t param);
    // Runs every effect of the layer in list order, finished ones leaving at
    // once; effects spawned meanwhile on this layer run in the same pass.
    void RunLayer(int32_t layer);
};

extern ScreenEffectList gScreenEffectList;
