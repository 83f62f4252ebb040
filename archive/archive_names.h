// Names inside archives: search keys, the code pages of the names, splitting
// a path and wildcard matching.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The double-byte set of a code page: 932 -> 1, 949 -> 2, 950 -> 3,
// 936 -> 4, anything else 0 (single-byte names).
int32_t CharsetOfCodePage(uint32_t codePage);

// Whether b starts a two-byte character in the double-byte set.
bool IsLeadByte(int32_t charset, uint8_t b);

// ASCII a to z upper-cased, double-byte characters left as they are.
std::string UpperArchiveName(std::string_view text, int32_t charset);

// The lookup form of one path component, laid out like the start of an
// archive name: the upper-case name padded with 1 to 4 zero bytes, its
// 16-bit byte sum and its length in 4-byte units.
struct ArchiveSearchKey {
    static constexpr size_t kMaxBytes = 1024;
    uint8_t name[kMaxBytes];
    uint16_t parity = 0;
    uint16_t units = 0;
    bool valid = false;  // false for a component too long to be a name: it matches nothing
};

// Builds the key of the first component of text, which ends at '\', '/' or
// the end of the text; returns the bytes of the component.
size_t MakeSearchKey(const char* text, ArchiveSearchKey& key, int32_t charset);

// Whether the key equals an archive name (u16 units, u16 parity, units x 4
// bytes) whose layout has been checked.
bool KeyMatchesName(const ArchiveSearchKey& key, const uint8_t* archiveName);

// The last '\', '/' or ':' splits the path into directory and name.
void SplitDirectoryAndName(std::string_view path, int32_t charset, std::string& name,
                           std::string& directory);

// 0 when the name matches the pattern, else -1. "?" takes any one byte; "*"
// (repeated stars count as one) at the end of the pattern takes the rest of
// the name, else it skips to the first occurrence of the pattern's next
// character. A star never backtracks.
int32_t MatchWildcard(const char* name, const char* pattern, int32_t charset);
