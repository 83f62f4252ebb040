// The pause and game-over menu. Its paused and gameOver flags are the play's
// stop signal: while either is set nothing of the play advances.
#pragma once

#include <cstdint>

struct PauseMenu {
    int32_t gearImage = 0;
    uint8_t paused = 0;         // the pause menu is open
    uint8_t gameOver = 0;       // the game-over menu is open
    uint8_t closing = 0;        // resume chosen, the closing fade runs
    int32_t confirmStep = 0;    // 0 the entries, 1 the yes/no question
    int32_t action = 0;         // 0 none, 1 back to the title, 2 restart
    int32_t openFrames = 0;
    uint8_t openLock = 0;
    int32_t repeatFrames = 0;
    uint8_t repeatLock = 0;
    int32_t cursor = 0;
    int32_t fade = 0;           // 0..16
    int32_t gearFrame = 0;

    // The state at the start of a play: everything but the gear to 0, the
    // cursor on its resting place (1 in spell practice).
    void ResetForPlay(bool practice);
    // The menu's closing fade ends in this pass, so the play frame runs in
    // full once the menu has stepped.
    bool ResumesThisPass() const { return paused != 0 && closing != 0 && fade <= 1; }
    // One frame of the open menu, and its drawing.
    void Update();
    void Draw();
};

extern PauseMenu gPauseMenu;

// Set by the full-screen fades while they run; the pause key is ignored then.
extern uint8_t gFadeLock;

// Either menu is up.
inline bool PlayPaused()
{
    return gPauseMenu.paused != 0 || gPauseMenu.gameOver != 0;
}
