// The play scene: the start of a play and one play frame, and the play screen.
#pragma once

#include <cstdint>

struct PlayScene {
    // Puts every object of the play into its starting state (StartPlay
    // scene). A playback whose replay cannot be opened or played is refused:
    // nothing is started and the scene goes back to the front end's replay
    // list.
    static void Start();
    // One play frame (Play scene).
    static void Update();
    // The play frame of this pass runs the play: neither the pass in which
    // the pause menu opens (it only opens the menu) nor a pass with the
    // menu up, except the one in which its closing fade ends. Only these
    // passes are recorded, so that a playback, which never pauses, steps
    // the play with the input each of its frames had.
    static bool RunsPlayThisPass();
};

// A value that a stage keeps outside the engine's objects, such as a
// background's scroll, and that starts every play at 0 so that no play
// depends on the one before it in the same process. Registered once, at
// namespace scope:
//     const bool kScrollReset = ResetWithEveryPlay(gScroll);
bool ResetWithEveryPlay(double& value);

// The end of a playback (its end marker, or Pause): the score totals
// reloaded, the field emptied, the front end on the given screen, the music
// stopped and the replay stream closed.
void EndReplayPlayback(int32_t frontEndScreen);
// The replay list after a playback: the title music in place of the play's,
// and the front end's fade and door.
void ShowReplayListAfterPlayback();

// The drawing pass of one play frame.
void DrawPlayScreen();
