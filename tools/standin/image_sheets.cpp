/*
 * Turns the catalogue's image loads and the manifest's image lines into one drawn PNG per file.
 * ImageSheets keys sheets by PathKey, so every spelling of a path lands on one ImageSheet, and it
 * keeps the order in which files were first met for writing. AddCatalogue is expected before
 * Apply, because Apply checks a manifest size against the cuts already gathered. Write draws each
 * sheet through DrawSheet, which uses the whole-file look when a sheet has no cuts and per-cut
 * figures otherwise, then clears the hole.
 */
#include "tools/standin/image_sheets.h"

#include "tools/file_bytes.h"
#include "tools/standin/label.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// A steady colour for a file that names none, from its path.
Rgba ColourFromName(const std::string& key)
{
    // Hashes the key byte by byte (xor, then multiply), so the same path gives the same colour on
    // every run.
    uint32_t h = 2166136261u;
    for (char c : key)
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    // hue runs from 0.0 to just under 6.0, one unit per 60-degree sector; x rises and falls within
    // each sector, as in the usual hue-to-RGB conversion.
    double hue = (h % 360) / 60.0;
    double x = 1.0 - std::abs(std::fmod(hue, 2.0) - 1.0);
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
    case 0: r = 1; g = x; break;
    case 1: r = x; g = 1; break;
    case 2: g = 1; b = x; break;
    case 3: g = x; b = 1; break;
    case 4: r = x; b = 1; break;
    default: r = 1; b = x; break;
    }
    // Maps 0..1 to 70..230, so no channel is black or full white. Example: hue 1.5 picks sector 1
    // with x = 1 - |1.5 - 1| = 0.5, so r=0.5, g=1, b=0 and the colour is 150, 230, 70.
    auto channel = [](double v) { return static_cast<uint8_t>(70 + v * 160); };
    return {channel(r), channel(g), channel(b), 255};
}

// The file name without its directory, upper-cased and cut at the first dot: "gfx/menu.back.png"
// gives "MENU".
std::string FileStem(const std::string& path)
{
    size_t slash = path.find_last_of("/\\");
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    name = name.substr(0, name.find('.'));
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// An absent property leaves out as it was and counts as success; only a value that is present but
// unknown fails.
bool ApplyFigure(const ManifestEntry& e, const char* name, Figure& out, std::string& error)
{
    if (!e.Has(name))
        return true;
    if (ParseFigure(e.Text(name), out))
        return true;
    error = "unknown " + std::string(name) + " \"" + e.Text(name) + "\"";
    return false;
}

// Only a fully parsed box replaces out; on failure out keeps its old value.
bool ApplyBox(const ManifestEntry& e, const char* name, std::optional<Box>& out, std::string& error)
{
    if (!e.Has(name))
        return true;
    Box b;
    if (!ParseBox(e.Text(name), b.x, b.y, b.w, b.h)) {
        error = "bad " + std::string(name) + " \"" + e.Text(name) + "\" (x:y:w:h)";
        return false;
    }
    out = b;
    return true;
}

// Properties are checked in turn and the first bad one stops with its message; properties not
// named keep the sheet's current values, so catalogue data survives.
bool ApplyProperties(const ManifestEntry& e, ImageSheet& sheet, std::string& error)
{
    if (e.Has("size") && !ParseSize(e.Text("size"), sheet.width, sheet.height)) {
        error = "bad size \"" + e.Text("size") + "\"";
        return false;
    }
    if (e.Has("cells") && !ParseSize(e.Text("cells"), sheet.cellW, sheet.cellH)) {
        error = "bad cells \"" + e.Text("cells") + "\"";
        return false;
    }
    if (e.Has("colour")) {
        uint8_t rgb[3];
        if (!ParseHexColour(e.Text("colour"), rgb)) {
            error = "bad colour \"" + e.Text("colour") + "\" (RRGGBB)";
            return false;
        }
        sheet.colour = Rgba{rgb[0], rgb[1], rgb[2], 255};
    }
    // border must be a whole number of at least 1 pixel; 0 is left for the figures' own thickness.
    if (e.Has("border") && (!ParseInt(e.Text("border"), sheet.border) || sheet.border < 1)) {
        error = "bad border \"" + e.Text("border") + "\" (pixels, 1 or more)";
        return false;
    }
    if (e.Has("label"))
        sheet.label = e.Text("label");
    // The boxes and figures are applied left to right, and && stops at the first failure, leaving
    // the later ones unapplied.
    return ApplyBox(e, "hole", sheet.hole, error) && ApplyBox(e, "band", sheet.band, error) &&
           ApplyBox(e, "labelbox", sheet.labelBox, error) && ApplyFigure(e, "figure", sheet.figure, error) &&
           ApplyFigure(e, "cellfigure", sheet.cellFigure, error);
}

// A manifest colour wins; otherwise the colour comes from the path's key, so two spellings of one
// file share a colour.
Rgba SheetColour(const ImageSheet& sheet)
{
    return sheet.colour ? *sheet.colour : ColourFromName(PathKey(sheet.path));
}

// "none" turns the label off; otherwise the label is the explicit one, then the first key the
// whole file is registered under, then the file's stem.
std::string SheetLabel(const ImageSheet& sheet)
{
    if (sheet.label == "none")
        return "";
    if (!sheet.label.empty())
        return sheet.label;
    return sheet.wholeKeys.empty() ? FileStem(sheet.path) : sheet.wholeKeys.front();
}

// The whole file as one figure; a light band where dark text stands on the
// picture, and the label in a place of its own when one is given.
void DrawWholeFigure(Canvas& canvas, const ImageSheet& sheet, Rgba colour)
{
    // With a label box, the figure gets no text and the label is drawn afterwards in white inside
    // that box. The band is filled after the figure, so it covers the figure, and before the
    // label, so the label stays on top.
    std::string label = SheetLabel(sheet);
    DrawFigure(canvas, {0, 0, canvas.Width(), canvas.Height()}, sheet.figure, colour,
               sheet.labelBox ? "" : label, sheet.border);
    if (sheet.band)
        canvas.Fill(*sheet.band, Shade(colour, 1.75));
    if (sheet.labelBox)
        DrawLabel(canvas, label, *sheet.labelBox, Rgba{255, 255, 255, 255});
}

void DrawWhole(Canvas& canvas, const ImageSheet& sheet)
{
    Rgba colour = SheetColour(sheet);
    // cellW stays 0 unless the manifest gave cells, and ParseSize sets cellW and cellH together,
    // so this one test covers both.
    if (sheet.cellW <= 0) {
        DrawWholeFigure(canvas, sheet, colour);
        return;
    }
    // Only whole cells are drawn. A 100x64 canvas with 32x32 cells gets columns at 0, 32 and 64
    // and rows at 0 and 32; the last 4 pixel columns keep the canvas's initial pixels.
    for (int32_t y = 0; y + sheet.cellH <= canvas.Height(); y += sheet.cellH)
        for (int32_t x = 0; x + sheet.cellW <= canvas.Width(); x += sheet.cellW)
            DrawFigure(canvas, {x, y, sheet.cellW, sheet.cellH}, sheet.figure, colour, "");
}

void DrawCut(Canvas& canvas, const ImageSheet& sheet, const SheetCut& cut)
{
    // Plain cuts take the sheet's figure and colour and carry their key as text; coloured cuts use
    // the cell figure in the key's colour, with no text.
    if (cut.colour == KeyColour::None) {
        DrawFigure(canvas, cut.box, sheet.figure, SheetColour(sheet), cut.key);
        return;
    }
    DrawFigure(canvas, cut.box, sheet.cellFigure, KeyColourRgba(cut.colour), "");
    // The cell's index in its family, in the top-left pixel (nearly transparent).
    if (cut.familyCell >= 0)
        canvas.Set(cut.box.x, cut.box.y, Rgba{static_cast<uint8_t>(cut.familyCell), 0, 0, 1});
}

}  // namespace

// None and any value not listed both fall through to mid grey.
Rgba KeyColourRgba(KeyColour colour)
{
    switch (colour) {
    case KeyColour::Red: return {255, 48, 48, 255};
    case KeyColour::Orange: return {255, 144, 32, 255};
    case KeyColour::Yellow: return {255, 224, 32, 255};
    case KeyColour::Green: return {48, 208, 64, 255};
    case KeyColour::LightBlue: return {96, 200, 255, 255};
    case KeyColour::Blue: return {48, 80, 255, 255};
    case KeyColour::DarkBlue: return {28, 28, 156, 255};
    case KeyColour::Purple: return {160, 64, 224, 255};
    case KeyColour::Pink: return {255, 128, 200, 255};
    case KeyColour::White: return {255, 255, 255, 255};
    case KeyColour::None: break;
    }
    return {128, 128, 128, 255};
}

// Example: with no manifest size and one cut at 16:0:32:32, the result is 48x32; with no size and
// no cuts both stay 0 and the 64x64 default applies.
void ImageSheet::Size(int32_t& w, int32_t& h) const
{
    w = width;
    h = height;
    for (const SheetCut& c : cuts) {
        w = std::max(w, c.box.x + c.box.w);
        h = std::max(h, c.box.y + c.box.h);
    }
    if (w == 0 || h == 0) {
        w = 64;
        h = 64;
    }
}

ImageSheet& ImageSheets::Sheet(const std::string& gamePath)
{
    // try_emplace creates a default sheet only for a new key. The first spelling becomes its path
    // and its key joins order_, so later spellings reuse the same sheet.
    std::string key = PathKey(gamePath);
    auto [it, added] = sheets_.try_emplace(key);
    if (added) {
        it->second.path = gamePath;
        order_.push_back(key);
    }
    return it->second;
}

const ImageSheet* ImageSheets::Find(const std::string& gamePath) const
{
    auto it = sheets_.find(PathKey(gamePath));
    return it == sheets_.end() ? nullptr : &it->second;
}

void ImageSheets::AddCatalogue(const std::vector<CatalogueLoad>& loads)
{
    // Only image steps count. A cut load adds a SheetCut, and a repeated cut load adds it again; a
    // whole-file load only records its key, which later supplies the default label.
    for (const CatalogueLoad& load : loads) {
        if (load.step != CatalogueStep::Image)
            continue;
        ImageSheet& sheet = Sheet(load.path);
        if (load.IsCut())
            sheet.cuts.push_back({{load.cut.x, load.cut.y, load.cut.w, load.cut.h}, load.colour,
                                  load.familyCell, load.key});
        else if (!load.key.empty())
            sheet.wholeKeys.push_back(load.key);
    }
}

bool ImageSheets::Apply(const ManifestEntry& entry, std::string& error)
{
    // A path missing from the catalogue gets a fresh sheet here, which is how the manifest adds
    // files.
    ImageSheet& sheet = Sheet(entry.path);
    if (!ApplyProperties(entry, sheet, error))
        return false;
    int32_t w = 0, h = 0;
    sheet.Size(w, h);
    // Size returns at least the manifest size, so a larger result means the cuts reach past it.
    // Example: size=64x64 with a cut at 64:0:32:32 fails with 96x64.
    if (sheet.width != 0 && (w > sheet.width || h > sheet.height)) {
        error = "size " + entry.Text("size") + " is smaller than the cuts need (" +
                std::to_string(w) + "x" + std::to_string(h) + ")";
        return false;
    }
    return true;
}

Canvas DrawSheet(const ImageSheet& sheet)
{
    int32_t w = 0, h = 0;
    sheet.Size(w, h);
    Canvas canvas(w, h);
    // The whole-file look is drawn only when there are no cuts. Cuts are drawn in list order, so a
    // later cut overwrites an earlier one where they overlap, and the hole is cleared last so
    // nothing covers it.
    if (sheet.cuts.empty())
        DrawWhole(canvas, sheet);
    for (const SheetCut& cut : sheet.cuts)
        DrawCut(canvas, sheet, cut);
    if (sheet.hole)
        canvas.Fill(*sheet.hole, Rgba{0, 0, 0, 0});
    return canvas;
}

bool ImageSheets::Write(const DataDir& dir, std::string& error) const
{
    // Sheets are written in the order first met; the first failure stops the loop, and files
    // written before it stay on disk.
    for (const std::string& key : order_) {
        const ImageSheet& sheet = sheets_.at(key);
        std::string path = dir.PathFor(sheet.path);
        std::vector<uint8_t> png = DrawSheet(sheet).PngBytes();
        // An empty PNG counts as a write failure.
        if (png.empty() || !WriteFileIfChanged(path, png)) {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}
