// An RGBA raster for the stand-in images, with the few shapes they are
// drawn from, written out as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

// Colour scaled towards black (f < 1) or white (f > 1), alpha kept.
Rgba Shade(Rgba c, double f);
Rgba WithAlpha(Rgba c, uint8_t a);

struct Box {
    int32_t x = 0, y = 0, w = 0, h = 0;
};

class Canvas {
public:
    Canvas(int32_t width, int32_t height);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    Rgba At(int32_t x, int32_t y) const;
    void Set(int32_t x, int32_t y, Rgba c);  // ignores pixels outside

    void Fill(Box box, Rgba c);
    void Frame(Box box, int32_t thickness, Rgba c);
    // The ellipse inscribed in box, shrunk by inset pixels on every side.
    void FillEllipse(Box box, double inset, Rgba c);
    // A ring of the given thickness inside the inscribed ellipse.
    void Ring(Box box, double thickness, Rgba c);
    // Polygon in pixel coordinates (even-odd rule, sampled at pixel centres).
    void FillPolygon(const std::vector<std::pair<double, double>>& points, Rgba c);
    // Colour fading out from the centre of box to its inscribed ellipse.
    void Glow(Box box, Rgba c);

    // The canvas as an RGBA PNG file; empty when the encoder fails.
    std::vector<uint8_t> PngBytes() const;

private:
    int32_t width_;
    int32_t height_;
    std::vector<Rgba> pixels_;
};
