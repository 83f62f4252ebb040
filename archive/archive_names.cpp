/*
 * Turns path text into the forms used to find names in an archive, stepping over double-byte
 * characters of the charset chosen from a code page. CharsetOfCodePage gives the charset number
 * that IsLeadByte and the CharLength helpers consult. Because of this, every walk here moves over
 * a two-byte character whole and never reads its trail byte as a separator, letter or wildcard.
 * MakeSearchKey lays out a key like a stored name, which KeyMatchesName then compares.
 * SplitDirectoryAndName and MatchWildcard step through plain strings the same way.
 */
#include "archive/archive_names.h"

#include "archive/archive_format.h"

#include <cstring>

int32_t CharsetOfCodePage(uint32_t codePage)
{
    switch (codePage) {
    case 932: return 1;
    case 949: return 2;
    case 950: return 3;
    case 936: return 4;
    default: return 0;
    }
}

bool IsLeadByte(int32_t charset, uint8_t b)
{
    switch (charset) {
    case 1: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 2:
    case 3:
    case 4: return b >= 0x81 && b <= 0xFE;
    default: return false;
    }
}

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Bytes of the character at text[i]: 2 for a lead byte followed by another byte.
size_t CharLength(std::string_view text, size_t i, int32_t charset)
{
    // A lead byte in the last position counts as one byte, so a walk never steps past size().
    return (IsLeadByte(charset, static_cast<uint8_t>(text[i])) && i + 1 < text.size()) ? 2 : 1;
}

size_t CharLength(const char* text, int32_t charset)
{
    // A lead byte just before the terminator counts as one byte, so callers never skip over the
    // '\0'.
    return (IsLeadByte(charset, static_cast<uint8_t>(text[0])) && text[1] != '\0') ? 2 : 1;
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string UpperArchiveName(std::string_view text, int32_t charset)
{
    std::string out(text);
    for (size_t i = 0; i < out.size();) {
        // Lengths are read from text, which still matches out at i because only single-byte
        // letters change.
        size_t n = CharLength(text, i, charset);
        if (n == 1)
            out[i] = Upper(out[i]);
        i += n;
    }
    return out;
}

size_t MakeSearchKey(const char* text, ArchiveSearchKey& key, int32_t charset)
{
    size_t n = 0;
    uint16_t parity = 0;
    size_t i = 0;
    while (text[i] != '\0' && !IsSeparator(text[i])) {
        size_t len = CharLength(text + i, charset);
        for (size_t j = 0; j < len; ++j) {
            // Only single-byte characters are upper-cased; both bytes of a two-byte character are
            // copied as they are.
            uint8_t b = static_cast<uint8_t>(len == 1 ? Upper(text[i]) : text[i + j]);
            parity = static_cast<uint16_t>(parity + b);
            // Bytes past kMaxBytes still count in n and parity, so an overlong component is caught
            // below instead of being cut short.
            if (n < ArchiveSearchKey::kMaxBytes)
                key.name[n] = b;
            ++n;
        }
        i += len;
    }
    // This always adds 1 to 4 zero bytes: n = 5 gives 8, and n = 8 gives 12.
    size_t padded = n + 4 - n % 4;
    // A component of at most 1023 bytes fits; n = 1024 pads to 1028 and the key is invalid.
    key.valid = padded <= ArchiveSearchKey::kMaxBytes;
    if (key.valid)
        std::memset(key.name + n, 0, padded - n);
    key.parity = parity;
    key.units = static_cast<uint16_t>(key.valid ? padded / 4 : 0);
    // i is the offset of the separator or terminator, where the caller continues.
    return i;
}

bool KeyMatchesName(const ArchiveSearchKey& key, const uint8_t* archiveName)
{
    // Units and parity filter cheaply before the byte compare; an invalid key fails without
    // reading the name.
    return key.valid && LoadU16(archiveName) == key.units && LoadU16(archiveName + 2) == key.parity &&
           std::memcmp(archiveName + kNameHeaderSize, key.name, key.units * 4u) == 0;
}

void SplitDirectoryAndName(std::string_view path, int32_t charset, std::string& name,
                           std::string& directory)
{
    size_t split = std::string_view::npos;
    for (size_t i = 0; i < path.size();) {
        char c = path[i];
        // The last separator wins, and ':' counts too: "C:a/b" gives directory "C:a" and name "b".
        if (c == '\\' || c == '/' || c == ':')
            split = i;
        i += CharLength(path, i, charset);
    }
    if (split == std::string_view::npos) {
        name.assign(path);
        directory.clear();
    } else {
        name.assign(path.substr(split + 1));
        directory.assign(path.substr(0, split));
    }
}

int32_t MatchWildcard(const char* name, const char* pattern, int32_t charset)
{
    const char* n = name;
    const char* p = pattern;
    while (*p != '\0') {
        if (*p == '*') {
            while (*p == '*')
                ++p;
            if (*p == '\0')
                return 0;
            // Skip to the first occurrence of the next pattern character.
            size_t want = CharLength(p, charset);
            // There is no backtracking: "*bc" fails on "abbc", because the star stops at the first
            // 'b' and 'c' then meets 'b'.
            while (*n != '\0' && std::strncmp(n, p, want) != 0)
                n += CharLength(n, charset);
            if (*n == '\0')
                return -1;
            n += want;
            p += want;
            continue;
        }
        if (*n == '\0')
            return -1;
        size_t len = CharLength(p, charset);
        if (len == 2) {
            if (std::strncmp(n, p, 2) != 0)
                return -1;
        } else if (*p != '?' && *p != *n) {
            return -1;
        }
        n += len;
        p += len;
    }
    // Name bytes left over after the pattern ends mean no match.
    return *n == '\0' ? 0 : -1;
}
