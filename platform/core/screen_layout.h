// Where the 640x480 screen goes in the window.
#pragma once

#include <cstdint>

struct ScreenRect {
    int32_t x = 0, y = 0, w = 0, h = 0;  // y from the window's top
    bool operator==(const ScreenRect&) const = default;
};

// A window's size for the screen scaled by (scaleX, scaleY), each side
// rounded to whole pixels. Scales that give no usable window (not a number,
// zero or less, or more than 16384 pixels) count as 1.
void WindowSizeFor(int32_t screenW, int32_t screenH, double scaleX, double scaleY, int32_t& w,
                   int32_t& h);

// Where the picture is shown in a drawable of the given size: the largest
// centred rectangle of the picture's shape (shapeW x shapeH: the scaled
// window in a window, the screen in full screen), with black bars beside or
// above it. A window of the size asked for is filled exactly.
ScreenRect PresentRect(int32_t shapeW, int32_t shapeH, int32_t drawableW, int32_t drawableH);

// Whether the screen fills the rectangle at whole multiples of its size
// (shown with nearest sampling).
bool IsWholeScale(int32_t screenW, int32_t screenH, const ScreenRect& rect);

// How a rectangle that is not a whole multiple is kept sharp: the screen is
// first enlarged by this whole factor with nearest sampling, then filtered
// down to the rectangle, so that every pixel keeps a solid core and only
// its edges blend. 1 when the rectangle is a whole multiple or no larger
// than the screen (filtered directly).
int32_t SharpStepFactor(int32_t screenW, int32_t screenH, const ScreenRect& rect);
