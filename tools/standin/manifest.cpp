/*
 * Reads the manifest into ManifestEntry records and supplies the value parsers its users share.
 * LoadManifest reads the whole file and hands it to ParseManifest, which strips comments and blank
 * lines and passes each remaining line to ParseLine. ParseLine splits off the kind and the path,
 * and ParseProperties turns the rest into a name-to-value map. The first bad line stops parsing,
 * with a message that names the line.
 */
#include "tools/standin/manifest.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace {

std::string Trim(const std::string& s)
{
    // Carriage returns are trimmed too, so files with CRLF line ends parse the same as others.
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool ParseProperties(const std::string& text, std::map<std::string, std::string>& out,
                     std::string& problem)
{
    std::stringstream in(text);
    std::string item;
    // Items are split on ';' and empty items are skipped, so a trailing ';' is harmless. A value
    // splits at its first '=', so it may contain further '=' but never ';'.
    while (std::getline(in, item, ';')) {
        item = Trim(item);
        if (item.empty())
            continue;
        size_t eq = item.find('=');
        if (eq == std::string::npos || eq == 0) {
            problem = "property \"" + item + "\" is not name=value";
            return false;
        }
        std::string name = Trim(item.substr(0, eq));
        // A name given twice is an error; the later value does not win.
        if (!out.emplace(name, Trim(item.substr(eq + 1))).second) {
            problem = "property \"" + name + "\" given twice";
            return false;
        }
    }
    return true;
}

bool ParseLine(const std::string& raw, ManifestEntry& entry, std::string& problem)
{
    // "image,gfx/a.png,size=64x32;label=none" gives kind image, path gfx/a.png and two properties.
    // A path cannot hold a comma.
    size_t first = raw.find(',');
    if (first == std::string::npos) {
        problem = "expected kind,path[,properties]";
        return false;
    }
    size_t second = raw.find(',', first + 1);
    entry.kind = Trim(raw.substr(0, first));
    entry.path = Trim(raw.substr(first + 1, second == std::string::npos ? std::string::npos
                                                                         : second - first - 1));
    if (entry.kind.empty() || entry.path.empty()) {
        problem = "empty kind or path";
        return false;
    }
    if (second == std::string::npos)
        return true;
    return ParseProperties(raw.substr(second + 1), entry.properties, problem);
}

}  // namespace

std::string ManifestEntry::Text(const std::string& name, const std::string& fallback) const
{
    auto it = properties.find(name);
    return it == properties.end() ? fallback : it->second;
}

bool ParseManifest(const std::string& text, std::vector<ManifestEntry>& out, std::string& error)
{
    std::stringstream in(text);
    std::string raw;
    for (int32_t line = 1; std::getline(in, raw); ++line) {
        // '#' anywhere cuts off the rest of the line, so no value can contain it; skipped lines
        // still count toward the line numbers.
        size_t hash = raw.find('#');
        if (hash != std::string::npos)
            raw.erase(hash);
        if (Trim(raw).empty())
            continue;
        ManifestEntry entry;
        entry.line = line;
        std::string problem;
        if (!ParseLine(raw, entry, problem)) {
            error = "manifest line " + std::to_string(line) + ": " + problem;
            return false;
        }
        // On failure, entries parsed before the bad line remain in out.
        out.push_back(std::move(entry));
    }
    return true;
}

bool LoadManifest(const std::string& path, std::vector<ManifestEntry>& out, std::string& error)
{
    // Binary mode leaves CR characters in place, and Trim removes them.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the manifest " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseManifest(text.str(), out, error);
}

bool ParseInt(const std::string& text, int32_t& value)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12a", " 12", "+12" and values outside int32 fail, and the
    // empty check rejects "".
    return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseSize(const std::string& text, int32_t& w, int32_t& h)
{
    // Splits at the first lower-case x, and both sides must be 1 to 8192: "640x480" passes, while
    // "0x10" and "640X480" fail.
    size_t x = text.find('x');
    return x != std::string::npos && ParseInt(text.substr(0, x), w) &&
           ParseInt(text.substr(x + 1), h) && w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

bool ParseHexColour(const std::string& text, uint8_t rgb[3])
{
    // The value must be exactly six hex digits, in either case: "FF8000" gives 255, 128, 0.
    if (text.size() != 6)
        return false;
    for (int i = 0; i < 3; ++i) {
        unsigned v = 0;
        auto [ptr, ec] = std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, v, 16);
        if (ec != std::errc() || ptr != text.data() + 2 * i + 2)
            return false;
        rgb[i] = static_cast<uint8_t>(v);
    }
    return true;
}

bool ParseBox(const std::string& text, int32_t& x, int32_t& y, int32_t& w, int32_t& h)
{
    int32_t* fields[] = {&x, &y, &w, &h};
    std::stringstream in(text);
    std::string part;
    int n = 0;
    // A fifth field fails at once. x and y may be zero or negative, but w and h must be positive.
    while (std::getline(in, part, ':')) {
        if (n == 4 || !ParseInt(Trim(part), *fields[n]))
            return false;
        ++n;
    }
    return n == 4 && w > 0 && h > 0;
}
