// The 12-byte XOR key that scrambles asset archives.
//
// The key is obfuscation, not protection: its constants are built into the
// game and the packer, and an archive carries no integrity check. The values
// below are part of the file format: archives open only with the values they
// were packed with, so they never change.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

using ArchiveKey = std::array<uint8_t, 12>;

inline constexpr size_t kArchiveKeySize = 12;

// Constants of the scrambling, shared by the reader and the packer.
struct ArchiveKeyConstants {
    static constexpr uint8_t kFill = 0xB7;      // the key bytes before the transform, no key string
    static constexpr int kRotate7 = 3;          // left rotation of byte 7
    static constexpr int kRotate8 = 5;          // left rotation of byte 8
    static constexpr uint8_t kXor2 = 0x6C;
    static constexpr uint8_t kXor5 = 0x39;
    static constexpr uint8_t kXor9 = 0xD2;
    static constexpr uint8_t kXor10 = 0x8E;     // after the nibble swap of byte 10
    static constexpr uint8_t kXor11 = 0x47;
    static constexpr uint8_t kFallback = 0x2D;  // every byte of the fallback key
};

// The key of a key string (null: no string). A string of up to 12 characters
// repeats to fill 12 bytes; a longer one gives its first 12.
void DeriveArchiveKey(const char* keyString, ArchiveKey& key);

// The key tried when the derived one does not reveal an archive's magic.
ArchiveKey FallbackArchiveKey();

// XORs count bytes in place, byte i with key[(position + i) mod 12]; returns
// the key index after the last byte.
size_t XorWithArchiveKey(size_t count, void* buffer, uint64_t position, const ArchiveKey& key);
