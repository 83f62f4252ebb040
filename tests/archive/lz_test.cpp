/*
 * Tests the LZ block format, the decoder and the encoder. Block builds a header holding the
 * unpacked size, the whole block's size and the escape byte, followed by the codes. Decode runs
 * LzDecode into a buffer with a guard byte after the output. The tests cover literals, escapes,
 * matches of each distance width, the chunked match copy against a byte copy, refusal of corrupt
 * blocks, and round trips through LzEncode and LzEncodeAll.
 */
#include "archive/archive_format.h"
#include "archive/lz_decode.h"
#include "tests/archive/archive_fixture.h"
#include "tools/archive_pack/lz_encode.h"
#include "tools/archive_pack/lz_encode_all.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

namespace {

// A block from its escape byte and code stream.
std::vector<uint8_t> Block(uint32_t unpacked, uint8_t escape, std::vector<uint8_t> codes)
{
    // The unpacked size is at 0, the block's size including the header is at 4, and the escape
    // byte is at 8.
    std::vector<uint8_t> b(kLzHeaderSize + codes.size());
    StoreU32(b.data(), unpacked);
    StoreU32(b.data() + 4, static_cast<uint32_t>(b.size()));
    b[8] = escape;
    std::copy(codes.begin(), codes.end(), b.begin() + kLzHeaderSize);
    return b;
}

std::vector<uint8_t> Decode(const std::vector<uint8_t>& block, size_t outSize, int64_t& result)
{
    // The buffer is one byte longer than outSize and filled with 0xEE, so a single byte written
    // past the output shows up as a changed last byte.
    std::vector<uint8_t> out(outSize + 1, 0xEE);  // one guard byte
    result = LzDecode(block.data(), block.size(), out.data(), outSize);
    EXPECT_EQ(out[outSize], 0xEE) << "wrote past the output";
    out.resize(outSize);
    return out;
}

}  // namespace

TEST(LzDecode, LiteralsEscapesAndMatches)
{
    int64_t r = 0;
    // "e e" is the literal e.
    EXPECT_EQ(Decode(Block(3, 0x10, {'a', 0x10, 0x10, 'b'}), 3, r), Bytes("a\x10" "b"));
    EXPECT_EQ(r, 3);
    // e = 0x10, code 0x11: d = 0x10, length 2 + 4 = 6, one distance byte (0 -> 1).
    EXPECT_EQ(Decode(Block(7, 0x10, {'x', 0x10, 0x11, 0x00}), 7, r), Bytes("xxxxxxx"));
    // Code below e: d = c. d = 0x20 -> length 8, distance byte 1 -> distance 2.
    EXPECT_EQ(Decode(Block(10, 0xF0, {'a', 'b', 0xF0, 0x20, 0x01}), 10, r), Bytes("ababababab"));
    // Length 8 at distance 1 repeats the last byte 8 times.
    EXPECT_EQ(Decode(Block(9, 0xF0, {'z', 0xF0, 0x20, 0x00}), 9, r), Bytes("zzzzzzzzz"));
    // Bit 2: a length byte follows: ((d >> 3) | n << 5) + 4 = (0 | 2 << 5) + 4 = 68.
    std::vector<uint8_t> long68 = Decode(Block(69, 0xF0, {'q', 0xF0, 0x04, 0x02, 0x00}), 69, r);
    EXPECT_EQ(long68, std::vector<uint8_t>(69, 'q'));
    // Two- and three-byte distances (little-endian, plus one).
    std::vector<uint8_t> codes(300, 'k');
    codes[0] = 's';
    std::vector<uint8_t> withFar = codes;
    withFar.insert(withFar.end(), {0xF0, 0x01, 0x2B, 0x01});  // distance 0x012B + 1 = 300, length 4
    std::vector<uint8_t> out = Decode(Block(304, 0xF0, withFar), 304, r);
    // 300 literal bytes plus a match of 4 make 304.
    EXPECT_EQ(r, 304);
    // A distance of 300 reaches back to the 's' at position 0, so the match copies "skkk".
    EXPECT_EQ(std::string(out.end() - 4, out.end()), "skkk");
    std::vector<uint8_t> withFar3 = codes;
    // With d = 0x02 the distance takes three bytes; 0x2B 0x01 0x00 is the same 0x012B, so the
    // output equals the two-byte version.
    withFar3.insert(withFar3.end(), {0xF0, 0x02, 0x2B, 0x01, 0x00});
    EXPECT_EQ(Decode(Block(304, 0xF0, withFar3), 304, r), out);
    // Without output: the header's unpacked size.
    EXPECT_EQ(LzDecode(withFar.data(), 0, nullptr, 0), -1);
    std::vector<uint8_t> b = Block(304, 0xF0, withFar);
    // With no output buffer, LzDecode returns the unpacked size from the header without decoding.
    EXPECT_EQ(LzDecode(b.data(), b.size(), nullptr, 0), 304);
}

TEST(LzDecode, DoublingChunkCopyEqualsTheByteCopy)
{
    // Lengths up to 70 against distances from 1 to 20 make the copy overlap its own output many
    // times over. The doubling copy must still match the byte copy there.
    for (size_t distance = 1; distance <= 20; ++distance) {
        for (size_t length = 1; length <= 70; ++length) {
            std::vector<uint8_t> a(distance + length), b;
            for (size_t i = 0; i < distance; ++i)
                a[i] = static_cast<uint8_t>(i * 37 + 1);
            b = a;
            LzCopyMatch(a.data() + distance, distance, length);
            for (size_t i = 0; i < length; ++i)
                b[distance + i] = b[i];
            ASSERT_EQ(a, b) << distance << " " << length;
        }
    }
}

TEST(LzDecode, CorruptBlocksAreRefusedWithinTheirBounds)
{
    const struct {
        const char* what;
        std::vector<uint8_t> block;
        size_t outSize;
    } cases[] = {
        {"unpacked size differs from the entry", Block(4, 0xF0, {'a', 'b', 'c', 'd'}), 5},
        {"distance beyond the bytes written", Block(7, 0xF0, {'a', 0xF0, 0x10, 0x01}), 7},
        {"distance field size 3 does not exist", Block(6, 0xF0, {'a', 'b', 0xF0, 0x03, 0, 0, 0, 0}), 6},
        {"escape at the end of the stream", Block(2, 0xF0, {'a', 0xF0}), 2},
        {"distance field cut off", Block(6, 0xF0, {'a', 'b', 0xF0, 0x01, 0x00}), 6},
        {"length byte cut off", Block(70, 0xF0, {'a', 0xF0, 0x04}), 70},
        {"match writes past the output", Block(5, 0xF0, {'a', 0xF0, 0x20, 0x00}), 5},
        {"literals write past the output", Block(2, 0xF0, {'a', 'b', 'c'}), 2},
        {"escaped literal past the output", Block(1, 0xF0, {'a', 0xF0, 0xF0}), 1},
        {"output left short", Block(8, 0xF0, {'a', 'b'}), 8},
        {"shorter than its header", {1, 0, 0, 0, 9, 0, 0}, 1},
    };
    // Every case must give -1, and Decode's guard byte also checks that a refused block wrote
    // nothing past outSize.
    for (const auto& c : cases) {
        int64_t r = 0;
        Decode(c.block, c.outSize, r);
        EXPECT_EQ(r, -1) << c.what;
    }
    // A packed size that disagrees with the block.
    std::vector<uint8_t> b = Block(2, 0xF0, {'a', 'b'});
    // The header claims 12 bytes while the block holds kLzHeaderSize + 2, so this mismatch alone
    // is refused.
    StoreU32(b.data() + 4, 12);
    int64_t r = 0;
    Decode(b, 2, r);
    EXPECT_EQ(r, -1);
}

namespace {

std::vector<std::vector<uint8_t>> EncoderInputs()
{
    std::vector<std::vector<uint8_t>> inputs = {
        {},
        {0x42},
        {1, 2, 3, 1, 2, 3, 1, 2},               // shorter than a hashed string
        std::vector<uint8_t>(20000, 0x00),      // one long run: lengths up to 8195
        TextLike(100000, 7),
        NoiseLike(50000, 8),
    };
    std::vector<uint8_t> everyByte;
    for (int r = 0; r < 40; ++r)
        for (int i = 0; i < 256; ++i)
            everyByte.push_back(static_cast<uint8_t>(i));  // the escape byte occurs too
    inputs.push_back(everyByte);
    // Repeats over 64 KiB back: three-byte distances, of every length class.
    std::vector<uint8_t> far = NoiseLike(80000, 9);
    for (size_t length : {5, 36, 67, 300, 9000}) {
        // The first copy starts at 80000 with its source at 1000, which is 79000 back. Each
        // 70000-byte gap after a copy keeps every later source over 64 KiB back too.
        far.insert(far.end(), far.begin() + 1000, far.begin() + 1000 + static_cast<ptrdiff_t>(length));
        std::vector<uint8_t> gap = NoiseLike(70000, static_cast<uint32_t>(length));
        far.insert(far.end(), gap.begin(), gap.end());
    }
    inputs.push_back(far);
    return inputs;
}

}  // namespace

TEST(LzEncode, RoundTripsEveryKindOfInput)
{
    for (const auto& in : EncoderInputs()) {
        std::vector<uint8_t> block = LzEncode(in.data(), in.size());
        std::vector<uint8_t> out(in.size());
        // An empty vector's data() may be null, so the address of none gives the decoder a
        // non-null pointer with a size of 0.
        uint8_t none;
        ASSERT_EQ(LzDecode(block.data(), block.size(), in.empty() ? &none : out.data(), in.size()),
                  static_cast<int64_t>(in.size()));
        EXPECT_EQ(out, in);
    }
    std::vector<uint8_t> text = TextLike(100000, 7);
    // Text-like input must shrink to under half its size.
    EXPECT_LT(LzEncode(text.data(), text.size()).size(), text.size() / 2);
}

TEST(LzEncode, ManyAtOnceGivesTheBlocksOfOneAtATime)
{
    std::vector<std::vector<uint8_t>> inputs = EncoderInputs();
    std::vector<const std::vector<uint8_t>*> pointers;
    for (const auto& in : inputs)
        pointers.push_back(&in);
    // LzEncodeAll takes pointers and must return one block per input, in order, each equal byte
    // for byte to the block from a single LzEncode call.
    std::vector<std::vector<uint8_t>> blocks = LzEncodeAll(pointers);
    ASSERT_EQ(blocks.size(), inputs.size());
    for (size_t i = 0; i < inputs.size(); ++i)
        EXPECT_EQ(blocks[i], LzEncode(inputs[i].data(), inputs[i].size())) << i;
}
