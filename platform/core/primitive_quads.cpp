// Boxes, circles and lines as quads of whole pixels.
#include "platform/core/sprite_quads.h"

#include "platform/kit.h"
#include "platform/core/trace.h"

#include <algorithm>
#include <cmath>

namespace {

void PushRect(std::vector<QuadCorners>& out, double x1, double y1, double x2, double y2)
{
    if (x2 > x1 && y2 > y1)
        out.push_back({{x1, x2, x2, x1}, {y1, y1, y2, y2}});
}

// A fill covers x1 <= x < x2, y1 <= y < y2; an outline is its 1-pixel border.
void Box(const double* a, std::vector<QuadCorners>& out)
{
    double x1 = std::min(a[0], a[2]), x2 = std::max(a[0], a[2]);
    double y1 = std::min(a[1], a[3]), y2 = std::max(a[1], a[3]);
    if (a[5] != 0.0 || x2 - x1 <= 2 || y2 - y1 <= 2) {
        PushRect(out, x1, y1, x2, y2);
        return;
    }
    PushRect(out, x1, y1, x2, y1 + 1);
    PushRect(out, x1, y2 - 1, x2, y2);
    PushRect(out, x1, y1 + 1, x1 + 1, y2 - 1);
    PushRect(out, x2 - 1, y1 + 1, x2, y2 - 1);
}

// Half the width of the circle's run of pixels in the row whose centre lies
// dy below the circle's centre: pixels whose centres lie within the radius.
int32_t HalfRun(double r, double dy)
{
    double d = r * r - dy * dy;
    return d > 0 ? static_cast<int32_t>(std::floor(std::sqrt(d) + 0.5)) : 0;
}

// A circle of whole-pixel centre and radius, filled or as a 1-pixel ring, one
// or two runs per screen row.
void Circle(const double* a, std::vector<QuadCorners>& out)
{
    double cx = a[0], cy = a[1], r = a[2];
    bool fill = a[4] != 0.0;
    if (!(r > 0) || r > 1e6)
        return;
    double top = std::max(cy - r, 0.0), bottom = std::min(cy + r, double(KitScreenHeight));
    for (double y = top; y < bottom; ++y) {
        double dy = y + 0.5 - cy;
        int32_t outer = HalfRun(r, dy);
        if (outer == 0)
            continue;
        int32_t inner = fill ? 0 : HalfRun(r - 1, dy);
        if (inner == 0) {
            PushRect(out, cx - outer, y, cx + outer, y + 1);
        } else {
            PushRect(out, cx - outer, y, cx - inner, y + 1);
            PushRect(out, cx + inner, y, cx + outer, y + 1);
        }
    }
}

// A line of the given thickness through the centres of the pixels at its
// ends, running from the first end up to the second: a horizontal line from
// x1 to x2 at y covers x1 <= x < x2 and, for thickness t, the t rows centred
// on row y (t = 1: row y only).
void Line(const double* a, std::vector<QuadCorners>& out)
{
    double dx = a[2] - a[0], dy = a[3] - a[1];
    double length = std::hypot(dx, dy);
    if (!(length > 0))
        return;
    double ux = dx / length, uy = dy / length;
    double half = std::max(a[5], 1.0) / 2;
    double sx = a[0] + 0.5 - ux * 0.5, sy = a[1] + 0.5 - uy * 0.5;
    double ex = a[2] + 0.5 - ux * 0.5, ey = a[3] + 0.5 - uy * 0.5;
    double nx = -uy * half, ny = ux * half;
    out.push_back({{sx - nx, ex - nx, ex + nx, sx + nx}, {sy - ny, ey - ny, ey + ny, sy + ny}});
}

}  // namespace

void PrimitiveQuadsFor(const DrawCall& call, std::vector<QuadCorners>& out)
{
    for (int i = 0; i < call.argCount; ++i)
        if (!std::isfinite(call.args[i]))
            return;
    switch (static_cast<KitOp>(call.op)) {
    case KitOp::GfxDrawBox:
        Box(call.args, out);
        break;
    case KitOp::GfxDrawCircle:
        Circle(call.args, out);
        break;
    case KitOp::GfxDrawLine:
        Line(call.args, out);
        break;
    default:
        break;
    }
}
