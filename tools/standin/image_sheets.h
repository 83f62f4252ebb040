// The stand-in images: one sheet per file the catalogue loads (however its
// path is spelled), with every cut the catalogue takes from it, plus what the
// manifest adds (sizes, looks, colours, and files loaded elsewhere).
#pragma once

#include "services/resource_catalogue.h"
#include "tools/standin/canvas.h"
#include "tools/standin/data_dir.h"
#include "tools/standin/figures.h"
#include "tools/standin/manifest.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

struct SheetCut {
    Box box;
    KeyColour colour = KeyColour::None;
    int32_t familyCell = -1;
    std::string key;
};

struct ImageSheet {
    std::string path;                     // the first spelling met
    std::vector<std::string> wholeKeys;   // keys the whole file is registered under
    std::vector<SheetCut> cuts;
    int32_t width = 0;                    // from the manifest; 0 when not given
    int32_t height = 0;
    Figure figure = Figure::Panel;        // the whole file, or its plain cuts
    Figure cellFigure = Figure::Disc;     // cuts whose key names a colour
    std::optional<Rgba> colour;
    int32_t cellW = 0;                    // a grid of figures over the whole file
    int32_t cellH = 0;
    std::string label;
    std::optional<Box> hole;              // left transparent (a frame's window)
    std::optional<Box> band;              // lightened, for dark text on the picture
    std::optional<Box> labelBox;          // where the label stands, else the figure's place
    int32_t border = 0;                   // frame thickness of panels and plates; 0: their own

    // The size the file is written at: the manifest's, else what the cuts
    // need, else 64×64.
    void Size(int32_t& w, int32_t& h) const;
};

// The colour of a key's colour suffix in the stand-in images.
Rgba KeyColourRgba(KeyColour colour);

class ImageSheets {
public:
    // Every image file the catalogue loads, with its cuts.
    void AddCatalogue(const std::vector<CatalogueLoad>& loads);
    // An image line of the manifest: sets the look of a catalogue file or adds a file.
    bool Apply(const ManifestEntry& entry, std::string& error);
    // Draws and writes every sheet; false with a message on the first failure.
    bool Write(const DataDir& dir, std::string& error) const;

    const ImageSheet* Find(const std::string& gamePath) const;
    size_t Count() const { return order_.size(); }

private:
    ImageSheet& Sheet(const std::string& gamePath);

    std::map<std::string, ImageSheet> sheets_;
    std::vector<std::string> order_;
};

Canvas DrawSheet(const ImageSheet& sheet);
