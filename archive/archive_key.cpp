/*
 * Builds the 12-byte archive key and applies it. DeriveArchiveKey repeats the key string's
 * characters over the 12 bytes, or fills them with one constant for a null or empty string, then
 * TransformKey alters each byte by a fixed step. XorWithArchiveKey pairs each byte with the key
 * byte its absolute position selects, so any slice of a file can be unscrambled on its own, and
 * XORing twice restores it.
 */
#include "archive/archive_key.h"

#include <cstring>

namespace {

using K = ArchiveKeyConstants;

uint8_t Not(uint8_t b) { return static_cast<uint8_t>(~b); }
uint8_t SwapNibbles(uint8_t b) { return static_cast<uint8_t>((b << 4) | (b >> 4)); }
uint8_t RotateLeft(uint8_t b, int n) { return static_cast<uint8_t>((b << n) | (b >> (8 - n))); }

void TransformKey(ArchiveKey& key)
{
    key[0] = Not(key[0]);
    key[1] = SwapNibbles(key[1]);
    key[2] ^= K::kXor2;
    key[3] = Not(SwapNibbles(key[3]));
    key[4] = Not(key[4]);
    key[5] ^= K::kXor5;
    key[6] = Not(key[6]);
    key[7] = Not(RotateLeft(key[7], K::kRotate7));
    key[8] = RotateLeft(key[8], K::kRotate8);
    key[9] ^= K::kXor9;
    key[10] = SwapNibbles(key[10]) ^ K::kXor10;
    key[11] ^= K::kXor11;
}

}  // namespace

void DeriveArchiveKey(const char* keyString, ArchiveKey& key)
{
    size_t n = keyString ? std::strlen(keyString) : 0;
    if (n == 0) {
        key.fill(K::kFill);
    } else {
        // The string "abc" gives a b c a b c a b c a b c before the transform.
        for (size_t i = 0; i < kArchiveKeySize; ++i)
            key[i] = static_cast<uint8_t>(keyString[i % n]);
    }
    TransformKey(key);
}

ArchiveKey FallbackArchiveKey()
{
    ArchiveKey key;
    key.fill(K::kFallback);
    return key;
}

size_t XorWithArchiveKey(size_t count, void* buffer, uint64_t position, const ArchiveKey& key)
{
    auto* p = static_cast<uint8_t*>(buffer);
    // With position 14 and 20 bytes, k starts at 2: ten bytes take key[2..11], and the ten left
    // (less than a group) take key[0..9]. The call returns 10, which is 34 mod 12.
    size_t k = static_cast<size_t>(position % kArchiveKeySize);
    // Up to the start of the next whole group.
    while (count > 0 && k != 0) {
        *p++ ^= key[k];
        k = (k + 1) % kArchiveKeySize;
        --count;
    }
    uint32_t w[3];
    std::memcpy(w, key.data(), sizeof w);
    for (; count >= kArchiveKeySize; count -= kArchiveKeySize, p += kArchiveKeySize) {
        uint32_t v[3];
        std::memcpy(v, p, sizeof v);
        v[0] ^= w[0];
        v[1] ^= w[1];
        v[2] ^= w[2];
        std::memcpy(p, v, sizeof v);
    }
    for (size_t i = 0; i < count; ++i)
        p[i] ^= key[i];
    return (k + count) % kArchiveKeySize;
}
