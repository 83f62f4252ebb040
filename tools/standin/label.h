// Short labels on the stand-in images, in a small built-in 5×7 pixel font
// (upper-case letters, digits and - _ .), so that a player can tell the
// images apart.
#pragma once

#include "tools/standin/canvas.h"

#include <string_view>

// Width and height in pixels of a label at a scale.
int32_t LabelWidth(std::string_view text, int32_t scale);
inline int32_t LabelHeight(int32_t scale) { return 7 * scale; }

// The largest scale (up to 4) at which the text fits in box with a margin;
// 0 when it does not fit at all.
int32_t LabelScaleFor(std::string_view text, Box box);

// Draws the text centred in box, with a dark shadow; nothing when it does not fit.
void DrawLabel(Canvas& canvas, std::string_view text, Box box, Rgba colour);
