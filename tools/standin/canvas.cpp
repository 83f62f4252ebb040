/*
 * An RGBA raster stored row by row in one flat vector, with clipped pixel writes, a few shape
 * fills and PNG encoding through libpng's simplified API. Every shape walks the pixels of its box
 * and tests each pixel centre, then calls Set, so shapes that cross the canvas edge are clipped by
 * Set rather than by the loops. Later draws overwrite earlier pixels outright: alpha is stored as
 * given, never blended.
 */
#include "tools/standin/canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

Rgba Shade(Rgba c, double f)
{
    auto channel = [f](uint8_t v) {
        // Below 1 the channel is scaled toward black; above 1 it moves toward 255 by f-1 of the
        // gap. With v=100, f=0.5 gives 50, and f=1.5 gives 100+155*0.5=177.5, which is clamped and
        // truncated to 177.
        double out = f <= 1.0 ? v * f : v + (255 - v) * (f - 1.0);
        return static_cast<uint8_t>(std::clamp(out, 0.0, 255.0));
    };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

Rgba WithAlpha(Rgba c, uint8_t a)
{
    c.a = a;
    return c;
}

// Pixels start as fully transparent black, not the Rgba default of opaque black.
Canvas::Canvas(int32_t width, int32_t height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, Rgba{0, 0, 0, 0})
{
}

Rgba Canvas::At(int32_t x, int32_t y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return Rgba{0, 0, 0, 0};
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Canvas::Set(int32_t x, int32_t y, Rgba c)
{
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
        pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void Canvas::Fill(Box box, Rgba c)
{
    for (int32_t y = box.y; y < box.y + box.h; ++y)
        for (int32_t x = box.x; x < box.x + box.w; ++x)
            Set(x, y, c);
}

// The four bands overlap at the corners: the top and bottom bands span the full width, and the
// sides span the full height.
void Canvas::Frame(Box box, int32_t t, Rgba c)
{
    Fill({box.x, box.y, box.w, t}, c);
    Fill({box.x, box.y + box.h - t, box.w, t}, c);
    Fill({box.x, box.y, t, box.h}, c);
    Fill({box.x + box.w - t, box.y, t, box.h}, c);
}

namespace {

// Where a pixel centre lies against the inscribed ellipse of box shrunk by
// inset: below 1 inside.
double EllipseDistance(Box box, double inset, int32_t x, int32_t y)
{
    // When the inset leaves no radius, 2 is returned, which is always outside, so the shape simply
    // draws nothing.
    double rx = box.w / 2.0 - inset, ry = box.h / 2.0 - inset;
    if (rx <= 0 || ry <= 0)
        return 2.0;
    // Distances are measured at pixel centres. For box {0,0,4,4}, pixel (0,0) has
    // dx=dy=(0.5-2)/2=-0.75 and a distance of about 1.06, so it lies just outside.
    double dx = (x + 0.5 - (box.x + box.w / 2.0)) / rx;
    double dy = (y + 0.5 - (box.y + box.h / 2.0)) / ry;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void Canvas::FillEllipse(Box box, double inset, Rgba c)
{
    for (int32_t y = box.y; y < box.y + box.h; ++y)
        for (int32_t x = box.x; x < box.x + box.w; ++x)
            if (EllipseDistance(box, inset, x, y) <= 1.0)
                Set(x, y, c);
}

void Canvas::Ring(Box box, double thickness, Rgba c)
{
    for (int32_t y = box.y; y < box.y + box.h; ++y)
        for (int32_t x = box.x; x < box.x + box.w; ++x)
            if (EllipseDistance(box, 0.0, x, y) <= 1.0 && EllipseDistance(box, thickness, x, y) > 1.0)
                Set(x, y, c);
}

void Canvas::FillPolygon(const std::vector<std::pair<double, double>>& points, Rgba c)
{
    if (points.size() < 3)
        return;
    double minY = points[0].second, maxY = minY;
    for (const auto& p : points) {
        minY = std::min(minY, p.second);
        maxY = std::max(maxY, p.second);
    }
    // Every pixel row that the polygon spans is scanned, and each row is sampled at its centre,
    // y+0.5.
    for (int32_t y = static_cast<int32_t>(std::floor(minY)); y <= static_cast<int32_t>(maxY); ++y) {
        double sy = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            auto [x1, y1] = points[j];
            auto [x2, y2] = points[i];
            // An edge counts only when it crosses the sample line. The test is half-open, so a
            // vertex lying exactly on the line is counted once, and horizontal edges never
            // qualify, so the division below never divides by zero.
            if ((y1 <= sy) != (y2 <= sy))
                xs.push_back(x1 + (sy - y1) * (x2 - x1) / (y2 - y1));
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings are taken in pairs to bound the inside spans (even-odd rule); a pixel
        // is filled when its centre x+0.5 lies between xs[k] and xs[k+1].
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            for (int32_t x = static_cast<int32_t>(std::ceil(xs[k] - 0.5));
                 x + 0.5 <= xs[k + 1]; ++x)
                Set(x, y, c);
    }
}

void Canvas::Glow(Box box, Rgba c)
{
    for (int32_t y = box.y; y < box.y + box.h; ++y)
        for (int32_t x = box.x; x < box.x + box.w; ++x) {
            double d = EllipseDistance(box, 0.0, x, y);
            // Alpha falls off as 1-d²: full at the centre, three quarters at half the radius, and
            // zero at the rim.
            if (d <= 1.0)
                Set(x, y, WithAlpha(c, static_cast<uint8_t>(c.a * (1.0 - d * d))));
        }
}

std::vector<uint8_t> Canvas::PngBytes() const
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    // The first call, with a null buffer, only measures the encoded size; the second writes into a
    // buffer of that size, and the resize trims it to what was actually written.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), 0, nullptr))
        return {};
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels_.data(), 0, nullptr))
        return {};
    bytes.resize(size);
    return bytes;
}
