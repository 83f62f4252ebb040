// The ways out of the pause and game-over menu, and what each one saves.
//
// Every way out writes the high score (when the score equals it, never in
// spell practice) and the play time, except that leaving to the title
// during a playback writes nothing. The replay recording is closed and
// deleted when the pause menu leaves to the title and on every restart;
// after a game over the title keeps it, closed with a second end marker,
// for the save question.
#pragma once

// Back to the front end: the title, the save question after a game over,
// or the practice screen.
void LeavePlayToTitle();
// The same stage again from its start (during playback the same replay).
void RestartPlay();
