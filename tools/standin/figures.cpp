/*
 * Draws each Figure into a box on a Canvas from a single colour, combining the canvas's fills,
 * ellipses, rings and polygons with darker or lighter shades of that colour. ParseFigure maps a
 * lower-case name to the enum through a fixed table, and DrawFigure dispatches to one routine per
 * figure. Star, Diamond, Beam and the creature routines end by setting the box's centre pixel to
 * the exact colour, so the header's centre-pixel rule holds whatever the shape left there.
 * Labelled figures pass their text to DrawLabel inside a box reserved for it.
 */
#include "tools/standin/figures.h"

#include "tools/standin/label.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr Rgba kWhite{255, 255, 255, 255};

struct FigureName {
    const char* name;
    Figure figure;
};

constexpr FigureName kFigureNames[] = {
    {"disc", Figure::Disc},       {"ring", Figure::Ring},         {"star", Figure::Star},
    {"diamond", Figure::Diamond}, {"card", Figure::Card},         {"beam", Figure::Beam},
    {"creature", Figure::Creature}, {"portrait", Figure::Portrait}, {"item", Figure::Item},
    {"panel", Figure::Panel},     {"glow", Figure::Glow},         {"circle", Figure::Circle},
    {"pattern", Figure::Pattern}, {"solid", Figure::Solid},       {"plate", Figure::Plate},
    {"cutout", Figure::Cutout},
};

Box Inset(Box b, int32_t d)
{
    // The box shrinks by d on every side, with width and height clamped at 0 so a small box never
    // goes negative: {0,0,10,6} inset by 4 gives {4,4,2,0}.
    return {b.x + d, b.y + d, std::max(0, b.w - 2 * d), std::max(0, b.h - 2 * d)};
}

void DrawDisc(Canvas& c, Box b, Rgba colour)
{
    // The whole ellipse is drawn dark first, then the full colour is drawn over it shrunk by a
    // tenth of the shorter side (at least 1 pixel), which leaves the dark rim; a 20x20 box gets a
    // 2-pixel rim.
    c.FillEllipse(b, 0.0, Shade(colour, 0.45));
    c.FillEllipse(b, std::max(1.0, std::min(b.w, b.h) / 10.0), colour);
}

void DrawRing(Canvas& c, Box b, Rgba colour)
{
    // The ring is a sixth of the shorter side thick, at least 1.5; the centre dot is a quarter of
    // it, at least 2 pixels, centred with integer division.
    double t = std::max(1.5, std::min(b.w, b.h) / 6.0);
    c.Ring(b, t, colour);
    int32_t dot = std::max(2, std::min(b.w, b.h) / 4);
    c.FillEllipse({b.x + (b.w - dot) / 2, b.y + (b.h - dot) / 2, dot, dot}, 0.0, colour);
}

void DrawStar(Canvas& c, Box b, Rgba colour)
{
    double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0;
    double rx = b.w / 2.0, ry = b.h / 2.0;
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart and starting straight up, alternate between outer tips at
        // full radius and inner corners at 0.45 of it.
        double r = (i % 2 == 0) ? 1.0 : 0.45;
        double a = -M_PI / 2 + i * M_PI / 5;
        points.emplace_back(cx + std::cos(a) * rx * r, cy + std::sin(a) * ry * r);
    }
    c.FillPolygon(points, colour);
    c.Set(b.x + b.w / 2, b.y + b.h / 2, colour);
}

void DrawDiamond(Canvas& c, Box b, Rgba colour)
{
    double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0;
    c.FillPolygon({{cx, double(b.y)}, {double(b.x + b.w), cy}, {cx, double(b.y + b.h)}, {double(b.x), cy}},
                  colour);
    c.Set(b.x + b.w / 2, b.y + b.h / 2, colour);
}

void DrawCard(Canvas& c, Box b, Rgba colour)
{
    Box card = Inset(b, std::max(1, std::min(b.w, b.h) / 8));
    c.Fill(card, colour);
    c.Frame(card, 1, Shade(colour, 0.45));
}

void DrawBeam(Canvas& c, Box b, Rgba colour)
{
    // A translucent strip three fifths as wide as the box carries an opaque core half as wide: a
    // 10-wide box gets a 6-wide strip at x+2 and a 3-wide core at x+3.
    int32_t w = std::max(1, b.w * 3 / 5);
    Box beam{b.x + (b.w - w) / 2, b.y, w, b.h};
    c.Fill(beam, WithAlpha(colour, 160));
    int32_t core = std::max(1, w / 2);
    c.Fill({b.x + (b.w - core) / 2, b.y, core, b.h}, colour);
    c.Set(b.x + b.w / 2, b.y + b.h / 2, colour);
}

void DrawOneCreature(Canvas& c, Box b, Rgba colour)
{
    // The two wing triangles meet at the body's upper middle; each one's lower point lies 0.625 of
    // the way from the centre toward its tip's side, so a tip at 0.02 puts that point at 0.2.
    double w = b.w, h = b.h;
    // Wings behind the body.
    for (double side : {0.02, 0.98})
        c.FillPolygon({{b.x + w * 0.5, b.y + h * 0.45},
                       {b.x + w * side, b.y + h * 0.3},
                       {b.x + w * (0.5 + (side - 0.5) * 0.625), b.y + h * 0.75}},
                      Shade(colour, 0.6));
    // The body fills the lower seven tenths, less a fifth on each side. The head, two fifths tall,
    // is drawn over the body's top in a lighter shade, with black eye pixels a third and two
    // thirds of the way across.
    Box body{b.x + b.w / 5, b.y + b.h * 3 / 10, b.w - 2 * (b.w / 5), b.h - b.h * 3 / 10};
    c.FillEllipse(body, 0.0, colour);
    Box head{b.x + b.w * 3 / 10, b.y, b.w - 2 * (b.w * 3 / 10), b.h * 2 / 5};
    c.FillEllipse(head, 0.0, Shade(colour, 1.5));
    int32_t eyeY = head.y + head.h / 2;
    c.Set(head.x + head.w / 3, eyeY, Rgba{0, 0, 0, 255});
    c.Set(head.x + head.w * 2 / 3, eyeY, Rgba{0, 0, 0, 255});
    c.Set(b.x + b.w / 2, b.y + b.h / 2, colour);
}

// A row of creatures across a wide box, an odd number so that one stands in the middle.
void DrawCreatures(Canvas& c, Box b, Rgba colour)
{
    // There is one creature for each box height of width, made odd by dropping one. A 50x10 box
    // holds 5; a 40x10 box fits 4, so it holds 3 cells 13 wide starting at the left edge, with the
    // one spare pixel on the right.
    int32_t count = b.h > 0 ? std::max(1, b.w / b.h) : 1;
    if (count % 2 == 0)
        --count;
    int32_t cellW = b.w / count;
    int32_t left = b.x + (b.w - cellW * count) / 2;
    for (int32_t i = 0; i < count; ++i)
        DrawOneCreature(c, {left + i * cellW, b.y, cellW, b.h}, colour);
    c.Set(b.x + b.w / 2, b.y + b.h / 2, colour);
}

// A see-through panel, or an opaque one (plate) for pictures that hide what lies beneath.
void DrawPanel(Canvas& c, Box b, Rgba colour, std::string_view label, uint8_t alpha, int32_t border)
{
    c.Fill(b, WithAlpha(Shade(colour, 0.35), alpha));
    // A border of 0 uses a 24th of the shorter side, at least 1 pixel; the white label sits 2
    // pixels inside the box.
    c.Frame(b, border > 0 ? border : std::max(1, std::min(b.w, b.h) / 24), colour);
    DrawLabel(c, label, Inset(b, 2), kWhite);
}

void DrawPortrait(Canvas& c, Box b, Rgba colour, std::string_view label)
{
    c.Fill(b, WithAlpha(Shade(colour, 0.25), 200));
    // The label band is a fifth of the height, capped at 40 pixels. The creature fills the rest,
    // inset by a twelfth of the shorter side, no wider than three quarters of its height, and
    // centred.
    int32_t labelH = std::min(b.h / 5, 40);
    Box figure = Inset({b.x, b.y, b.w, b.h - labelH}, std::min(b.w, b.h) / 12);
    int32_t fw = std::min(figure.w, figure.h * 3 / 4);
    DrawOneCreature(c, {figure.x + (figure.w - fw) / 2, figure.y, fw, figure.h}, colour);
    DrawLabel(c, label, {b.x, b.y + b.h - labelH, b.w, labelH}, kWhite);
    c.Frame(b, 2, colour);
}

// Screens place these pictures partly off the screen and write over their
// lower part: the creature keeps off the edges and the label stands above it.
void DrawCutout(Canvas& c, Box b, Rgba colour, std::string_view label)
{
    int32_t labelH = std::min(b.h / 5, 40);
    int32_t margin = b.w / 8;
    // The label band stays at the top with the creature below it, kept an eighth of the width away
    // from the sides and the bottom; the sizes are clamped at 0 for tiny boxes.
    Box figure{b.x + margin, b.y + labelH, std::max(0, b.w - 2 * margin), std::max(0, b.h - labelH - margin)};
    int32_t fw = std::min(figure.w, figure.h * 3 / 4);
    DrawOneCreature(c, {figure.x + (figure.w - fw) / 2, figure.y, fw, figure.h}, colour);
    DrawLabel(c, label, {figure.x, b.y, figure.w, labelH}, kWhite);
}

void DrawItem(Canvas& c, Box b, Rgba colour, std::string_view label)
{
    Box square = Inset(b, 1);
    c.Fill(square, colour);
    c.Frame(square, std::max(1, square.w / 12), kWhite);
    // Only the first two characters of the label are drawn in the square.
    DrawLabel(c, label.substr(0, std::min<size_t>(label.size(), 2)), Inset(square, 1), kWhite);
}

void DrawCircle(Canvas& c, Box b, Rgba colour)
{
    double t = std::max(2.0, std::min(b.w, b.h) / 16.0);
    c.Ring(b, t, colour);
    // The inner ring sits three thicknesses inside the outer one, half as thick (at least 1 pixel)
    // and translucent.
    c.Ring(Inset(b, static_cast<int32_t>(t * 3)), std::max(1.0, t / 2), WithAlpha(colour, 180));
}

void DrawPattern(Canvas& c, Box b, Rgba colour, std::string_view label)
{
    // Checker squares are an eighth of the shorter side, at least 8 pixels. Since x and y step by
    // whole squares, the parity of (x+y)/square alternates the two shades, and squares at the edge
    // are cut to the box. The label is inset by a quarter of the width on every side.
    int32_t square = std::max(8, std::min(b.w, b.h) / 8);
    for (int32_t y = 0; y < b.h; y += square)
        for (int32_t x = 0; x < b.w; x += square)
            c.Fill({b.x + x, b.y + y, std::min(square, b.w - x), std::min(square, b.h - y)},
                   ((x + y) / square) % 2 ? Shade(colour, 0.5) : Shade(colour, 0.35));
    DrawLabel(c, label, Inset(b, b.w / 4), kWhite);
}

}  // namespace

bool ParseFigure(std::string_view name, Figure& out)
{
    // The match is exact and case-sensitive; out is left untouched when no name matches.
    for (const FigureName& f : kFigureNames)
        if (name == f.name) {
            out = f.figure;
            return true;
        }
    return false;
}

void DrawFigure(Canvas& canvas, Box box, Figure figure, Rgba colour, std::string_view label, int32_t border)
{
    switch (figure) {
    case Figure::Disc: DrawDisc(canvas, box, colour); break;
    case Figure::Ring: DrawRing(canvas, box, colour); break;
    case Figure::Star: DrawStar(canvas, box, colour); break;
    case Figure::Diamond: DrawDiamond(canvas, box, colour); break;
    case Figure::Card: DrawCard(canvas, box, colour); break;
    case Figure::Beam: DrawBeam(canvas, box, colour); break;
    case Figure::Creature: DrawCreatures(canvas, box, colour); break;
    case Figure::Portrait: DrawPortrait(canvas, box, colour, label); break;
    case Figure::Cutout: DrawCutout(canvas, box, colour, label); break;
    case Figure::Item: DrawItem(canvas, box, colour, label); break;
    // Panel and Plate share one routine and differ only in fill alpha, 220 against 255.
    case Figure::Panel: DrawPanel(canvas, box, colour, label, 220, border); break;
    case Figure::Plate: DrawPanel(canvas, box, colour, label, 255, border); break;
    case Figure::Glow: canvas.Glow(box, colour); break;
    case Figure::Circle: DrawCircle(canvas, box, colour); break;
    case Figure::Pattern: DrawPattern(canvas, box, colour, label); break;
    case Figure::Solid: canvas.Fill(box, colour); break;
    }
}
