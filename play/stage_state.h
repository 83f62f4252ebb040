// The progress of the running stage: its number, the script's clock and
// values, the lap, the background and the ripple shader's data.
#pragma once

#include "platform/kit.h"

#include <cstdint>

inline constexpr int32_t kStageParamCount = 5;
inline constexpr int32_t kRippleVertexCount = 6;
inline constexpr const char* kRippleShaderPath = "GAMEDATA//shader//Ripple.pso";
// The endings of the last two stages start after this clock.
inline constexpr int32_t kEndingFirstStage = 15;
inline constexpr int32_t kEndingClock = 3400;

struct StageState {
    int32_t stage = 0;                 // 1..16; selects every stage hook
    int32_t stageClock = 0;            // the script's frame clock
    int32_t waveTimer = 0;             // counts while a wave holds the clock
    uint8_t holdClock = 0;             // the clock stands still while set
    double param[kStageParamCount] = {};
    uint8_t lapTwo = 0;
    uint8_t overdrive = 0;             // OVERDRIVE practice
    int32_t mode = 0;                  // kept only in the replay header
    int32_t movie = 0;                 // the background's movie or image
    uint8_t backgroundSwitch = 0;
    ShaderVertex rippleVertices[kRippleVertexCount] = {};
    int32_t rippleShader = 0;
    int32_t rippleFrame = 0;

    // Loads the ripple shader and resets the ripple quad.
    void LoadRippleShader();
    // param[index] = value for index 0..4; any other index changes nothing.
    void SetParam(unsigned index, double value);
    // param[index] for 0..4; -1.0 for any other index.
    double GetParam(int32_t index) const;
    // The ending of stage 15 or 16 has begun.
    bool InEnding() const { return stage >= kEndingFirstStage && stageClock > kEndingClock; }

    // The stage's script (the practice script in spell practice).
    void RunScript();
    // The stage's background hook.
    void DrawBackground();
    // The ripple around the boss, when Config.cfg asks for it and the boss
    // stands over the play field (not above it, not beside it).
    void DrawRipple();
};

extern StageState gStageState;
