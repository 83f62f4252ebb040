// MT19937 with the 1998 seeding.
#include "services/rng.h"

namespace {

constexpr int kStateSize = 624;
constexpr int kMiddle = 397;
constexpr uint32_t kMatrixA = 0x9908B0DFu;
constexpr uint32_t kUpperMask = 0x80000000u;
constexpr uint32_t kLowerMask = 0x7FFFFFFFu;
constexpr uint32_t kUnseededSeed = 4357u;

struct RngState {
    uint32_t state[kStateSize] = {};
    uint32_t output[kStateSize] = {};
    int32_t index = 0;
    bool seeded = false;
    uint64_t draws = 0;     // since the last seeding
};

RngState gRng;
RngState gSavedRng;

uint32_t Temper(uint32_t y)
{
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

// Regenerates all 624 words in place, then tempers them into the output.
void RngRefill()
{
    uint32_t* mt = gRng.state;
    for (int k = 0; k < kStateSize; ++k) {
        uint32_t y = (mt[k] & kUpperMask) | (mt[(k + 1) % kStateSize] & kLowerMask);
        mt[k] = mt[(k + kMiddle) % kStateSize] ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
    }
    for (int k = 0; k < kStateSize; ++k)
        gRng.output[k] = Temper(mt[k]);
    gRng.index = 0;
}

// Each word takes its high half from one value of the sequence
// x -> 69069 x + 1 and its low half from the high half of the next.
void RngSeedState(uint32_t x)
{
    for (int i = 0; i < kStateSize; ++i) {
        const uint32_t next = 69069u * x + 1u;
        gRng.state[i] = (x & 0xFFFF0000u) | (next >> 16);
        x = 69069u * next + 1u;
    }
    gRng.seeded = true;
    gRng.draws = 0;
    RngRefill();
}

uint32_t RngNext()
{
    if (gRng.index >= kStateSize) {
        if (!gRng.seeded)
            RngSeedState(kUnseededSeed);
        else
            RngRefill();
    }
    ++gRng.draws;
    return gRng.output[gRng.index++];
}

}  // namespace

void RngSeed(int32_t seed)
{
    RngSeedState(static_cast<uint32_t>(seed));
}

int32_t RngNextInt(int32_t n)
{
    const uint64_t x = RngNext();
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(n) + 1);
    return static_cast<int32_t>((x * range) >> 32);
}

uint64_t RngDrawCount()
{
    return gRng.draws;
}

void RngSaveState()
{
    gSavedRng = gRng;
}

void RngRestoreState()
{
    gRng = gSavedRng;
}
