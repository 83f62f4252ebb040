// Where each image draw of the kit puts its picture.
#include "platform/core/sprite_quads.h"

#include "platform/core/trace.h"

#include <algorithm>
#include <cmath>

namespace {

// A source rectangle clipped to the image, with the strips cut off each side.
struct ClippedPart {
    int32_t x, y, w, h;
    int32_t cutLeft, cutTop, cutRight, cutBottom;
};

// Truncates toward zero and clamps in 64 bits so x + w cannot overflow. Example: image 100 wide,
// sx -5, sw 20 gives x 0, w 15, cutLeft 5, cutRight 0.
bool ClipPart(double sx, double sy, double sw, double sh, const ImageView& image, ClippedPart& out)
{
    int32_t x = static_cast<int32_t>(sx), y = static_cast<int32_t>(sy);
    int32_t w = static_cast<int32_t>(sw), h = static_cast<int32_t>(sh);
    // Sizes below 1 (after truncation) give no part.
    if (w <= 0 || h <= 0)
        return false;
    int64_t x1 = std::clamp<int64_t>(x, 0, image.width), x2 = std::clamp<int64_t>(int64_t(x) + w, 0, image.width);
    int64_t y1 = std::clamp<int64_t>(y, 0, image.height), y2 = std::clamp<int64_t>(int64_t(y) + h, 0, image.height);
    // A rectangle wholly outside the image draws nothing.
    if (x2 <= x1 || y2 <= y1)
        return false;
    out = {int32_t(x1), int32_t(y1), int32_t(x2 - x1), int32_t(y2 - y1),
           int32_t(x1 - x), int32_t(y1 - y), int32_t(int64_t(x) + w - x2), int32_t(int64_t(y) + h - y2)};
    return true;
}

ClippedPart WholeImage(const ImageView& image)
{
    return {0, 0, image.width, image.height, 0, 0, 0, 0};
}

// An upright picture with its top-left at (x, y).
QuadCorners Upright(double x, double y, double w, double h, bool mirror)
{
    // Mirroring swaps the x of left and right, flipping the texture horizontally; corners run
    // top-left, top-right, bottom-right, bottom-left of the source.
    double left = mirror ? x + w : x, right = mirror ? x : x + w;
    return {{left, right, right, left}, {y, y, y + h, y + h}};
}

// A picture whose top-left corner lies at offset (u0, v0) and bottom-right at
// (u1, v1) from a pivot at (px, py), scaled and turned about the pivot.
QuadCorners Turned(double px, double py, double u0, double v0, double u1, double v1, double scale,
                   double angle, bool mirror)
{
    // Negating the horizontal offsets flips the picture in its own frame before it is turned.
    if (mirror) {
        u0 = -u0;
        u1 = -u1;
    }
    // A rotation matrix scaled by scale, with angle in radians.
    double c = std::cos(angle) * scale, s = std::sin(angle) * scale;
    const double us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    QuadCorners q;
    for (int i = 0; i < 4; ++i) {
        q.x[i] = px + (us[i] * c - vs[i] * s);
        q.y[i] = py + (us[i] * s + vs[i] * c);
    }
    return q;
}

// A part turned about its own centre (as if unclipped).
QuadCorners TurnedAboutCentre(double cx, double cy, double w, double h, const ClippedPart& p,
                              double scale, double angle, bool mirror)
{
    // The clipped part's offsets from the unclipped centre shrink by the cut strips, keeping it
    // where it lay in the whole. Example: w 20, cutLeft 5 gives u0 -5 and u1 10.
    return Turned(cx, cy, -w / 2 + p.cutLeft, -h / 2 + p.cutTop, w / 2 - p.cutRight,
                  h / 2 - p.cutBottom, scale, angle, mirror);
}

// A part turned about a pivot given in the (unclipped) part.
QuadCorners TurnedAboutPivot(double x, double y, double pivotX, double pivotY, double w, double h,
                             const ClippedPart& p, double scale, double angle)
{
    // The pivot is measured from the unclipped part's top-left; this form is never mirrored.
    return Turned(x, y, -pivotX + p.cutLeft, -pivotY + p.cutTop, w - pivotX - p.cutRight,
                  h - pivotY - p.cutBottom, scale, angle, false);
}

void SetSource(PictureQuad& out, const ClippedPart& p)
{
    out.srcX = p.x;
    out.srcY = p.y;
    out.srcW = p.w;
    out.srcH = p.h;
}

bool Flag(const DrawCall& call, int i)
{
    // Any non-zero value, NaN included, counts as set.
    return call.args[i] != 0.0;
}

}  // namespace

bool ImageQuadFor(const DrawCall& call, PictureQuad& out)
{
    const ImageView& image = call.image;
    const double* a = call.args;
    if (image.width <= 0 || image.height <= 0)
        return false;
    // Ops on the whole image keep this source; part ops replace it through ClipPart.
    ClippedPart p = WholeImage(image);
    switch (static_cast<KitOp>(call.op)) {
    case KitOp::GfxDrawImage:
    case KitOp::GfxDrawImageMirrored: {
        bool mirror = static_cast<KitOp>(call.op) == KitOp::GfxDrawImageMirrored;
        out.at = Upright(a[0], a[1], image.width, image.height, mirror);
        out.transparent = Flag(call, 3);
        break;
    }
    case KitOp::GfxDrawImagePart: {
        if (!ClipPart(a[2], a[3], a[4], a[5], image, p))
            return false;
        bool mirror = Flag(call, 8);
        // Mirrored, the strip cut off the source's right shows on the left.
        double shift = mirror ? p.cutRight : p.cutLeft;
        // Example: unmirrored, a cutLeft of 5 moves the picture 5 to the right, so the visible
        // texels stay where the unclipped part would have shown them.
        out.at = Upright(a[0] + shift, a[1] + p.cutTop, p.w, p.h, mirror);
        out.transparent = Flag(call, 7);
        break;
    }
    case KitOp::GfxDrawImageStretched:
        // Arguments are opposite corners (x1, y1) and (x2, y2); the picture stretches between
        // them.
        out.at = {{a[0], a[2], a[2], a[0]}, {a[1], a[1], a[3], a[3]}};
        out.transparent = Flag(call, 5);
        break;
    case KitOp::GfxDrawImageRotated:
        out.at = TurnedAboutCentre(a[0], a[1], image.width, image.height, p, a[2], a[3], Flag(call, 6));
        out.transparent = Flag(call, 5);
        break;
    case KitOp::GfxDrawImageRotatedAbout:
        out.at = TurnedAboutPivot(a[0], a[1], a[2], a[3], image.width, image.height, p, a[4], a[5]);
        out.transparent = Flag(call, 7);
        break;
    case KitOp::GfxDrawImagePartRotated:
    case KitOp::GfxDrawImagePartRotatedF:
        if (!ClipPart(a[2], a[3], a[4], a[5], image, p))
            return false;
        // The requested part size, truncated as ClipPart truncates it, so the centre matches the
        // unclipped part.
        out.at = TurnedAboutCentre(a[0], a[1], static_cast<int32_t>(a[4]), static_cast<int32_t>(a[5]),
                                   p, a[6], a[7], Flag(call, 10));
        out.transparent = Flag(call, 9);
        break;
    case KitOp::GfxDrawImagePartRotatedAbout:
        if (!ClipPart(a[2], a[3], a[4], a[5], image, p))
            return false;
        out.at = TurnedAboutPivot(a[0], a[1], a[6], a[7], static_cast<int32_t>(a[4]),
                                  static_cast<int32_t>(a[5]), p, a[8], a[9]);
        out.transparent = Flag(call, 11);
        break;
    case KitOp::GfxDrawImageQuad:
        // The four corners come in the same order as Upright's.
        out.at = {{a[0], a[2], a[4], a[6]}, {a[1], a[3], a[5], a[7]}};
        out.transparent = Flag(call, 9);
        break;
    default:
        return false;
    }
    SetSource(out, p);
    // NaN or infinite arguments give non-finite corners and reject the draw.
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(out.at.x[i]) || !std::isfinite(out.at.y[i]))
            return false;
    return true;
}
