/*
 * Maps a requested face name to a font file and face index. It searches the privately installed
 * list, then the system's fonts, then the known shipped file names, then fixed fallbacks. System
 * fonts are found once by walking the shared, XDG and user font directories, sorted by path, and
 * read into a vector that lives for the whole process. Name matching is exact in length and folds
 * only ASCII case, and within one list a regular face wins over a styled face of the same name.
 */
#include "platform/core/font_resolve.h"

#include "platform/core/font_list.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The files the game's faces come in, for when a file's names do not match.
struct ShippedFace {
    const char* face;
    const char* file;
};
// Each request name leads to one file name, which is matched without case against the file name of
// face 0 in each list.
constexpr ShippedFace kShippedFaces[] = {
    {"IPA P明朝", "ipamp.ttf"},
    {"IPA Pゴシック", "ipagp.ttf"},
    {"Enter Sansman", "entsans.ttf"},
    {"チェックポイントフォント", "CP Font.ttf"},
};

// System files to draw with when nothing else fits, best first.
constexpr const char* kLastResortFiles[] = {"ipagp.ttf", "ipag.ttf", "DejaVuSans.ttf"};

bool IsFontFile(const fs::path& p)
{
    // The extension includes its dot and is compared without case, so FONT.TTF counts.
    std::string ext = p.extension().string();
    for (const char* e : {".ttf", ".otf", ".ttc", ".otc"})
        if (strcasecmp(ext.c_str(), e) == 0)
            return true;
    return false;
}

std::vector<std::string> SystemFontDirectories()
{
    // XDG_DATA_HOME and HOME add directories only when they are set and non-empty.
    std::vector<std::string> dirs = {"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        dirs.push_back(std::string(data) + "/fonts");
    if (const char* home = std::getenv("HOME"); home && *home) {
        dirs.push_back(std::string(home) + "/.local/share/fonts");
        dirs.push_back(std::string(home) + "/.fonts");
    }
    return dirs;
}

// The system's font faces, read once, in a stable order.
const std::vector<PrivateFontFace>& SystemFaces()
{
    // This is built once, on the first call; static initialisation runs once even with concurrent
    // callers, and the vector is never freed.
    static const std::vector<PrivateFontFace>* faces = [] {
        std::vector<std::string> files;
        for (const std::string& dir : SystemFontDirectories()) {
            std::error_code ec;
            // Any error, such as a missing directory, ends the walk of that directory but keeps
            // the files found so far.
            for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
                if (it->is_regular_file(ec) && IsFontFile(it->path()))
                    files.push_back(it->path().string());
        }
        // Sorting by path fixes the order, so the first-match and front() fallbacks pick the same
        // face on every run.
        std::sort(files.begin(), files.end());
        auto* out = new std::vector<PrivateFontFace>;
        for (const std::string& f : files)
            ReadFontFileFaces(f, *out);
        return out;
    }();
    return *faces;
}

bool SameName(const std::string& a, const std::string& b)
{
    // strncasecmp folds ASCII only, so the bytes of UTF-8 names such as the Japanese ones must
    // match exactly.
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// A family's regular face before its bold and italic ones.
const PrivateFontFace* ByName(const std::vector<PrivateFontFace>& faces, const std::string& name)
{
    const PrivateFontFace* styled = nullptr;
    for (const PrivateFontFace& f : faces)
        for (const std::string& n : f.names)
            if (SameName(n, name)) {
                // The first regular face with the name wins at once; otherwise the first styled
                // face with it is remembered and returned at the end.
                if (f.regular)
                    return &f;
                if (!styled)
                    styled = &f;
            }
    return styled;
}

const PrivateFontFace* ByFileName(const std::vector<PrivateFontFace>& faces, const char* file)
{
    for (const PrivateFontFace& f : faces)
        if (f.faceIndex == 0 && strcasecmp(fs::path(f.path).filename().c_str(), file) == 0)
            return &f;
    return nullptr;
}

const PrivateFontFace* ShippedFile(const std::vector<PrivateFontFace>& faces, const std::string& face)
{
    for (const ShippedFace& s : kShippedFaces)
        if (face == s.face)
            return ByFileName(faces, s.file);
    return nullptr;
}

const PrivateFontFace* Find(const std::string& face)
{
    const std::vector<PrivateFontFace>& own = FontListFaces();
    if (const PrivateFontFace* f = ByName(own, face))
        return f;
    const std::vector<PrivateFontFace>& system = SystemFaces();
    if (const PrivateFontFace* f = ByName(system, face))
        return f;
    if (const PrivateFontFace* f = ShippedFile(own, face))
        return f;
    if (const PrivateFontFace* f = ShippedFile(system, face))
        return f;
    // Any privately installed face is preferred to the system fallbacks, even one whose names are
    // unrelated.
    if (!own.empty())
        return &own.front();
    for (const char* file : kLastResortFiles)
        if (const PrivateFontFace* f = ByFileName(system, file))
            return f;
    // With no last-resort file found, this gives the first system face by path, and null only when
    // no system face was read at all.
    return system.empty() ? nullptr : &system.front();
}

}  // namespace

bool ResolveFontFace(const std::string& face, FontFile& out)
{
    const PrivateFontFace* f = Find(face);
    if (!f)
        return false;
    out = FontFile{f->path, f->faceIndex};
    return true;
}
