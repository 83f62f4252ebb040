#include "tools/archive_pack/lz_encode.h"

#include "archive/archive_format.h"

#include <array>

namespace {

constexpr size_t kMinMatch = 4;
constexpr size_t kMaxMatch = 8195;
constexpr size_t kMaxDistance = size_t(1) << 24;
constexpr int kMaxChain = 48;
// A match this long is taken without looking further down the chain.
constexpr size_t kNiceMatch = 128;
constexpr int kHashBits = 16;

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

uint32_t Hash4(const uint8_t* p)
{
    return (LoadU32(p) * 2654435761u) >> (32 - kHashBits);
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

class Encoder {
public:
    Encoder(const uint8_t* data, size_t size) : data_(data), size_(size), prev_(size, -1), head_(1u << kHashBits, -1) {}

    std::vector<uint8_t> Run()
    {
        escape_ = LeastFrequentByte(data_, size_);
        out_.assign(kLzHeaderSize, 0);
        size_t pos = 0;
        while (pos < size_) {
            size_t distance = 0;
            size_t length = LongestMatch(pos, distance);
            if (length >= kMinMatch && MatchCost(length, distance) < LiteralCost(pos, length)) {
                EmitMatch(length, distance);
                for (size_t i = 0; i < length; ++i)
                    Insert(pos + i);
                pos += length;
            } else {
                EmitLiteral(data_[pos]);
                Insert(pos);
                ++pos;
            }
        }
        StoreU32(out_.data(), static_cast<uint32_t>(size_));
        StoreU32(out_.data() + 4, static_cast<uint32_t>(out_.size()));
        out_[8] = escape_;
        return std::move(out_);
    }

private:
    const uint8_t* data_;
    size_t size_;
    std::vector<int64_t> prev_;
    std::vector<int64_t> head_;
    std::vector<uint8_t> out_;
    uint8_t escape_ = 0;

    void Insert(size_t pos)
    {
        if (pos + kMinMatch > size_)
            return;
        uint32_t h = Hash4(data_ + pos);
        prev_[pos] = head_[h];
        head_[h] = static_cast<int64_t>(pos);
    }

    size_t LongestMatch(size_t pos, size_t& distance) const
    {
        if (pos + kMinMatch > size_)
            return 0;
        size_t limit = size_ - pos < kMaxMatch ? size_ - pos : kMaxMatch;
        size_t best = 0;
        int64_t candidate = head_[Hash4(data_ + pos)];
        for (int chain = 0; candidate >= 0 && chain < kMaxChain; ++chain) {
            size_t back = pos - static_cast<size_t>(candidate);
            if (back > kMaxDistance)
                break;
            size_t n = 0;
            while (n < limit && data_[candidate + n] == data_[pos + n])
                ++n;
            if (n > best) {
                best = n;
                distance = back;
                if (n == limit || n >= kNiceMatch)
                    break;
            }
            candidate = prev_[candidate];
        }
        return best;
    }

    size_t LiteralCost(size_t pos, size_t length) const
    {
        size_t cost = 0;
        for (size_t i = 0; i < length; ++i)
            cost += data_[pos + i] == escape_ ? 2 : 1;
        return cost;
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
