#include "tools/standin/standin.h"

#include "platform/core/pixel_shader_sources.h"
#include "services/resource_catalogue.h"
#include "tools/file_bytes.h"
#include "tools/standin/data_dir.h"
#include "tools/standin/font_rename.h"
#include "tools/standin/image_sheets.h"
#include "tools/standin/manifest.h"
#include "tools/standin/media_lists.h"
#include "tools/standin/wav.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {

struct SoundPlan {
    std::string path;
    Tone tone;
};

// Everything staged for one run.
struct Build {
    DataDir dir;
    fs::path manifestDir;  // lists named in the manifest are relative to it
    ImageSheets images;
    // Keyed by PathKey so that spellings of one file share a plan; soundOrder keeps the first-met
    // order for writing.
    std::map<std::string, SoundPlan> sounds;
    std::vector<std::string> soundOrder;
    size_t fonts = 0;
    MediaLists media;
};

SoundPlan& Sound(Build& b, const std::string& gamePath)
{
    // As in ImageSheets::Sheet, a new key takes the first spelling as its path and joins
    // soundOrder.
    std::string key = PathKey(gamePath);
    auto [it, added] = b.sounds.try_emplace(key);
    if (added) {
        it->second.path = gamePath;
        b.soundOrder.push_back(key);
    }
    return it->second;
}

// Each effect its own pitch, a semitone apart; attack sounds buzz, the others ring.
void AddCatalogueSounds(Build& b)
{
    int32_t index = 0;
    for (const SoundEffectEntry& e : CatalogueSoundEffects()) {
        SoundPlan& plan = Sound(b, e.path);
        // index counts catalogue entries, so entry n sounds at 196 × 2^(n/12) Hz: entry 0 at 196
        // Hz, entry 12 at 392 Hz. A path met twice keeps the later pitch.
        plan.tone.hz = 196.0 * std::pow(2.0, index++ / 12.0);
        plan.tone.wave = PathKey(e.path).find("/ATTACK/") != std::string::npos ? Wave::Square : Wave::Sine;
    }
}

// --- one handler per kind of manifest entry --------------------------------

bool HandleDir(const ManifestEntry& e, Build& b, std::string& error)
{
    // Creates the directory only when the data directory does not already have it.
    if (!b.dir.Exists(e.path))
        fs::create_directories(b.dir.PathFor(e.path));
    return true;
}

bool HandleConfig(const ManifestEntry& e, Build& b, std::string& error)
{
    // An existing config is never overwritten, so edits made to it survive later runs.
    if (b.dir.Exists(e.path))
        return true;
    // '|' stands for a line break because a manifest entry is one line; the text still cannot hold
    // ';' or '#', which the manifest parser takes for itself.
    std::string text = e.Text("lines");
    for (char& c : text)
        if (c == '|')
            c = '\n';
    std::ofstream out(b.dir.PathFor(e.path), std::ios::binary);
    out << text << '\n';
    return static_cast<bool>(out);
}

bool HandleFont(const ManifestEntry& e, Build& b, std::string& error)
{
    std::vector<uint8_t> bytes;
    // from is opened as given, not relative to the manifest.
    if (!ReadFileBytes(e.Text("from"), bytes)) {
        error = "cannot read the font " + e.Text("from") + " (installed by scripts/install-deps.sh)";
        return false;
    }
    if (e.Has("family") && !RenameFontFamily(bytes, e.Text("family"))) {
        error = "cannot rename the font " + e.Text("from");
        return false;
    }
    ++b.fonts;
    if (WriteFileIfChanged(b.dir.PathFor(e.path), bytes))
        return true;
    error = "cannot write " + e.path;
    return false;
}

bool HandleImage(const ManifestEntry& e, Build& b, std::string& error)
{
    return b.images.Apply(e, error);
}

bool HandleSound(const ManifestEntry& e, Build& b, std::string& error)
{
    // Sound creates a plan for a path outside the catalogue, and only the properties that are
    // named override the catalogue's pitch and wave.
    Tone& tone = Sound(b, e.path).tone;
    bool ok = true;
    if (e.Has("hz")) {
        int32_t hz = 0;
        // hz must be 1 to 19999 and ms 1 to 60000; the three checks run in order and stop at the
        // first bad one.
        ok = ParseInt(e.Text("hz"), hz) && hz > 0 && hz < 20000;
        tone.hz = hz;
    }
    if (ok && e.Has("ms"))
        ok = ParseInt(e.Text("ms"), tone.ms) && tone.ms > 0 && tone.ms <= 60000;
    if (ok && e.Has("wave"))
        ok = ParseWave(e.Text("wave"), tone.wave);
    if (!ok)
        error = "bad hz, ms or wave";
    return ok;
}

// The list file a music or movie line names, beside the manifest.
bool ListPath(const ManifestEntry& e, const Build& b, std::string& path, std::string& error)
{
    if (!e.Has("list")) {
        error = "no list=FILE";
        return false;
    }
    // An absolute list path replaces manifestDir, as std::filesystem's / operator does.
    path = (b.manifestDir / e.Text("list")).string();
    return true;
}

bool HandleMusic(const ManifestEntry& e, Build& b, std::string& error)
{
    std::string list;
    return ListPath(e, b, list, error) && b.media.AddMusic(e, list, error);
}

bool HandleMovie(const ManifestEntry& e, Build& b, std::string& error)
{
    std::string list;
    return ListPath(e, b, list, error) && b.media.AddMovies(e, list, error);
}

bool HandleShader(const ManifestEntry& e, Build& b, std::string& error)
{
    // PixelShaderBody looks up the program name; the shared declarations go in front of its body.
    const char* body = PixelShaderBody(e.Text("program"));
    if (!body) {
        error = "unknown program=" + e.Text("program") + " (ripple, mosaic or gauss)";
        return false;
    }
    std::string text = std::string(PixelShaderDeclarations()) + body;
    if (WriteFileIfChanged(b.dir.PathFor(e.path), std::vector<uint8_t>(text.begin(), text.end())))
        return true;
    error = "cannot write " + e.path;
    return false;
}

// Every file of the directory from=DIR (beside the manifest), copied as it
// stands into the directory path: texts we wrote ourselves.
bool HandleTexts(const ManifestEntry& e, Build& b, std::string& error)
{
    if (!e.Has("from")) {
        error = "no from=DIR";
        return false;
    }
    const std::string from = (b.manifestDir / e.Text("from")).string();
    std::vector<fs::path> files;
    std::error_code ec;
    // The error_code form of directory_iterator reports a missing directory in ec instead of
    // throwing. Only regular files at the top level are copied.
    for (const fs::directory_entry& f : fs::directory_iterator(from, ec))
        if (f.is_regular_file())
            files.push_back(f.path());
    if (ec || files.empty()) {
        error = "no files in " + from;
        return false;
    }
    // Sorting makes the copy order, and so which failure is reported first, the same on every run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::vector<uint8_t> bytes;
        // Each file keeps its name under the entry's path.
        const std::string gamePath = e.path + "/" + file.filename().string();
        if (!ReadFileBytes(file.string(), bytes) || !WriteFileIfChanged(b.dir.PathFor(gamePath), bytes)) {
            error = "cannot copy " + file.string();
            return false;
        }
    }
    return true;
}

struct KindHandler {
    const char* kind;
    bool (*handle)(const ManifestEntry&, Build&, std::string&);
};

// A new kind of file: one handler here.
constexpr KindHandler kHandlers[] = {
    {"dir", HandleDir},     {"config", HandleConfig}, {"font", HandleFont},
    {"image", HandleImage}, {"sound", HandleSound},   {"music", HandleMusic},
    {"movie", HandleMovie}, {"shader", HandleShader}, {"texts", HandleTexts},
};

// The kind is found by a linear scan with an exact, case-sensitive match; the handler's message
// gets the line and the path in front.
bool HandleEntry(const ManifestEntry& e, Build& b, std::string& error)
{
    for (const KindHandler& h : kHandlers)
        if (e.kind == h.kind) {
            if (h.handle(e, b, error))
                return true;
            error = "manifest line " + std::to_string(e.line) + " (" + e.path + "): " + error;
            return false;
        }
    error = "manifest line " + std::to_string(e.line) + ": unknown kind \"" + e.kind + "\"";
    return false;
}

bool WriteSounds(const Build& b, std::string& error)
{
    for (const std::string& key : b.soundOrder) {
        const SoundPlan& plan = b.sounds.at(key);
        // Each plan's tone is synthesised and encoded as WAV; only changed bytes are written.
        if (!WriteFileIfChanged(b.dir.PathFor(plan.path), EncodeWav(ToneSamples(plan.tone)))) {
            error = "cannot write " + plan.path;
            return false;
        }
    }
    return true;
}

}  // namespace

bool BuildStandinData(const std::string& outDir, const std::string& manifestPath,
                      StandinSummary& summary, std::string& error, const StandinOptions& options)
{
    std::vector<ManifestEntry> entries;
    if (!LoadManifest(manifestPath, entries, error))
        return false;
    // Build is filled by position: the data directory, the manifest's directory, then empty
    // images, sounds and order, a font count of 0, and the media.
    Build b{DataDir(outDir), fs::path(manifestPath).parent_path(), {}, {}, {}, 0, {}};
    // Catalogue data goes in before the manifest entries, so the entries can override the
    // catalogue's looks and pitches and an image size is checked against cuts already known.
    b.images.AddCatalogue(CatalogueLoads());
    AddCatalogueSounds(b);
    for (const ManifestEntry& e : entries)
        if (!HandleEntry(e, b, error))
            return false;
    // All images are written before any sound, and the media come last as the slowest step.
    if (!b.images.Write(b.dir, error) || !WriteSounds(b, error))
        return false;
    if (options.media && !b.media.Write(b.dir, error))
        return false;
    // With media off, the music and movie counts are reported as 0 even when their lists were
    // read.
    summary = {b.images.Count(), b.soundOrder.size(), b.fonts, options.media ? b.media.MusicCount() : 0,
               options.media ? b.media.MovieCount() : 0};
    return true;
}
