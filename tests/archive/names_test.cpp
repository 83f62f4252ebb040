/*
 * Tests the archive name helpers. MakeSearchKey upper-cases the first path component into a
 * zero-padded key and returns the component's length. The charset argument from CharsetOfCodePage
 * decides whether a byte is the trail of a double-byte character, and such bytes are never taken
 * as separators or letters. SplitDirectoryAndName splits a path at its last separator or colon,
 * and MatchWildcard matches without backtracking.
 */
#include "archive/archive_names.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(ArchiveNames, SearchKeysAreUpperCasePaddedAndCounted)
{
    ArchiveSearchKey key;
    EXPECT_EQ(MakeSearchKey("item\\rest", key, 0), 4u);
    EXPECT_TRUE(key.valid);
    // Units follow length / 4 + 1: 4 bytes give 2, 5 give 2, 0 give 1 and 1023 give 256. So at
    // least one zero byte always ends the name.
    EXPECT_EQ(key.units, 2);  // 4 bytes and 4 zero bytes of padding
    EXPECT_EQ(std::memcmp(key.name, "ITEM\0\0\0\0", 8), 0);
    // Here the parity equals the plain sum of the upper-cased bytes.
    EXPECT_EQ(key.parity, 'I' + 'T' + 'E' + 'M');

    EXPECT_EQ(MakeSearchKey("a.png/x", key, 0), 5u);
    EXPECT_EQ(key.units, 2);
    EXPECT_EQ(std::memcmp(key.name, "A.PNG\0\0\0", 8), 0);
    EXPECT_EQ(MakeSearchKey("", key, 0), 0u);
    EXPECT_EQ(key.units, 1);

    // A component too long for a key matches nothing instead of overflowing.
    std::string longName(1024, 'n');
    // The length is returned even for an invalid key, so the caller can still step past the
    // component.
    EXPECT_EQ(MakeSearchKey(longName.c_str(), key, 0), 1024u);
    EXPECT_FALSE(key.valid);
    EXPECT_EQ(MakeSearchKey(longName.substr(0, 1023).c_str(), key, 0), 1023u);
    EXPECT_TRUE(key.valid);
    EXPECT_EQ(key.units, 256);
}

TEST(ArchiveNames, DoubleByteCharactersAreNeverSeparatorsOrLetters)
{
    // In double-byte set 1, 0x83 0x5C is one character whose second byte is '\'.
    const char name[] = "\x83\x5C" "a\\b";
    ArchiveSearchKey key;
    // With charset 1, the lead byte 0x83 takes 0x5C as its trail. The component then ends at the
    // real '\' at index 3, giving length 3.
    EXPECT_EQ(MakeSearchKey(name, key, 1), 3u);
    EXPECT_EQ(std::memcmp(key.name, "\x83\x5C" "A\0", 4), 0);
    EXPECT_EQ(MakeSearchKey(name, key, 0), 1u);  // single-byte names split at the '\'

    // 0x82 0x61: the 'a' trail byte stays lower case.
    EXPECT_EQ(UpperArchiveName("\x82" "ab", 1), "\x82" "aB");
    // With charset 0, 0x82 is a single byte, so both letters after it are upper-cased.
    EXPECT_EQ(UpperArchiveName("\x82" "ab", 0), "\x82" "AB");
    EXPECT_EQ(CharsetOfCodePage(932), 1);
    EXPECT_EQ(CharsetOfCodePage(949), 2);
    EXPECT_EQ(CharsetOfCodePage(950), 3);
    EXPECT_EQ(CharsetOfCodePage(936), 4);
    EXPECT_EQ(CharsetOfCodePage(1252), 0);
}

TEST(ArchiveNames, SplitAtTheLastSeparatorOrColon)
{
    const struct {
        const char* path;
        const char* directory;
        const char* name;
    } cases[] = {
        {"IMG\\SYSTEM\\*.PNG", "IMG\\SYSTEM", "*.PNG"},
        {"a/b", "a", "b"},
        {"C:name", "C", "name"},
        {"plain", "", "plain"},
        {"\\root", "", "root"},
    };
    for (const auto& c : cases) {
        std::string name, dir;
        // The name comes before the directory in the argument order.
        SplitDirectoryAndName(c.path, 0, name, dir);
        EXPECT_EQ(dir, c.directory) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
    }
}

TEST(ArchiveNames, WildcardsTakeTheFirstOccurrenceWithoutBacktracking)
{
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"ITEM03.PNG", "*.PNG", true},
        {"A.B.PNG", "*.PNG", false},  // the star stops at the first dot
        {"A.B.PNG", "*.B.PNG", true},
        {"ITEM03.PNG", "ITEM??.PNG", true},
        {"ITEM3.PNG", "ITEM??.PNG", false},
        {".", "*", true},
        {"..", "*", true},
        {"ANY", "**", true},
        {"ABC", "A**C", true},
        {"ABC", "*?", false},  // looks for a literal '?'
        {"ABC", "ABC", true},
        {"ABCD", "ABC", false},
        {"ABC", "ABCD", false},
        {"", "*", true},
        {"", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchWildcard(c.name, c.pattern, 0), c.matches ? 0 : -1) << c.name << " " << c.pattern;
}
