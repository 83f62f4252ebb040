/*
 * Tests the archive key and the XOR that scrambles archive bytes with it. A null or empty key
 * string gives one fixed key. Other key strings are repeated or cut to twelve bytes, and then each
 * position gets its own transform. XorWithArchiveKey applies the key from a given position and
 * returns the position the next call should continue from.
 */
#include "archive/archive_key.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

TEST(ArchiveKey, DefaultAndFallbackKeysArePartOfTheFormat)
{
    // Archives open only with these bytes: changing them breaks every archive.
    ArchiveKey key;
    DeriveArchiveKey(nullptr, key);
    EXPECT_EQ(key, (ArchiveKey{0x48, 0x7B, 0xDB, 0x84, 0x48, 0x8E, 0x48, 0x42, 0xF6, 0x65, 0xF5, 0xF0}));
    ArchiveKey empty;
    DeriveArchiveKey("", empty);
    EXPECT_EQ(empty, key);
    ArchiveKey fallback = FallbackArchiveKey();
    EXPECT_EQ(fallback, (ArchiveKey{0x2D, 0x2D, 0x2D, 0x2D, 0x2D, 0x2D, 0x2D, 0x2D, 0x2D, 0x2D, 0x2D, 0x2D}));
}

TEST(ArchiveKey, KeyStringsRepeatOrAreCutToTwelveBytes)
{
    auto derive = [](const char* s) {
        ArchiveKey k;
        DeriveArchiveKey(s, k);
        return k;
    };
    // Five bytes repeated to fill twelve give abcdeabcdeab, so both strings derive the same key.
    EXPECT_EQ(derive("abcde"), derive("abcdeabcdeab"));
    EXPECT_EQ(derive("0123456789AB"), derive("0123456789AB"));
    // Only the first twelve of the twenty bytes count.
    EXPECT_EQ(derive("abcdefghijklmnopqrst"), derive("abcdefghijkl"));
    EXPECT_NE(derive("abcde"), derive("abcdf"));
    // Each position has its own transform: equal input bytes give a mix.
    ArchiveKey k = derive("AAAAAAAAAAAA");
    EXPECT_EQ(k[0], static_cast<uint8_t>(~'A'));
    EXPECT_EQ(k[1], 0x14);  // nibbles of 0x41 swapped
}

TEST(ArchiveKey, XorTwiceRestoresAndTheWordPathEqualsTheByteLoop)
{
    ArchiveKey key;
    DeriveArchiveKey("velmoria", key);
    std::vector<uint8_t> original(100);
    std::iota(original.begin(), original.end(), 0);
    for (uint64_t start = 0; start < 24; ++start) {
        // Counts of 0, below twelve, exactly twelve, just over it, several keys and the whole
        // buffer cover every way a run can end against the key, for each of 24 start positions.
        for (size_t count : {0, 1, 5, 11, 12, 13, 36, 47, 100}) {
            std::vector<uint8_t> fast = original;
            size_t next = XorWithArchiveKey(count, fast.data(), start, key);
            // Example: start 20 and count 13 give 33 % 12 = 9.
            EXPECT_EQ(next, (start + count) % 12);
            for (size_t i = 0; i < count; ++i)
                ASSERT_EQ(fast[i], original[i] ^ key[(start + i) % 12]) << start << " " << count << " " << i;
            for (size_t i = count; i < fast.size(); ++i)
                ASSERT_EQ(fast[i], original[i]);
            // XOR undoes itself, so a second pass from the same start restores the original bytes.
            XorWithArchiveKey(count, fast.data(), start, key);
            ASSERT_EQ(fast, original);
        }
    }
}
