// The shapes the stand-in images are drawn from: bullet shapes for coloured
// cells, simple creatures for sprites, marked squares for items, framed
// panels, glows, circles and background patterns.
#pragma once

#include "tools/standin/canvas.h"

#include <string_view>

enum class Figure : uint8_t {
    Disc,      // filled ellipse with a dark rim
    Ring,      // ring with a dot in the middle
    Star,      // five-pointed star
    Diamond,   // rhombus (kunai, knives, arrows)
    Card,      // framed card (amulets)
    Beam,      // vertical strip (lasers)
    Creature,  // a figure with head, body and wings (sprites); wide boxes hold a row of them
    Portrait,  // a big creature on a dark panel, labelled (character pictures)
    Cutout,    // a big creature on a clear ground, away from the edges, its label above it
    Item,      // marked square
    Panel,     // framed plain area, labelled, slightly see-through
    Plate,     // the same, opaque
    Glow,      // colour fading out from the centre
    Circle,    // double ring (magic circles, gauges)
    Pattern,   // checked background, labelled
    Solid,     // plain fill
};

bool ParseFigure(std::string_view name, Figure& out);

// Draws the figure filling box. The pixel at the box's centre has exactly the
// colour for every cell figure (Disc .. Creature), so a cut can be told by it.
// border: the frame's thickness of panels and plates; 0 for a 24th of the
// box's shorter side.
void DrawFigure(Canvas& canvas, Box box, Figure figure, Rgba colour, std::string_view label,
                int32_t border = 0);
