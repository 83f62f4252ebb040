// The movie images behind the Mov operations, as the renderer and tests see
// them.
#pragma once

#include "platform/core/kit_state.h"

#include <cstdint>

// For the renderer at draw time: the RGBA picture (w x h) of the movie image
// at its current position, and whether it differs from the one handed out
// before (upload only then). Null for a handle that is no live movie, and on
// a backend that wants no pixels (the headless one only keeps the clock).
const uint8_t* MovieFrameForDraw(int32_t handle, int32_t& w, int32_t& h, bool& changed);

// As MovieFrameForDraw, decoding on any backend (tests).
const uint8_t* MovieFrame(int32_t handle, int32_t& w, int32_t& h, bool& changed);

// The state of a movie image; Stopped for a handle that is no live movie.
MovieState MovieStateOf(int32_t handle);
