// The dialogue object: the scenes the stage scripts run between the waves.
//
// A stage script opens a scene at its talk point by setting active = 1 and
// pictureMode = 0, calls RunStageTalk every frame while active is 1 and
// holds its clock meanwhile; the scene ends itself with Reset. The play
// screen draws it while a scene runs and the pause menu is closed.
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

    // The idle state; clearing active ends a scene. The portraits are
    // released.
    void Reset();
    // Shows line `line` of the file at once. A file that cannot be read, or
    // a line it does not hold as a dialogue line, changes nothing: the old
    // line stays. A new portrait replaces (and releases) the one its side
    // showed; "SAME" keeps it.
    void ReadLine(const char* path, int32_t line);
    // Waits for the player: Shot on the first frame of a press once the line
    // has been up more than 30 frames, or Skip on hold counts 1, 4, 7, ...
    // Then "SELECT", the next step (or `forced` when not 0) and, unless path
    // is "NOTHING", line `line` of the file.
    void Advance(const char* path, int32_t line, int32_t forced);
    // One frame of the running stage's scene at its talk point.
    void RunStageTalk();
    // The dialogue window and portraits, or the ending's pictures.
    void Draw();
};

extern Talk gTalk;
