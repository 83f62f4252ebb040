/*
 * Decodes the LZ block format. LzDecode checks the header against the caller's sizes, copies
 * literal runs found by scanning for the escape byte, and hands each escape code to DecodeMatch,
 * which reads a length and a distance and replays earlier output through LzCopyMatch. Each step
 * checks the remaining input and output first and returns -1 when they fall short.
 */
#include "lz_decode.h"

#include "archive/archive_format.h"

#include <cstring>

void LzCopyMatch(uint8_t* out, size_t distance, size_t length)
{
    const uint8_t* src = out - distance;
    if (distance >= length) {
        std::memcpy(out, src, length);
        return;
    }
    // The bytes before out repeat with period distance: each chunk doubles
    // what is already in place and never overlaps its source.
    size_t done = 0;
    // Example: distance 2 and length 7 copy 2 bytes, then 4, then the last 1, each from src.
    size_t chunk = distance;
    while (done < length) {
        size_t n = chunk < length - done ? chunk : length - done;
        std::memcpy(out + done, src, n);
        done += n;
        chunk = done + distance;
    }
}

namespace {

struct LzReader {
    const uint8_t* in;
    size_t inSize;
    size_t pos = 0;

    // pos never passes inSize, so the subtraction cannot wrap.
    bool Has(size_t n) const { return inSize - pos >= n; }
};

// Reads the match after "e c" and copies it; false on a corrupt code.
bool DecodeMatch(LzReader& r, uint8_t code, uint8_t escape, uint8_t* out, size_t outSize,
                 size_t& written)
{
    // Codes above the escape shift down one so d covers the 255 other values; code 17 below the
    // escape gives length 2 + 4 = 6, no extra length byte (bit 2 clear) and a 2-byte little-endian
    // distance plus 1.
    uint32_t d = code > escape ? code - 1u : code;
    size_t length = d >> 3;
    if (d & 4) {
        if (!r.Has(1))
            return false;
        // Bit 2 adds a byte as length bits 5 and up, before the bias of 4.
        length |= static_cast<size_t>(r.in[r.pos++]) << 5;
    }
    length += 4;
    uint32_t fieldBytes = (d & 3) + 1;
    // A field-size code of 3 (4 bytes) is refused, so distances run from 1 to 2^24.
    if (fieldBytes > 3 || !r.Has(fieldBytes))
        return false;
    size_t distance = 0;
    for (uint32_t i = 0; i < fieldBytes; ++i)
        distance |= static_cast<size_t>(r.in[r.pos++]) << (8 * i);
    distance += 1;
    // A match may reach back only into bytes already written.
    if (distance > written || length > outSize - written)
        return false;
    LzCopyMatch(out + written, distance, length);
    written += length;
    return true;
}

}  // namespace

int64_t LzDecode(const uint8_t* block, size_t blockSize, uint8_t* output, size_t outputSize)
{
    if (!block || blockSize < kLzHeaderSize)
        return -1;
    uint32_t unpacked = LoadU32(block);
    if (!output)
        return unpacked;
    uint32_t packed = LoadU32(block + 4);
    if (packed != blockSize || unpacked != outputSize)
        return -1;
    uint8_t escape = block[8];
    LzReader r{block + kLzHeaderSize, blockSize - kLzHeaderSize};
    size_t written = 0;
    while (r.pos < r.inSize) {
        // A run of literals up to the next escape byte.
        const void* hit = std::memchr(r.in + r.pos, escape, r.inSize - r.pos);
        size_t runEnd = hit ? static_cast<size_t>(static_cast<const uint8_t*>(hit) - r.in) : r.inSize;
        size_t run = runEnd - r.pos;
        if (run > outputSize - written)
            return -1;
        std::memcpy(output + written, r.in + r.pos, run);
        written += run;
        r.pos = runEnd;
        if (!hit)
            break;
        ++r.pos;  // the escape
        if (!r.Has(1))
            return -1;
        uint8_t code = r.in[r.pos++];
        if (code == escape) {
            if (written == outputSize)
                return -1;
            output[written++] = escape;
        } else if (!DecodeMatch(r, code, escape, output, outputSize, written)) {
            return -1;
        }
    }
    return written == outputSize ? static_cast<int64_t>(unpacked) : -1;
}
