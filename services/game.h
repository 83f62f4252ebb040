// The application object: scene machine, main loop and frame pacing.
#pragma once

#include "services/registries.h"

#include <cstdint>

// The four scenes of the main loop. Other code changes the scene by writing
// Game::sceneState; any other value is a sequence error.
enum class SceneState : int32_t {
    Load = 0,
    FrontEnd = 1,
    StartPlay = 2,
    Play = 3,
};

inline constexpr int32_t kFramesPerCycle = 60;

class Game {
public:
    SceneState sceneState = SceneState::Load;
    uint8_t quitRequested = 0;
    FontRegistry fonts;
    int32_t frameIndex = 0;               // 0..59: position in the pacing cycle
    int32_t cycleStartMs = 0;             // tick at the end of the cycle's pass 0
    int32_t frameMs[kFramesPerCycle] = {};
    double averageFrameMs = 0.0;          // 0 until the first cycle has ended
    // Called after each round of a Play pass (a play frame and its drawing):
    // the seam through which a headless harness aid acts between the rounds
    // of a fast-forward pass as between passes. The game sets none.
    void (*afterPlayRound)() = nullptr;

    // Runs passes until the window closes, the screen cannot be cleared or
    // quit is asked for.
    void RunMainLoop();
    // One pass of the main loop; false when the loop is to end.
    bool RunPass();

    void UpdateScene();
    void WaitNextFrame();
    void DrawFps(int32_t x, int32_t y);

    // Fills the registries and the objects' images (the Load scene).
    void LoadResources();
    // Gives the player the sprites of the chosen team (the StartPlay scene).
    void SetupTeamSprites();
};

extern Game gGame;
// Tick at the end of the previous pass; 0 before the first pass.
extern int32_t gLastFrameTick;
