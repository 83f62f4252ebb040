// The bytes of a font file, mapped once and shared by every face opened
// from it: the spell names alone open one face for each of twenty sizes,
// and each face mapping the file for itself would hold its own copy of the
// pages it reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class FontFileBytes {
public:
    ~FontFileBytes();
    FontFileBytes(const FontFileBytes&) = delete;
    FontFileBytes& operator=(const FontFileBytes&) = delete;

    const uint8_t* Data() const { return data_; }
    size_t Size() const { return size_; }

private:
    friend std::shared_ptr<const FontFileBytes> MapFontFile(const std::string& path);
    FontFileBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    const uint8_t* data_;
    size_t size_;
};

// The file's bytes, shared with the faces still open on the same file as it
// is now (the same file, size and modification time); null when the file
// cannot be read or is empty. Safe from any thread.
std::shared_ptr<const FontFileBytes> MapFontFile(const std::string& path);
