// The fonts the game installed for itself, found again by face name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PrivateFontFace {
    std::string path;     // resolved file path
    int32_t faceIndex = 0;
    std::vector<std::string> names;  // family names as the file gives them (UTF-8)
    bool regular = true;             // neither bold nor italic
};

// Adds the faces of a font file; returns how many it holds (0 when unreadable).
int32_t FontListAdd(const std::string& resolvedPath);
// Removes the faces of a file; false when it was not added.
bool FontListRemove(const std::string& resolvedPath);
const std::vector<PrivateFontFace>& FontListFaces();
// Counts every change of the list, so that lookups made from it can be redone.
int32_t FontListGeneration();

// Reads the faces of any font file with their names; false when unreadable.
bool ReadFontFileFaces(const std::string& path, std::vector<PrivateFontFace>& out);
