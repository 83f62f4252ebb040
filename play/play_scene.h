// The play scene: start of a play and one play frame, and the play screen.
#pragma once

struct PlayScene {
    // Puts every object of the play into its starting state (StartPlay scene).
    static void Start();
    // One play frame (Play scene).
    static void Update();
};

// The drawing pass of one play frame.
void DrawPlayScreen();
