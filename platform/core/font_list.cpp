/*
 * Keeps the process's list of privately installed font faces, reading each file's faces and family
 * names through FreeType from a shared memory mapping. Adding appends a file's faces to one global
 * vector, and removing drops every face with that path. Both bump a generation counter that
 * callers compare to know their earlier lookups are stale. The list and the counter carry no lock
 * of their own.
 */
#include "platform/core/font_list.h"

#include "platform/core/font_file_bytes.h"
#include "platform/core/utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <algorithm>

namespace {

std::vector<PrivateFontFace> gFaces;
// This is raised on every add and every remove, even when the list did not change.
int32_t gGeneration = 0;

// UTF-16BE (the usual encoding of name records) to UTF-8.
std::string Utf16BeToUtf8(const uint8_t* s, size_t bytes)
{
    std::string out;
    // Steps one UTF-16 code unit at a time; a trailing odd byte is ignored.
    for (size_t i = 0; i + 1 < bytes; i += 2) {
        uint32_t c = (uint32_t(s[i]) << 8) | s[i + 1];
        // A high surrogate followed by another unit is combined: 0xD83D 0xDE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. A high surrogate in the last unit is appended on its
        // own.
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes) {
            uint32_t lo = (uint32_t(s[i + 2]) << 8) | s[i + 3];
            c = 0x10000 + ((c - 0xD800) << 10) + (lo - 0xDC00);
            i += 2;
        }
        AppendUtf8(out, c);
    }
    return out;
}

void CollectNames(FT_Face face, std::vector<std::string>& names)
{
    // FreeType's own family name goes first, so it is the first name ByName-style lookups compare.
    if (face->family_name)
        names.emplace_back(face->family_name);
    FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i) {
        FT_SfntName name;
        if (FT_Get_Sfnt_Name(face, i, &name) != 0)
            continue;
        // Only family (1), full name (4) and typographic family (16) records are kept; style and
        // all other records are skipped.
        if (name.name_id != TT_NAME_ID_FONT_FAMILY && name.name_id != TT_NAME_ID_FULL_NAME &&
            name.name_id != 16 /* typographic family */)
            continue;
        std::string text;
        // Microsoft and Apple Unicode records are read as UTF-16BE, and Mac Roman bytes are copied
        // as they are. Any other platform or encoding leaves text empty, and the record is
        // dropped.
        if (name.platform_id == TT_PLATFORM_MICROSOFT || name.platform_id == TT_PLATFORM_APPLE_UNICODE)
            text = Utf16BeToUtf8(name.string, name.string_len);
        else if (name.platform_id == TT_PLATFORM_MACINTOSH && name.encoding_id == TT_MAC_ID_ROMAN)
            text.assign(reinterpret_cast<const char*>(name.string), name.string_len);
        // A name repeated across platforms and languages is kept once, in the order it was first
        // seen.
        if (!text.empty() && std::find(names.begin(), names.end(), text) == names.end())
            names.push_back(text);
    }
}

}  // namespace

bool ReadFontFileFaces(const std::string& path, std::vector<PrivateFontFace>& out)
{
    // FreeType reads the mapped bytes: its own open would wait for ever on
    // a FIFO named like a font.
    std::shared_ptr<const FontFileBytes> bytes = MapFontFile(path);
    if (!bytes)
        return false;
    FT_Library lib;
    if (FT_Init_FreeType(&lib) != 0)
        return false;
    bool any = false;
    FT_Long faceCount = 1;
    // faceCount starts at 1 and is replaced by the first face's num_faces, so a collection is
    // walked face by face, while a single font reports 1 and the loop stops.
    for (FT_Long i = 0; i < faceCount; ++i) {
        FT_Face face;
        // A failure stops the walk but keeps the faces already read, so any tells whether at least
        // one face was found.
        if (FT_New_Memory_Face(lib, bytes->Data(), static_cast<FT_Long>(bytes->Size()), i, &face) != 0)
            break;
        faceCount = face->num_faces;
        // A face with no style flags set is marked regular.
        PrivateFontFace entry{path, static_cast<int32_t>(i), {}, face->style_flags == 0};
        CollectNames(face, entry.names);
        out.push_back(std::move(entry));
        // The face is closed once its names are copied out; bytes keeps the mapping alive until
        // the function returns.
        FT_Done_Face(face);
        any = true;
    }
    FT_Done_FreeType(lib);
    return any;
}

int32_t FontListAdd(const std::string& resolvedPath)
{
    size_t before = gFaces.size();
    // An unreadable file adds nothing, and the result is the growth in size: 0.
    ReadFontFileFaces(resolvedPath, gFaces);
    // The generation moves even when the file gave no faces.
    ++gGeneration;
    return static_cast<int32_t>(gFaces.size() - before);
}

bool FontListRemove(const std::string& resolvedPath)
{
    // Every face from that path goes, including all the faces of a collection.
    auto it = std::remove_if(gFaces.begin(), gFaces.end(),
                             [&](const PrivateFontFace& f) { return f.path == resolvedPath; });
    bool found = it != gFaces.end();
    gFaces.erase(it, gFaces.end());
    ++gGeneration;
    return found;
}

const std::vector<PrivateFontFace>& FontListFaces()
{
    return gFaces;
}

int32_t FontListGeneration()
{
    return gGeneration;
}
