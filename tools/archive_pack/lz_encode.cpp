#include "tools/archive_pack/lz_encode.h"

#include "archive/archive_format.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

constexpr size_t kMinMatch = 4;
// Chains link positions whose next five bytes hash alike: a four-byte match
// saves at most one byte, and chains of four-byte repeats grow long in
// structured data while their matches rarely pay.
constexpr size_t kHashBytes = 5;
constexpr size_t kMaxMatch = 8195;
constexpr size_t kMaxDistance = size_t(1) << 24;
constexpr int kMaxChain = 48;
// Once a match is this long the chain is searched a quarter as deep.
constexpr size_t kGoodMatch = 16;
// A match shorter than this is put off when the next byte starts a better one.
constexpr size_t kLazyMatch = 32;
// A match this long is taken without looking further down the chain.
constexpr size_t kNiceMatch = 128;
// The hash table has about a slot per input byte: a smaller one fills the
// chains with positions whose bytes differ, and each costs a cache miss.
constexpr int kMinHashBits = 12;
constexpr int kMaxHashBits = 24;
constexpr uint32_t kNone = UINT32_MAX;

uint8_t LeastFrequentByte(const uint8_t* data, size_t size)
{
    std::array<size_t, 256> counts {};
    for (size_t i = 0; i < size; ++i)
        ++counts[data[i]];
    size_t best = 0;
    for (size_t b = 1; b < 256; ++b)
        if (counts[b] < counts[best])
            best = b;
    return static_cast<uint8_t>(best);
}

int HashBits(size_t size)
{
    int bits = static_cast<int>(std::bit_width(size));
    return std::clamp(bits, kMinHashBits, kMaxHashBits);
}

size_t DistanceBytes(size_t distance)
{
    size_t field = distance - 1;
    return field < 0x100 ? 1 : field < 0x10000 ? 2 : 3;
}

// Bytes a match of this length and distance takes in the code stream.
size_t MatchCost(size_t length, size_t distance)
{
    return 2 + (length - kMinMatch >= 32 ? 1 : 0) + DistanceBytes(distance);
}

// How many bytes from a and b agree, up to limit; eight at a time.
size_t CommonLength(const uint8_t* a, const uint8_t* b, size_t limit)
{
    size_t n = 0;
    while (n + 8 <= limit) {
        uint64_t diff = LoadU64(a + n) ^ LoadU64(b + n);
        if (diff != 0)
            return n + static_cast<size_t>(std::countr_zero(diff) >> 3);
        n += 8;
    }
    while (n < limit && a[n] == b[n])
        ++n;
    return n;
}

struct Match {
    size_t length = 0;
    size_t distance = 0;
    ptrdiff_t saving = 0;  // bytes saved against literals; worth taking when above 0
};

class Encoder {
public:
    Encoder(const uint8_t* data, size_t size)
        : data_(data), size_(size), hashShift_(32 - HashBits(size)), prev_(size, kNone),
          head_(size_t(1) << HashBits(size), kNone)
    {
    }

    // Greedy with one step of lookahead: a match is put off for a literal
    // when the match at the next byte saves more.
    std::vector<uint8_t> Run()
    {
        escape_ = LeastFrequentByte(data_, size_);
        out_.reserve(kLzHeaderSize + size_ + size_ / 64);
        out_.assign(kLzHeaderSize, 0);
        size_t pos = 0;
        Match match = Find(pos);
        while (pos < size_) {
            Insert(pos);
            if (match.saving <= 0) {
                EmitLiteral(data_[pos++]);
                match = Find(pos);
                continue;
            }
            if (match.length < kLazyMatch) {
                Match next = Find(pos + 1);
                if (next.saving > match.saving) {
                    EmitLiteral(data_[pos++]);
                    match = next;
                    continue;
                }
            }
            EmitMatch(match.length, match.distance);
            for (size_t i = 1; i < match.length; ++i)
                Insert(pos + i);
            pos += match.length;
            match = Find(pos);
        }
        StoreU32(out_.data(), static_cast<uint32_t>(size_));
        StoreU32(out_.data() + 4, static_cast<uint32_t>(out_.size()));
        out_[8] = escape_;
        return std::move(out_);
    }

private:
    const uint8_t* data_;
    size_t size_;
    int hashShift_;
    // Positions fit 32 bits: an archive entry's size is 32 bits.
    std::vector<uint32_t> prev_;
    std::vector<uint32_t> head_;
    std::vector<uint8_t> out_;
    uint8_t escape_ = 0;

    uint32_t Hash(const uint8_t* p) const
    {
        uint64_t key = LoadU32(p) | uint64_t(p[4]) << 32;
        return static_cast<uint32_t>((key * 0xCF1BBCDCB7A56463ull) >> (32 + hashShift_));
    }

    void Insert(size_t pos)
    {
        if (pos + kHashBytes > size_)
            return;
        uint32_t h = Hash(data_ + pos);
        prev_[pos] = head_[h];
        head_[h] = static_cast<uint32_t>(pos);
    }

    Match Find(size_t pos) const
    {
        Match m;
        m.length = LongestMatch(pos, m.distance);
        if (m.length >= kMinMatch)
            m.saving = static_cast<ptrdiff_t>(LiteralCost(pos, m.length)) -
                       static_cast<ptrdiff_t>(MatchCost(m.length, m.distance));
        return m;
    }

    size_t LongestMatch(size_t pos, size_t& distance) const
    {
        if (pos + kHashBytes > size_)
            return 0;
        size_t limit = std::min(size_ - pos, kMaxMatch);
        const uint8_t* here = data_ + pos;
        size_t best = 0;
        int chain = kMaxChain;
        for (uint32_t candidate = head_[Hash(here)]; candidate != kNone && chain > 0;
             candidate = prev_[candidate], --chain) {
            size_t back = pos - candidate;
            if (back > kMaxDistance)
                break;
            const uint8_t* there = data_ + candidate;
            // Only a candidate that agrees at the byte the best match ends on
            // and in the first four (hashes collide) can beat it.
            if ((best > 0 && there[best] != here[best]) || LoadU32(there) != LoadU32(here))
                continue;
            size_t n = kMinMatch + CommonLength(there + kMinMatch, here + kMinMatch, limit - kMinMatch);
            if (n > best) {
                best = n;
                distance = back;
                if (n == limit || n >= kNiceMatch)
                    break;
                if (n >= kGoodMatch)
                    chain = std::min(chain, kMaxChain / 4);
            }
        }
        return best;
    }

    size_t LiteralCost(size_t pos, size_t length) const
    {
        return length + static_cast<size_t>(std::count(data_ + pos, data_ + pos + length, escape_));
    }

    void EmitLiteral(uint8_t b)
    {
        out_.push_back(b);
        if (b == escape_)
            out_.push_back(escape_);
    }

    void EmitMatch(size_t length, size_t distance)
    {
        size_t l = length - kMinMatch;
        size_t fieldBytes = DistanceBytes(distance);
        uint32_t d = static_cast<uint32_t>(((l & 31) << 3) | (l >= 32 ? 4 : 0) | (fieldBytes - 1));
        out_.push_back(escape_);
        out_.push_back(static_cast<uint8_t>(d >= escape_ ? d + 1 : d));
        if (l >= 32)
            out_.push_back(static_cast<uint8_t>(l >> 5));
        size_t field = distance - 1;
        for (size_t i = 0; i < fieldBytes; ++i)
            out_.push_back(static_cast<uint8_t>(field >> (8 * i)));
    }
};

}  // namespace

std::vector<uint8_t> LzEncode(const uint8_t* data, size_t size)
{
    return Encoder(data, size).Run();
}
