/*
 * Rewrites a TrueType font in memory so that it reports a new family name. The table directory is
 * parsed, and the name table is rebuilt with fresh family, style, unique, full and PostScript
 * names while the other records are kept. Every table is then copied into a new buffer on
 * four-byte boundaries, and the directory's offsets, lengths and checksums are rewritten. The head
 * table's whole-file checksum adjustment is computed last, since it depends on every other byte.
 * On malformed input the function returns false and leaves the font unchanged.
 */
#include "tools/standin/font_rename.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace {

struct TableRecord {
    uint32_t tag;
    uint32_t checksum;
    uint32_t offset;
    uint32_t length;
};

struct NameRecord {
    uint16_t platform, encoding, language, nameId;
    std::vector<uint8_t> text;
};

constexpr uint32_t Tag(const char (&s)[5])
{
    return (uint32_t(uint8_t(s[0])) << 24) | (uint32_t(uint8_t(s[1])) << 16) |
           (uint32_t(uint8_t(s[2])) << 8) | uint8_t(s[3]);
}

// These are big-endian reads, as all sfnt data is; they do no bounds checks, so callers must check
// first.
uint32_t Get16(const std::vector<uint8_t>& d, size_t at)
{
    return (uint32_t(d[at]) << 8) | d[at + 1];
}

uint32_t Get32(const std::vector<uint8_t>& d, size_t at)
{
    return (Get16(d, at) << 16) | Get16(d, at + 2);
}

void Put16(std::vector<uint8_t>& d, size_t at, uint32_t v)
{
    d[at] = uint8_t(v >> 8);
    d[at + 1] = uint8_t(v);
}

void Put32(std::vector<uint8_t>& d, size_t at, uint32_t v)
{
    Put16(d, at, v >> 16);
    Put16(d, at + 2, v & 0xFFFF);
}

void Append16(std::vector<uint8_t>& d, uint32_t v)
{
    d.push_back(uint8_t(v >> 8));
    d.push_back(uint8_t(v));
}

// The range is summed as big-endian 32-bit words, modulo 2^32, with a final partial word padded
// with zeros: bytes 01 02 03 04 05 sum to 0x01020304 + 0x05000000.
uint32_t Checksum(const std::vector<uint8_t>& d, size_t at, size_t length)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < length; i += 4) {
        uint32_t word = 0;
        for (size_t k = 0; k < 4; ++k)
            word = (word << 8) | (at + i + k < at + length ? d[at + i + k] : 0);
        sum += word;
    }
    return sum;
}

std::vector<uint8_t> Utf16Be(const std::string& utf8)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i < utf8.size();) {
        uint8_t b = uint8_t(utf8[i]);
        // The lead byte's high bits give the number of continuation bytes, its payload bits are
        // masked, and six bits are taken from each continuation byte: for E2 82 AC, extra is 2 and
        // c goes 0x2, 0x82, 0x20AC.
        int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        uint32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
            c = (c << 6) | (uint8_t(utf8[i + k]) & 0x3F);
        i += extra + 1;
        // Code points above the BMP become a surrogate pair: U+1F600 gives D83D DE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            Append16(out, 0xD800 | (c >> 10));
            Append16(out, 0xDC00 | (c & 0x3FF));
        } else {
            Append16(out, c);
        }
    }
    return out;
}

std::string PostScriptName(const std::string& family)
{
    std::string out;
    for (char c : family)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out += c;
    // Only ASCII letters and digits are kept; an empty result falls back to a fixed name.
    return out.empty() ? "StandinFont" : out;
}

bool IsReplacedName(uint16_t id)
{
    // IDs 1 to 4 and 6 are written anew by BuildNameTable; IDs 16 and 17 are dropped and not
    // replaced.
    return id == 1 || id == 2 || id == 3 || id == 4 || id == 6 || id == 16 || id == 17;
}

bool ReadNames(const std::vector<uint8_t>& d, const TableRecord& t, std::vector<NameRecord>& out)
{
    if (t.offset + 6 > d.size())
        return false;
    // The table header holds the record count at byte 2 and the string storage offset at byte 4.
    // Each 12-byte record that follows gives its text's length at +8 and its offset within that
    // storage at +10.
    uint32_t count = Get16(d, t.offset + 2), storage = t.offset + Get16(d, t.offset + 4);
    if (t.offset + 6 + count * 12 > d.size())
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        size_t r = t.offset + 6 + i * 12;
        NameRecord rec{uint16_t(Get16(d, r)), uint16_t(Get16(d, r + 2)), uint16_t(Get16(d, r + 4)),
                       uint16_t(Get16(d, r + 6)), {}};
        uint32_t length = Get16(d, r + 8), offset = storage + Get16(d, r + 10);
        // A record whose text runs past the end of the font fails the whole read, even if it would
        // have been dropped.
        if (offset + length > d.size())
            return false;
        if (!IsReplacedName(rec.nameId)) {
            rec.text.assign(d.begin() + offset, d.begin() + offset + length);
            out.push_back(std::move(rec));
        }
    }
    return true;
}

std::vector<uint8_t> BuildNameTable(std::vector<NameRecord> records, const std::string& family)
{
    std::vector<uint8_t> ps;
    for (char c : PostScriptName(family))
        Append16(ps, uint8_t(c));
    // New records use platform 3, encoding 1 and language 0x409 (Windows, Unicode BMP, US English)
    // with UTF-16BE text; the PostScript name is its ASCII characters widened to 16 bits.
    records.push_back({3, 1, 0x409, 1, Utf16Be(family)});
    records.push_back({3, 1, 0x409, 2, Utf16Be("Regular")});
    records.push_back({3, 1, 0x409, 3, Utf16Be(family)});
    records.push_back({3, 1, 0x409, 4, Utf16Be(family)});
    records.push_back({3, 1, 0x409, 6, ps});
    // The records are put in order by platform, encoding, language and name ID, compared as a
    // tuple, so the new records fall in among the kept ones.
    std::sort(records.begin(), records.end(), [](const NameRecord& a, const NameRecord& b) {
        return std::tie(a.platform, a.encoding, a.language, a.nameId) <
               std::tie(b.platform, b.encoding, b.language, b.nameId);
    });
    std::vector<uint8_t> table, strings;
    Append16(table, 0);
    Append16(table, uint32_t(records.size()));
    // Format 0 header: version, record count, and the storage offset, which is the 6-byte header
    // plus 12 bytes per record; each record's offset is counted from the start of that storage.
    Append16(table, uint32_t(6 + records.size() * 12));
    for (const NameRecord& r : records) {
        for (uint32_t v : {uint32_t(r.platform), uint32_t(r.encoding), uint32_t(r.language),
                           uint32_t(r.nameId), uint32_t(r.text.size()), uint32_t(strings.size())})
            Append16(table, v);
        strings.insert(strings.end(), r.text.begin(), r.text.end());
    }
    table.insert(table.end(), strings.begin(), strings.end());
    return table;
}

}  // namespace

bool RenameFontFamily(std::vector<uint8_t>& font, const std::string& family)
{
    // Only sfnt version 1.0 or the 'true' tag is accepted, so any other signature is refused.
    if (font.size() < 12 || (Get32(font, 0) != 0x00010000 && Get32(font, 0) != Tag("true")))
        return false;
    uint32_t numTables = Get16(font, 4);
    if (12 + numTables * 16 > font.size())
        return false;
    std::vector<TableRecord> tables;
    for (uint32_t i = 0; i < numTables; ++i) {
        size_t r = 12 + i * 16;
        tables.push_back({Get32(font, r), Get32(font, r + 4), Get32(font, r + 8), Get32(font, r + 12)});
        // The 64-bit sum keeps a large offset from wrapping around past the size check.
        if (uint64_t(tables.back().offset) + tables.back().length > font.size())
            return false;
    }
    auto name = std::find_if(tables.begin(), tables.end(),
                             [](const TableRecord& t) { return t.tag == Tag("name"); });
    std::vector<NameRecord> kept;
    if (name == tables.end() || !ReadNames(font, *name, kept))
        return false;
    std::vector<uint8_t> newName = BuildNameTable(std::move(kept), family);

    // Lay the tables out again, each on a four-byte boundary.
    std::vector<uint8_t> out(font.begin(), font.begin() + 12 + numTables * 16);
    // The new buffer starts with the original header and directory, and the tables follow in
    // directory order. headAt stays 0 when no usable head table exists; a real table can never
    // start at 0, because the directory comes first.
    size_t headAt = 0;
    for (uint32_t i = 0; i < numTables; ++i) {
        TableRecord& t = tables[i];
        size_t at = out.size();
        if (t.tag == Tag("name"))
            out.insert(out.end(), newName.begin(), newName.end());
        else
            out.insert(out.end(), font.begin() + t.offset, font.begin() + t.offset + t.length);
        t.offset = uint32_t(at);
        // The recorded length is the unpadded size; the padding to four bytes added next is not
        // counted.
        t.length = uint32_t(out.size() - at);
        out.resize((out.size() + 3) & ~size_t(3), 0);
        // A head table shorter than 12 bytes cannot hold the adjustment field at offset 8, so it
        // is left as it is.
        if (t.tag == Tag("head") && t.length >= 12) {
            headAt = at;
            Put32(out, at + 8, 0);  // checkSumAdjustment counts as 0 in every checksum
        }
    }
    for (uint32_t i = 0; i < numTables; ++i) {
        size_t r = 12 + i * 16;
        // Checksums are taken over the laid-out bytes while the head adjustment is still zero; the
        // zero padding does not change any sum.
        tables[i].checksum = Checksum(out, tables[i].offset, tables[i].length);
        Put32(out, r + 4, tables[i].checksum);
        Put32(out, r + 8, tables[i].offset);
        Put32(out, r + 12, tables[i].length);
    }
    // Once every other byte is final, the adjustment is set so that the whole file sums to the
    // format's fixed value; head's directory checksum keeps the zero-adjustment value it was
    // computed with.
    if (headAt != 0)
        Put32(out, headAt + 8, 0xB1B0AFBAu - Checksum(out, 0, out.size()));
    // Only here is the caller's buffer replaced; every earlier return leaves it untouched.
    font = std::move(out);
    return true;
}
