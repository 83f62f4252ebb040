/*
 * Decodes a PNG from memory with libpng's simplified API: the header is read first, sides of zero
 * or over 16384 are refused, then the pixels are decoded to RGBA.
 */
#include "platform/core/png_decode.h"

#include <png.h>

#include <cstring>

bool DecodePng(const uint8_t* data, size_t size, int32_t& width, int32_t& height,
               std::vector<uint8_t>* rgba)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size))
        return false;
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
        png_image_free(&image);
        return false;
    }
    width = static_cast<int32_t>(image.width);
    height = static_cast<int32_t>(image.height);
    if (!rgba) {
        png_image_free(&image);
        return true;
    }
    image.format = PNG_FORMAT_RGBA;
    rgba->resize(PNG_IMAGE_SIZE(image));
    // A stride of 0 means rows packed top down, as PNG_IMAGE_SIZE sized the buffer; on failure the
    // buffer is emptied.
    if (!png_image_finish_read(&image, nullptr, rgba->data(), 0, nullptr)) {
        png_image_free(&image);
        rgba->clear();
        return false;
    }
    return true;
}
