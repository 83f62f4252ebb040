// Fonts as FreeType draws them: one face at one size and look (thickness,
// edge, italic), its glyph metrics and its glyph atlas. Measuring and drawing
// share one layout, so a string's width is exactly how far its glyphs reach
// along the pen: the sum of their advances in whole pixels, without the edge.
#pragma once

#include "platform/core/glyph_atlas.h"
#include "platform/core/kit_state.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// A glyph cell placed for drawing, relative to the text's top-left corner
// (the top of its line box), and where its texels lie in the atlas.
struct PlacedGlyph {
    int32_t x, y, w, h;
    int32_t atlasX, atlasY;
};

struct FontFile;
struct TextFontFace;  // the FreeType objects

class TextFont {
public:
    // Null when the file cannot be read as a scalable font.
    static std::unique_ptr<TextFont> Open(const FontFile& file, const KitFont& look);
    ~TextFont();

    // Lays out up to byteLength bytes of UTF-8 text (all of it when negative)
    // and returns its width: the widest line, "\n" starting a new line one
    // font size lower. With glyphs, also places every glyph that has pixels
    // in the atlas and lists it.
    int32_t Layout(const char* text, int32_t byteLength, std::vector<PlacedGlyph>* glyphs);

    // How many characters of the UTF-8 text the face has no glyph for
    // (line breaks and control characters aside).
    int32_t MissingGlyphs(const char* text);

    int32_t Size() const { return size_; }
    // From the top of the line box down to the baseline.
    int32_t Ascent() const { return ascent_; }
    GlyphAtlas& Atlas() { return atlas_; }

private:
    struct Glyph {
        int32_t advance = 0;
        bool placed = false;  // its cell is in the atlas (or it has none)
        int32_t left = 0, top = 0, width = 0, height = 0;  // cell from the pen, top above the baseline
        int32_t atlasX = 0, atlasY = 0;
    };

    TextFont() = default;
    Glyph& Metrics(uint32_t codePoint);
    bool Place(uint32_t codePoint, Glyph& glyph);
    void ForgetPlacements();

    std::unique_ptr<TextFontFace> face_;
    int32_t size_ = 16;
    int32_t ascent_ = 0;
    std::unordered_map<uint32_t, Glyph> glyphs_;
    GlyphAtlas atlas_;
};

// The font for a look (FntCreate's parameters or the default font's), opened
// on first use and kept, and remembered in the look; null when no font file
// is available at all. Whoever changes a look sets its drawnEpoch to -1.
// When that font is being measured ahead (font_measure_ahead.h), waits for it.
TextFont* KitTextFontFor(KitFont& look);
// The same without waiting for the font's measuring: for opening fonts to
// measure ahead, not for measuring or drawing with them.
TextFont* KitTextFontOpenFor(KitFont& look);
// Closes every font and releases their atlases (SysShutdown).
void KitTextFontsReset();
// How many fonts have been opened since the process started.
int32_t KitTextFontsOpened();
