// What the game does on the pass whose menu choice starts a play.
#pragma once

// Starts opening the chosen stage's movie on a worker, so that it is open
// by the play's first pass, two passes on. A replay names its stage only
// once its header is read, in the StartPlay pass: nothing then.
void PrefetchChosenStageMovie();
