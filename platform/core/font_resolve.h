// Which font file draws a face the game asks for by name.
//
// Faces are looked up by the names their files give (any platform and
// language, so the Japanese family names match): first among the fonts the
// game installed for itself, then among the system's. A face still not found
// falls back to the file the game ships it in, then to any installed face,
// then to a system face that covers Japanese text. Only with no font at all
// is there nothing to draw with.
#pragma once

#include <cstdint>
#include <string>

struct FontFile {
    std::string path;
    int32_t faceIndex = 0;
    bool operator==(const FontFile&) const = default;
};

// False when no font file is available at all.
bool ResolveFontFace(const std::string& face, FontFile& out);
