// Glyph metrics measured ahead on worker threads while loading goes on (the
// real backend's loading of the spell names' many sizes). A font being
// measured is touched by its worker alone: every font lookup waits for the
// workers first (KitTextFontFor), and so does anything that closes fonts.
#pragma once

#include <string>

class TextFont;

// Measures the glyphs of text in the font on a worker; returns at once. A
// font already being measured is waited for first, so one font is never on
// two threads.
void MeasureAhead(TextFont* font, std::string text);
// Waits until every font handed to MeasureAhead is measured.
void WaitForMeasuring();
