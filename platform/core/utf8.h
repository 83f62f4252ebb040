// Reading UTF-8 text one code point at a time, and writing it.
#pragma once

#include <cstdint>
#include <string>

class Utf8Reader {
public:
    // Reads up to byteLength bytes (to the terminating zero when negative).
    Utf8Reader(const char* text, int32_t byteLength) : text_(text), limit_(byteLength) {}
    // The next code point; false at the end. A malformed sequence reads as
    // U+FFFD; a sequence cut off by the byte limit ends the text.
    bool Next(uint32_t& codePoint);

private:
    bool Available(int32_t i) const { return (limit_ < 0 || i < limit_) && text_[i] != 0; }

    const char* text_;
    int32_t limit_;
    int32_t pos_ = 0;
};

// Appends one code point (below 0x110000) as UTF-8.
void AppendUtf8(std::string& out, uint32_t codePoint);
