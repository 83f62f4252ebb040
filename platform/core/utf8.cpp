/*
 * Decodes UTF-8 one code point per Next call, advancing pos_ past each sequence, and encodes code
 * points back with AppendUtf8. Malformed bytes read as U+FFFD and do not stop the text.
 */
#include "platform/core/utf8.h"

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// Leads C0, C1, F5 and up, and stray continuation bytes 80 to BF, give 0; leaving out C0 and C1
// rules out every overlong two-byte form.
int32_t SequenceLength(uint8_t lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

}  // namespace

bool Utf8Reader::Next(uint32_t& codePoint)
{
    if (!text_ || !Available(pos_))
        return false;
    uint8_t lead = static_cast<uint8_t>(text_[pos_]);
    int32_t n = SequenceLength(lead);
    if (n == 0) {
        ++pos_;
        codePoint = kReplacement;
        return true;
    }
    // Masks the length bits off the lead: E2 82 AC builds 2, then 0x82, then 0x20AC.
    uint32_t c = n == 1 ? lead : lead & (0x7F >> n);
    for (int32_t i = 1; i < n; ++i) {
        // At the byte limit pos_ stays put, so every later call also returns false; a zero byte
        // instead consumes the partial sequence as one U+FFFD, and the next call stops at the
        // zero.
        if (!Available(pos_ + i)) {
            if (limit_ >= 0 && pos_ + i >= limit_)
                return false;  // cut off by the length the caller gave
            pos_ += i;
            codePoint = kReplacement;
            return true;
        }
        uint8_t b = static_cast<uint8_t>(text_[pos_ + i]);
        // The bad byte is not consumed, so the next call reads it as a new lead.
        if ((b & 0xC0) != 0x80) {
            pos_ += i;
            codePoint = kReplacement;
            return true;
        }
        c = (c << 6) | (b & 0x3F);
    }
    pos_ += n;
    bool overlong = (n == 3 && c < 0x800) || (n == 4 && c < 0x10000);
    bool invalid = c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF);
    codePoint = (overlong || invalid) ? kReplacement : c;
    return true;
}

void AppendUtf8(std::string& out, uint32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}
