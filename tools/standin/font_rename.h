// Gives a TrueType font file another family name, so that a free font can
// stand in under the face name the game asks for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Rewrites the font's name table: the family, subfamily, full and PostScript
// names become the new family (UTF-8; the PostScript name keeps only its
// ASCII letters and digits), every other name record is kept. Table offsets
// and checksums are rebuilt. False when the data is not a single TrueType font.
bool RenameFontFamily(std::vector<uint8_t>& font, const std::string& family);
