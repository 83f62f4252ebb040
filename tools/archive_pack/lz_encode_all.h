// Packing many files at once: LzEncode on every core.
#pragma once

#include <cstdint>
#include <vector>

// The block of each input, in the inputs' order; the same blocks LzEncode
// makes one by one, whatever the number of threads.
std::vector<std::vector<uint8_t>> LzEncodeAll(const std::vector<const std::vector<uint8_t>*>& inputs);
