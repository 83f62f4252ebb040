// PNG decoding for the kit's image loader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Reads the size of a PNG held in memory and, when rgba is given, decodes it
// to 8-bit RGBA with row 0 at the top (palette, grey, transparency chunks and
// 16-bit input are expanded). False when the data is not a readable PNG.
bool DecodePng(const uint8_t* data, size_t size, int32_t& width, int32_t& height,
               std::vector<uint8_t>* rgba);
