// The stand-in data manifest: what the generator cannot take from the game's
// own tables. One entry per line:
//
//   kind,path,name=value;name=value...
//
// kind says what to build at path (relative to the data directory); the
// properties depend on the kind. '#' starts a comment; blank lines are skipped.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct ManifestEntry {
    int32_t line = 0;
    std::string kind;
    std::string path;
    std::map<std::string, std::string> properties;

    bool Has(const std::string& name) const { return properties.count(name) != 0; }
    // The property, or fallback when absent.
    std::string Text(const std::string& name, const std::string& fallback = "") const;
};

// Parses manifest text; on a malformed line returns false with a message
// naming the line.
bool ParseManifest(const std::string& text, std::vector<ManifestEntry>& out, std::string& error);
bool LoadManifest(const std::string& path, std::vector<ManifestEntry>& out, std::string& error);

// Property values. Each returns false when the value is malformed.
bool ParseSize(const std::string& text, int32_t& w, int32_t& h);    // "640x480"
bool ParseInt(const std::string& text, int32_t& value);
bool ParseBox(const std::string& text, int32_t& x, int32_t& y, int32_t& w, int32_t& h);  // "x:y:w:h"
bool ParseHexColour(const std::string& text, uint8_t rgb[3]);       // "RRGGBB"
