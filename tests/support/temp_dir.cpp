/*
 * Creates a unique directory under /tmp, makes it the working directory and, on destruction,
 * returns to the previous one and deletes the tree; the helpers resolve relative paths against it,
 * and WriteTestPng fills an image with one colour through libpng's simplified API.
 */
#include "tests/support/temp_dir.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

TempDir::TempDir()
{
    char tmpl[] = "/tmp/velmoria-test-XXXXXX";
    // mkdtemp replaces the trailing XXXXXX in place, so tmpl then holds the created path.
    if (!mkdtemp(tmpl))
        throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
    previous_ = fs::current_path().string();
    fs::current_path(path_);
}

TempDir::~TempDir()
{
    // The error_code overloads keep the destructor from throwing if the old directory is gone or
    // removal fails.
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(path_, ec);
}

void TempDir::MakeDir(const std::string& relative) const
{
    fs::create_directories(fs::path(path_) / relative);
}

void TempDir::MakeFifo(const std::string& relative) const
{
    fs::path p = fs::path(path_) / relative;
    fs::create_directories(p.parent_path());
    if (mkfifo(p.c_str(), 0644) != 0)
        throw std::runtime_error("mkfifo failed: " + p.string());
}

void TempDir::WriteFile(const std::string& relative, const std::string& content) const
{
    fs::path p = fs::path(path_) / relative;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << content;
}

std::string TempDir::ReadFile(const std::string& relative) const
{
    std::ifstream in(fs::path(path_) / relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool WriteTestPng(const std::string& path, int width, int height, uint32_t rgba)
{
    fs::path p(path);
    if (p.has_parent_path())
        fs::create_directories(p.parent_path());
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        // rgba is read high byte first: 0x11223344 gives red 0x11, green 0x22, blue 0x33, alpha
        // 0x44, repeated for every pixel.
        pixels[i] = uint8_t(rgba >> 24);
        pixels[i + 1] = uint8_t(rgba >> 16);
        pixels[i + 2] = uint8_t(rgba >> 8);
        pixels[i + 3] = uint8_t(rgba);
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // A zero row stride lets libpng derive it from the width and format.
    return png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}
