// Glyph metrics measured ahead on worker threads while loading goes on (the
// spell names' many sizes, on either backend). A font being measured is
// touched by its worker alone: a font lookup waits for the font it finds
// (KitTextFontFor), and anything that closes fonts waits for every one.
#pragma once

#include <string>

class TextFont;

// Measures the glyphs of text in the font on a worker; returns at once. A
// font already being measured is waited for first, so one font is never on
// two threads.
void MeasureAhead(TextFont* font, std::string text);
// Waits until every font handed to MeasureAhead is measured.
void WaitForMeasuring();
// Waits until this font is measured, when it was handed to MeasureAhead;
// other fonts may still be being measured meanwhile.
void WaitForMeasuring(const TextFont* font);
