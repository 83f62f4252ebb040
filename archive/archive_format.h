// The asset-archive file layout, shared by the reader and the packer.
//
// All integers are little-endian. The file holds a header at offset 0, a data
// area and a tables block: the name table at offset 0 of the tables, then the
// file table and the directory table at offsets the header records.
#pragma once

#include <cstdint>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "archives are read on little-endian machines");

inline constexpr uint16_t kArchiveMagic = 0x5844;  // bytes 0x44 0x58
inline constexpr uint16_t kArchiveNewestVersion = 5;

// Header fields (byte offsets).
inline constexpr uint32_t kHeaderMagic = 0;
inline constexpr uint32_t kHeaderVersion = 2;
inline constexpr uint32_t kHeaderTablesSize = 4;
inline constexpr uint32_t kHeaderDataOffset = 8;
inline constexpr uint32_t kHeaderTablesOffset = 12;
inline constexpr uint32_t kHeaderFileTable = 16;
inline constexpr uint32_t kHeaderDirectoryTable = 20;
inline constexpr uint32_t kHeaderCodePage = 24;  // from version 4

// The header is 24 bytes before version 4 and 28 from version 4.
constexpr uint32_t ArchiveHeaderSize(uint16_t version) { return version >= 4 ? 28 : 24; }

// File entries are 44 bytes from version 2 and 40 before (no packed size).
constexpr uint32_t ArchiveEntrySize(uint16_t version) { return version >= 2 ? 44 : 40; }

// Entry fields.
inline constexpr uint32_t kEntryName = 0;
inline constexpr uint32_t kEntryAttributes = 4;
inline constexpr uint32_t kEntryCreated = 8;
inline constexpr uint32_t kEntryAccessed = 16;
inline constexpr uint32_t kEntryWritten = 24;
inline constexpr uint32_t kEntryData = 32;      // data offset, or a directory's record
inline constexpr uint32_t kEntrySize = 36;      // unpacked size
inline constexpr uint32_t kEntryPacked = 40;    // packed size with the LZ header, or kStored

inline constexpr uint32_t kAttributeDirectory = 0x10;
inline constexpr uint32_t kAttributeFile = 0x20;
inline constexpr uint32_t kStored = 0xFFFFFFFFu;

// Directory records, 16 bytes; the root is the record at offset 0.
inline constexpr uint32_t kDirectoryRecordSize = 16;
inline constexpr uint32_t kDirectoryOwnEntry = 0;
inline constexpr uint32_t kDirectoryParent = 4;
inline constexpr uint32_t kDirectoryCount = 8;
inline constexpr uint32_t kDirectoryFirst = 12;
inline constexpr uint32_t kNoParent = 0xFFFFFFFFu;

// Names: u16 length in 4-byte units, u16 parity, the upper-case name padded
// with 1 to 4 zero bytes to the length, then the original name and a zero.
inline constexpr uint32_t kNameHeaderSize = 4;

// LZ blocks: u32 unpacked size, u32 packed size (header included), escape byte.
inline constexpr uint32_t kLzHeaderSize = 9;

// FILETIME counts 100 ns from 1601; Unix time from 1970.
inline constexpr int64_t kFileTimeUnixEpoch = 11644473600LL;

inline uint16_t LoadU16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t LoadU32(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;  // x86-64 is little-endian
}

inline uint64_t LoadU64(const uint8_t* p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

inline void StoreU16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

inline void StoreU32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }
inline void StoreU64(uint8_t* p, uint64_t v) { std::memcpy(p, &v, 8); }
