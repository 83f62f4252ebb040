/*
 * Opens FreeType faces for font looks, measures glyph advances, and renders each glyph's fill and
 * outer edge into the font's atlas the first time it is drawn. A process-wide cache maps face
 * names to font files, and a file plus the look's fields to one shared TextFont. When the font
 * list changes or the fonts are reset, the cache is emptied after WaitForMeasuring, and its epoch
 * moves on so each look looks its font up again. Layout walks the text once to measure and, given
 * a glyph list, also places glyphs, starting the atlas over once if it fills.
 */
#include "platform/core/text_font.h"

#include "platform/core/font_file_bytes.h"
#include "platform/core/font_list.h"
#include "platform/core/font_measure_ahead.h"
#include "platform/core/font_resolve.h"
#include "platform/core/utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr int32_t kMinSize = 1;
constexpr int32_t kMaxSize = 256;
constexpr int32_t kDefaultEdge = 1;   // edge size -1
constexpr int32_t kMaxEdge = 16;
// Thicknesses up to this draw without emboldening.
constexpr int32_t kPlainThickness = 6;
constexpr int32_t kMaxThickness = 14;  // emboldened by a third of the size at most
constexpr FT_Fixed kItalicShear = 0x3333;  // 0.2
// Only looks of this type get an edge.
constexpr int32_t kEdgedType = 19;

FT_Library Library()
{
    // FreeType is initialised once; if that fails, the library stays null and every Open returns
    // null.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0)
            l = nullptr;
        return l;
    }();
    return lib;
}

int32_t EdgeRadius(const KitFont& look)
{
    if (look.type != kEdgedType)
        return 0;
    // An edgeSize of -1 gives 1 pixel, 20 is capped at 16, and 0 gives no edge.
    return look.edgeSize < 0 ? kDefaultEdge : std::min(look.edgeSize, kMaxEdge);
}

// One glyph rendered to 8-bit coverage; left and top from the pen on the baseline (y up).
struct Coverage {
    int32_t left = 0, top = 0, width = 0, rows = 0;
    std::vector<uint8_t> data;
};

Coverage Render(FT_Glyph glyph)
{
    Coverage c;
    // Converting with destroy set replaces the glyph by its bitmap, so Render frees whichever
    // glyph it ends up holding.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(glyph);
        return c;
    }
    auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& b = bitmap->bitmap;
    if (b.pixel_mode == FT_PIXEL_MODE_GRAY && b.width > 0 && b.rows > 0) {
        c.left = bitmap->left;
        c.top = bitmap->top;
        c.width = static_cast<int32_t>(b.width);
        c.rows = static_cast<int32_t>(b.rows);
        c.data.resize(static_cast<size_t>(c.width) * c.rows);
        // Rows are copied one by one because the bitmap's pitch can differ from its width.
        for (int32_t y = 0; y < c.rows; ++y)
            std::copy_n(b.buffer + static_cast<ptrdiff_t>(y) * b.pitch, c.width, &c.data[static_cast<size_t>(y) * c.width]);
    }
    FT_Done_Glyph(glyph);
    return c;
}

uint8_t At(const Coverage& c, int32_t x, int32_t y)
{
    // Glyph space has y going up from the baseline: with top 10, y 10 reads row 0 and y 1 reads
    // row 9. Points outside the bitmap read 0, so fill and edge can both be sampled over their
    // union.
    int32_t cx = x - c.left, cy = c.top - y;  // y: rows above the baseline
    if (cx < 0 || cy < 0 || cx >= c.width || cy >= c.rows)
        return 0;
    return c.data[static_cast<size_t>(cy) * c.width + cx];
}

std::string LookKey(const FontFile& file, const KitFont& look)
{
    // Every look field that changes how glyphs render is in the key, so looks that differ only
    // elsewhere share one TextFont.
    return file.path + '\n' + std::to_string(file.faceIndex) + ' ' + std::to_string(look.size) + ' ' +
           std::to_string(look.thickness) + ' ' + std::to_string(look.type) + ' ' +
           std::to_string(look.edgeSize) + ' ' + std::to_string(look.italic);
}

// The fonts opened so far, by face name and by look. Lives to the end of the
// process (never destroyed, so nothing runs after the backend is gone).
struct FontCache {
    int32_t generation = -1;
    int32_t epoch = 0;  // counts the times the cache was emptied
    // A face name that cannot be resolved is kept as nullopt, so it is not resolved again.
    std::unordered_map<std::string, std::optional<FontFile>> files;
    std::unordered_map<std::string, std::unique_ptr<TextFont>> fonts;
};

// Counts successful opens; a reset never lowers it.
int32_t gFontsOpened = 0;

FontCache& Cache()
{
    static FontCache* cache = new FontCache;
    // The fonts are destroyed only after WaitForMeasuring returns. The epoch bump makes every
    // look's remembered font stale.
    if (cache->generation != FontListGeneration()) {
        WaitForMeasuring();
        cache->files.clear();
        cache->fonts.clear();
        cache->generation = FontListGeneration();
        ++cache->epoch;
    }
    return *cache;
}

}  // namespace

struct TextFontFace {
    std::shared_ptr<const FontFileBytes> file;  // outlives the face that reads it
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    FT_Pos embolden = 0;  // 26.6
    // Members are destroyed after this body in reverse order, so the face is done before the file
    // bytes it reads are released.
    ~TextFontFace()
    {
        if (stroker)
            FT_Stroker_Done(stroker);
        if (face)
            FT_Done_Face(face);
    }
};

std::unique_ptr<TextFont> TextFont::Open(const FontFile& file, const KitFont& look)
{
    FT_Library lib = Library();
    if (!lib)
        return nullptr;
    auto f = std::make_unique<TextFontFace>();
    f->file = MapFontFile(file.path);
    // The face reads straight from the mapped bytes, which is why TextFontFace keeps them;
    // bitmap-only faces are refused.
    if (!f->file ||
        FT_New_Memory_Face(lib, f->file->Data(), static_cast<FT_Long>(f->file->Size()), file.faceIndex, &f->face) != 0 ||
        !FT_IS_SCALABLE(f->face))
        return nullptr;
    int32_t size = std::clamp(look.size, kMinSize, kMaxSize);
    if (FT_Set_Pixel_Sizes(f->face, 0, static_cast<FT_UInt>(size)) != 0)
        return nullptr;
    if (look.italic) {
        // In 16.16 fixed point, x gains 0.2 of y, which slants glyphs to the right.
        FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
        FT_Set_Transform(f->face, &shear, nullptr);
    }
    if (look.thickness > kPlainThickness) {
        // Example: thickness 10 at size 24 gives extra 4 and 4*24*64/24 = 256, which is four
        // pixels in 26.6. Thickness 14 gives eight pixels, a third of the size.
        int32_t extra = std::min(look.thickness, kMaxThickness) - kPlainThickness;
        f->embolden = static_cast<FT_Pos>(extra * size * 64 / 24);
    }
    // If the stroker cannot be created, the font opens without an edge rather than failing. The
    // radius is given in 26.6.
    if (int32_t edge = EdgeRadius(look); edge > 0 && FT_Stroker_New(lib, &f->stroker) == 0)
        FT_Stroker_Set(f->stroker, edge * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);

    std::unique_ptr<TextFont> font(new TextFont);
    ++gFontsOpened;
    font->size_ = size;
    // The 26.6 ascender is rounded to whole pixels: 1000 (15.625) becomes 16.
    font->ascent_ = static_cast<int32_t>((f->face->size->metrics.ascender + 32) >> 6);
    font->face_ = std::move(f);
    return font;
}

TextFont::~TextFont() = default;

TextFont::Glyph& TextFont::Metrics(uint32_t codePoint)
{
    // Advances are loaded once per code point and survive atlas resets. A glyph that fails to load
    // advances 0. The advance comes from the plain outline, so emboldening and the edge do not
    // change it.
    auto [it, added] = glyphs_.try_emplace(codePoint);
    if (added) {
        FT_Face face = face_->face;
        if (FT_Load_Glyph(face, FT_Get_Char_Index(face, codePoint), FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0)
            it->second.advance = static_cast<int32_t>((face->glyph->advance.x + 32) >> 6);
    }
    return it->second;
}

// Renders the glyph's fill and edge and puts its cell into the atlas; false
// when the atlas is full.
bool TextFont::Place(uint32_t codePoint, Glyph& glyph)
{
    FT_Face face = face_->face;
    // Glyphs that cannot be loaded, or are not outlines, count as placed with no cell, so they
    // advance but draw nothing.
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, codePoint), FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        glyph.placed = true;
        return true;
    }
    if (face_->embolden > 0)
        FT_Outline_Embolden(&face->glyph->outline, face_->embolden);
    FT_Glyph outline;
    if (FT_Get_Glyph(face->glyph, &outline) != 0) {
        glyph.placed = true;
        return true;
    }
    Coverage edge;
    FT_Glyph stroked;
    // The edge is the outline's outer border, stroked at the edge radius; without a stroker, edge
    // stays empty.
    if (face_->stroker && FT_Glyph_Copy(outline, &stroked) == 0) {
        if (FT_Glyph_StrokeBorder(&stroked, face_->stroker, 0, 1) == 0)
            edge = Render(stroked);
        else
            FT_Done_Glyph(stroked);
    }
    Coverage fill = Render(outline);

    // The cell covers the union of fill and edge in y-up space. A fill at left 1, top 10, 8 by 10
    // and an edge at left 0, top 11, 10 by 12 give a 10 by 12 cell from left 0, top 11.
    int32_t left = INT32_MAX, top = INT32_MIN, right = INT32_MIN, bottom = INT32_MAX;
    for (const Coverage* c : {&fill, &edge}) {
        if (c->width == 0)
            continue;
        left = std::min(left, c->left);
        top = std::max(top, c->top);
        right = std::max(right, c->left + c->width);
        bottom = std::min(bottom, c->top - c->rows);
    }
    // Marked placed before the atlas attempt, so a glyph with no pixels is not rendered again.
    glyph.placed = true;
    if (left == INT32_MAX)
        return true;  // nothing to draw (a space)
    int32_t w = right - left, h = top - bottom;
    int32_t ax = 0, ay = 0;
    if (!atlas_.Place(w, h, ax, ay)) {
        // Left unplaced so that Layout can try again after starting the atlas over.
        glyph.placed = false;
        return false;
    }
    std::vector<uint8_t> cell(static_cast<size_t>(w) * h * 4);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            uint8_t f = At(fill, left + x, top - y), e = At(edge, left + x, top - y);
            uint8_t* px = &cell[(static_cast<size_t>(y) * w + x) * 4];
            px[0] = f;
            // Red is fill coverage and green is the stronger of fill and edge, so green covers the
            // fill's pixels as well as the edge's.
            px[1] = std::max(f, e);
            px[2] = 0;
            px[3] = 255;
        }
    }
    atlas_.Write(ax, ay, w, h, cell.data());
    glyph.left = left;
    glyph.top = top;
    glyph.width = w;
    glyph.height = h;
    glyph.atlasX = ax;
    glyph.atlasY = ay;
    return true;
}

// Empties the atlas and forgets every cell but keeps the advances. Widths are cleared so that no
// stale cell is listed.
void TextFont::ForgetPlacements()
{
    atlas_.Reset();
    for (auto& [cp, g] : glyphs_) {
        g.placed = false;
        g.width = g.height = 0;
    }
}

int32_t TextFont::Layout(const char* text, int32_t byteLength, std::vector<PlacedGlyph>* glyphs)
{
    int32_t width = 0;
    // A full atlas starts over once; a text too big for a whole atlas draws in part.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (glyphs)
            glyphs->clear();
        int32_t pen = 0, lineTop = 0;
        bool complete = true;
        width = 0;
        Utf8Reader reader(text, byteLength);
        uint32_t cp;
        while (reader.Next(cp)) {
            if (cp == '\n') {
                width = std::max(width, pen);
                pen = 0;
                lineTop += size_;
                continue;
            }
            // Other control characters neither draw nor advance.
            if (cp < 0x20)
                continue;
            Glyph& g = Metrics(cp);
            // Once the atlas is full, placing stops for the rest of the pass but measuring goes
            // on, so the width is always complete.
            if (glyphs && complete && !g.placed && !Place(cp, g))
                complete = false;
            if (glyphs && g.placed && g.width > 0)
                glyphs->push_back({pen + g.left, lineTop + ascent_ - g.top, g.width, g.height, g.atlasX, g.atlasY});
            pen += g.advance;
        }
        width = std::max(width, pen);
        // A second pass that still overflows keeps the glyphs it could place and drops the rest.
        if (complete || attempt == 1)
            break;
        ForgetPlacements();
    }
    return width;
}

int32_t TextFont::MissingGlyphs(const char* text)
{
    int32_t missing = 0;
    Utf8Reader reader(text, -1);
    uint32_t cp;
    while (reader.Next(cp))
        missing += cp >= 0x20 && FT_Get_Char_Index(face_->face, cp) == 0;
    return missing;
}

TextFont* KitTextFontFor(KitFont& look)
{
    TextFont* font = KitTextFontOpenFor(look);
    // Waits after opening, so a font being measured ahead is finished before the caller measures
    // or draws with it.
    WaitForMeasuring(font);
    return font;
}

TextFont* KitTextFontOpenFor(KitFont& look)
{
    // Cache may empty itself first, which moves the epoch on.
    FontCache& cache = Cache();
    // A look already resolved in this epoch returns its remembered font, null included, without
    // any lookup.
    if (look.drawnEpoch == cache.epoch)
        return look.drawnBy;
    look.drawnEpoch = cache.epoch;
    look.drawnBy = nullptr;
    auto file = cache.files.find(look.face);
    if (file == cache.files.end()) {
        FontFile f;
        std::optional<FontFile> found;
        if (ResolveFontFace(look.face, f))
            found = f;
        file = cache.files.emplace(look.face, found).first;
    }
    // With no file for the face name, the look remembers null until the epoch changes.
    if (!file->second)
        return nullptr;
    std::string key = LookKey(*file->second, look);
    auto it = cache.fonts.find(key);
    if (it == cache.fonts.end())
        it = cache.fonts.emplace(key, TextFont::Open(*file->second, look)).first;
    look.drawnBy = it->second.get();
    return look.drawnBy;
}

void KitTextFontsReset()
{
    // Waits for measuring before the fonts are destroyed. The epoch bump sends every look back
    // through the lookup.
    WaitForMeasuring();
    FontCache& cache = Cache();
    cache.fonts.clear();
    cache.files.clear();
    ++cache.epoch;
}

int32_t KitTextFontsOpened()
{
    return gFontsOpened;
}
