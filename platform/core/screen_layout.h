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

// Where the screen is shown in a drawable of the given size: the whole of it
// in a window (its own scale), or the largest centred rectangle of the
// screen's shape in full screen, with black bars beside or above it.
ScreenRect PresentRect(int32_t screenW, int32_t screenH, int32_t drawableW, int32_t drawableH,
                       bool letterbox);

// Whether the screen fills the rectangle at whole multiples of its size
// (shown with nearest sampling; other sizes are filtered).
bool IsWholeScale(int32_t screenW, int32_t screenH, const ScreenRect& rect);
