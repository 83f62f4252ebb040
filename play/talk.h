// The dialogue object: the scene the stage scripts run between the waves.
#pragma once

#include <cstdint>
#include <string>

struct Talk {
    int32_t leftPortrait = 0;    // image handle, -1 none
    int32_t rightPortrait = 0;
    uint8_t active = 0;          // a scene runs
    uint8_t rightSpeaking = 0;
    int32_t lineFrames = 0;      // frames since the current line was shown
    int32_t lineIndex = 0;       // the scene's step (999 while finishing)
    int32_t balloonImage = 0;    // the speech balloon
    int32_t stepFrames = 0;      // frames of a step; latch of one-shot actions
    uint8_t portraitsVisible = 0;
    uint8_t pictureMode = 0;     // full-screen pictures instead of portraits
    std::string speaker;
    std::string text;

    // The idle state; clearing active ends a scene.
    void Reset();
    // One frame of the current stage's scene at its talk point.
    void RunStageTalk();
    // The dialogue window and portraits.
    void Draw();
};

extern Talk gTalk;
