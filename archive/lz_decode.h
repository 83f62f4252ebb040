// The LZ scheme of archived files.
//
// A block is a 9-byte header (u32 unpacked size, u32 packed size including
// the header, u8 escape byte e) and a code stream: a byte other than e is a
// literal, "e e" is the literal e, and "e c" starts a match.
#pragma once

#include <cstddef>
#include <cstdint>

// Decodes the block of blockSize bytes into output, which holds outputSize
// bytes. Returns the unpacked size, or -1 when the block is corrupt: its
// header disagrees with blockSize, its output does not exactly fill the
// unpacked size, or a code would read past the stream, write past the output
// or reach before its start. With no output, returns the header's unpacked
// size (-1 when the block is shorter than its header).
int64_t LzDecode(const uint8_t* block, size_t blockSize, uint8_t* output, size_t outputSize);

// The largest unpacked size a code stream of this many bytes can produce
// (a 4-byte match yields at most 8195 bytes).
constexpr uint64_t LzMaxUnpackedSize(uint64_t codeBytes) { return codeBytes * 2049; }

// Copies length bytes from distance bytes behind out, as a forward byte copy
// would: a distance shorter than the length repeats the last distance bytes.
void LzCopyMatch(uint8_t* out, size_t distance, size_t length);
