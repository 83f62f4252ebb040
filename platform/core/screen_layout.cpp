#include "platform/core/screen_layout.h"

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

ScreenRect PresentRect(int32_t screenW, int32_t screenH, int32_t drawableW, int32_t drawableH,
                       bool letterbox)
{
    if (!letterbox || drawableW <= 0 || drawableH <= 0)
        return {0, 0, drawableW, drawableH};
    // Width over height against the screen's shape, in integers.
    int64_t wide = int64_t(drawableW) * screenH, tall = int64_t(drawableH) * screenW;
    int32_t w = drawableW, h = drawableH;
    if (wide > tall)
        w = static_cast<int32_t>(tall / screenH);
    else
        h = static_cast<int32_t>(wide / screenW);
    return {(drawableW - w) / 2, (drawableH - h) / 2, w, h};
}

bool IsWholeScale(int32_t screenW, int32_t screenH, const ScreenRect& rect)
{
    return rect.w > 0 && rect.h > 0 && rect.w % screenW == 0 && rect.h % screenH == 0;
}
