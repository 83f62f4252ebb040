// A play's input drawn from a seed, for long soaks of recording and
// playback: held sets of movement, Shot, Slow and Skip that change every few
// frames, short Bomb presses, and pauses at random moments for random
// lengths. The same seed gives the same input, so a soak that fails can be
// run again as it failed. The draws come from a generator of the checker's
// own; the game's random numbers are not touched.
#pragma once

#include "tools/playcheck/pause_driver.h"

#include <cstdint>
#include <string>
#include <vector>

struct RandomInput {
    std::string script;             // the headless backend's input script
    std::vector<PauseAsk> pauses;   // the pauses asked on top of it
};

// Input for the first `passes` main-loop passes of a play. Escape and R are
// never pressed by the script (the pauses press Escape).
RandomInput MakeRandomInput(uint32_t seed, int64_t passes);
