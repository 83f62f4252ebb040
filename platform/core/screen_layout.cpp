/*
 * Places the screen picture in the window: WindowSizeFor scales each side on its own, PresentRect
 * letterboxes the shape into the drawable, and the last two functions judge that rectangle against
 * the screen size.
 */
#include "platform/core/screen_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMaxWindowSide = 16384;

int32_t ScaledSide(int32_t side, double scale)
{
    double v = std::round(side * scale);
    return (std::isfinite(v) && v >= 1 && v <= kMaxWindowSide) ? static_cast<int32_t>(v) : side;
}

}  // namespace

void WindowSizeFor(int32_t screenW, int32_t screenH, double scaleX, double scaleY, int32_t& w,
                   int32_t& h)
{
    w = ScaledSide(screenW, scaleX);
    h = ScaledSide(screenH, scaleY);
}

ScreenRect PresentRect(int32_t shapeW, int32_t shapeH, int32_t drawableW, int32_t drawableH)
{
    if (shapeW <= 0 || shapeH <= 0 || drawableW <= 0 || drawableH <= 0)
        return {0, 0, std::max(drawableW, 0), std::max(drawableH, 0)};
    // Width over height against the shape, in integers.
    int64_t wide = int64_t(drawableW) * shapeH, tall = int64_t(drawableH) * shapeW;
    int32_t w = drawableW, h = drawableH;
    // Example: shape 640x480 in a 1920x1080 drawable gives wide = 921600 > tall = 691200, so w =
    // 691200 / 480 = 1440, h = 1080 and x = 240.
    if (wide > tall)
        w = static_cast<int32_t>(tall / shapeH);
    else
        h = static_cast<int32_t>(wide / shapeW);
    return {(drawableW - w) / 2, (drawableH - h) / 2, w, h};
}

bool IsWholeScale(int32_t screenW, int32_t screenH, const ScreenRect& rect)
{
    return rect.w > 0 && rect.h > 0 && rect.w % screenW == 0 && rect.h % screenH == 0;
}

int32_t SharpStepFactor(int32_t screenW, int32_t screenH, const ScreenRect& rect)
{
    if (IsWholeScale(screenW, screenH, rect) || (rect.w <= screenW && rect.h <= screenH))
        return 1;
    // Each side is rounded up so the enlarged screen covers the rectangle; 1440x1080 from 640x480
    // gives 3 and 3, so 3.
    int32_t fx = (rect.w + screenW - 1) / screenW, fy = (rect.h + screenH - 1) / screenH;
    return std::max(fx, fy);
}
