/*
 * Checks RngSeed and RngNextInt against a reference MT19937 generator kept in this file. The
 * reference is first pinned to known outputs for four seeds. Then, for each of several seeds,
 * every draw of the service must equal the reference word scaled into 0..n. Further tests pin the
 * first values for small ranges and show that reseeding restarts the sequence.
 */
#include "services/rng.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

// The generator as its 1998 publication writes it: regeneration in three
// loops when the words run out, tempering at each draw, and the seeding with
// two steps of x -> 69069 x + 1 per word.
class ReferenceMt {
public:
    explicit ReferenceMt(uint32_t seed)
    {
        // Each word takes the top 16 bits of one LCG state as its high half. It takes the top 16
        // bits of the next state, shifted down, as its low half.
        for (int i = 0; i < 624; ++i) {
            mt_[i] = seed & 0xffff0000u;
            seed = 69069u * seed + 1u;
            mt_[i] |= (seed & 0xffff0000u) >> 16;
            seed = 69069u * seed + 1u;
        }
    }

    uint32_t Next()
    {
        static const uint32_t mag01[2] = {0u, 0x9908b0dfu};
        uint32_t y;
        // mti_ starts at 624, so the first Next regenerates all 624 words before it returns any.
        if (mti_ >= 624) {
            int kk = 0;
            // Three loops let the index kk + 397 wrap around the array. The first 227 words read
            // ahead, the next words read words already regenerated, and word 623 pairs with word
            // 0.
            for (; kk < 624 - 397; ++kk) {
                y = (mt_[kk] & 0x80000000u) | (mt_[kk + 1] & 0x7fffffffu);
                mt_[kk] = mt_[kk + 397] ^ (y >> 1) ^ mag01[y & 1u];
            }
            for (; kk < 623; ++kk) {
                y = (mt_[kk] & 0x80000000u) | (mt_[kk + 1] & 0x7fffffffu);
                mt_[kk] = mt_[kk + (397 - 624)] ^ (y >> 1) ^ mag01[y & 1u];
            }
            y = (mt_[623] & 0x80000000u) | (mt_[0] & 0x7fffffffu);
            mt_[623] = mt_[396] ^ (y >> 1) ^ mag01[y & 1u];
            mti_ = 0;
        }
        y = mt_[mti_++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        return y;
    }

private:
    uint32_t mt_[624];
    int mti_ = 624;
};

int32_t ScaledReference(uint32_t x, int32_t n)
{
    // Computes x * (n + 1) >> 32 in 64 bits, which gives 0..n for n >= 0. For n = -1, n + 1 is 0,
    // so the result is 0. For INT32_MAX the product is x * 2^31, so the result is x >> 1.
    return static_cast<int32_t>((uint64_t{x} * static_cast<uint64_t>(int64_t{n} + 1)) >> 32);
}

}  // namespace

TEST(Rng, ReferenceArithmeticGivesTheKnownFirstOutputs)
{
    const struct {
        uint32_t seed;
        uint32_t first[5];
        uint32_t output625;
    } cases[] = {
        {4357u, {2867219139u, 1585203162u, 3113124129u, 2953900839u, 2463794868u}, 1044672925u},
        {1u, {3556162021u, 4012392791u, 221657543u, 586320575u, 3355844478u}, 2383753642u},
        {0u, {477480905u, 3667282373u, 2229421029u, 2807835183u, 2861012660u}, 1355199074u},
        {0xFFFFFFFFu, {1255396560u, 1275255859u, 2016717621u, 2624248258u, 2399519616u}, 4183942541u},
    };
    for (const auto& c : cases) {
        ReferenceMt ref(c.seed);
        for (uint32_t expected : c.first)
            EXPECT_EQ(ref.Next(), expected) << c.seed;
        // Skipping draws 5..623 makes the 625th output the first one after the second
        // regeneration.
        for (int i = 5; i < 624; ++i)
            ref.Next();
        EXPECT_EQ(ref.Next(), c.output625) << c.seed;
    }
}

// Every draw is compared with the reference through a range whose scaling
// exposes different bits (INT32_MAX keeps all but the lowest), across two
// regenerations.
TEST(Rng, FollowsTheReferenceSequenceForEachSeed)
{
    const int32_t ranges[] = {INT32_MAX, 359, 1, 0, 65535, 1000000007, -1, 2};
    // Seeds -1 and INT32_MIN reach the reference as 0xFFFFFFFF and 0x80000000.
    for (int32_t seed : {4357, 1, 0, -1, INT32_MIN, 123456789}) {
        RngSeed(seed);
        ReferenceMt ref(static_cast<uint32_t>(seed));
        for (int i = 0; i < 1300; ++i) {
            const int32_t n = ranges[i % 8];
            ASSERT_EQ(RngNextInt(n), ScaledReference(ref.Next(), n)) << "seed " << seed << " draw " << i;
        }
    }
}

TEST(Rng, RangesOfTheFirstDraws)
{
    // Worked case: 2867219139 * 360 >> 32 = 240, the first expected value.
    RngSeed(4357);
    for (int32_t expected : {240, 132, 260, 247, 206})
        EXPECT_EQ(RngNextInt(359), expected);
    RngSeed(1);
    // With n = 1 each draw is the word's top bit. Seed 1's first words 3556162021, 4012392791,
    // 221657543, 586320575 and 3355844478 give 1, 1, 0, 0, 1.
    for (int32_t expected : {1, 1, 0, 0, 1})
        EXPECT_EQ(RngNextInt(1), expected);
    RngSeed(0);
    // With n = 0 the word is multiplied by 1, and any 32-bit value shifted right by 32 is 0.
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(RngNextInt(0), 0);
    // A large n is computed without overflowing n + 1: the output halved.
    RngSeed(4357);
    EXPECT_EQ(RngNextInt(INT32_MAX), static_cast<int32_t>(2867219139u >> 1));
}

TEST(Rng, ReseedingRestartsTheSequence)
{
    RngSeed(77);
    int32_t first[10];
    for (int32_t& v : first)
        v = RngNextInt(1000);
    for (int i = 0; i < 700; ++i)
        RngNextInt(5);
    // The 700 draws in between cross a regeneration. Reseeding must still reproduce the first ten
    // values.
    RngSeed(77);
    for (int32_t v : first)
        EXPECT_EQ(RngNextInt(1000), v);
}
