// libFuzzer target: LZ blocks from outside, decoded into an output of the
// size their header claims (and one byte less and more).
#include "archive/archive_format.h"
#include "archive/lz_decode.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kLzHeaderSize)
        return LzDecode(data, size, nullptr, 0) == -1 ? 0 : (abort(), 0);
    // The packed size field follows the input so that the codes get decoded.
    std::vector<uint8_t> block(data, data + size);
    StoreU32(block.data() + 4, static_cast<uint32_t>(size));
    uint32_t unpacked = LoadU32(block.data()) % (1u << 16);
    StoreU32(block.data(), unpacked);
    for (int64_t delta : {0, -1, 1}) {
        int64_t outSize = int64_t(unpacked) + delta;
        if (outSize < 0)
            continue;
        std::vector<uint8_t> out(static_cast<size_t>(outSize) + 1);
        int64_t r = LzDecode(block.data(), block.size(), out.data(), static_cast<size_t>(outSize));
        if (r != -1 && (delta != 0 || r != unpacked))
            abort();
    }
    return 0;
}
