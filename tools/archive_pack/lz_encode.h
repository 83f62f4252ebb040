// The LZ encoder of the packer: a hash-chain matcher with one step of
// lookahead, writing the archive's LZ blocks (see archive/lz_decode.h for the format).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The whole block: header (unpacked size, packed size, escape byte) and codes.
std::vector<uint8_t> LzEncode(const uint8_t* data, size_t size);
