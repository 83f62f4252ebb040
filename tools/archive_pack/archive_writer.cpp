/*
 * Lays out an archive as a header, a data area, then a name table, an entry table and directory
 * records, filling them in one breadth-first walk over the PackNode tree. When compression is
 * allowed, every packable file is LZ-encoded ahead in one batch, and a file keeps its block only
 * when it is smaller. ScrambleArchive then XORs the finished bytes with a key: as one run before
 * version 5, and from version 5 as separate runs over the header, the tables and each file.
 * PackArchive chains these two steps and picks the key.
 */
#include "tools/archive_pack/archive_writer.h"

#include "archive/archive_format.h"
#include "archive/file_time.h"
#include "tools/archive_pack/lz_encode_all.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace {

// Only ASCII a to z are folded, so other bytes, including multibyte text, pass through unchanged
// and no locale is involved.
std::string UpperAscii(const std::string& s)
{
    std::string out = s;
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Appends an archive name; returns its offset in the name table.
uint32_t AppendName(std::vector<uint8_t>& names, const std::string& name)
{
    // A record is a header holding units and parity, the upper-cased name zero-padded to units
    // words, then the original name with a terminator, padded to a word boundary.
    uint32_t offset = static_cast<uint32_t>(names.size());
    std::string upper = UpperAscii(name);
    // Always leaves at least one zero byte after the name: "ab" gives 1 unit, "abcd" gives 2.
    size_t units = (upper.size() + 4) / 4;
    // parity is the 16-bit wrapping sum of the upper-cased bytes, e.g. "AB" gives 65 + 66 = 131.
    uint16_t parity = 0;
    for (unsigned char c : upper)
        parity = static_cast<uint16_t>(parity + c);
    names.resize(offset + kNameHeaderSize + units * 4, 0);
    StoreU16(names.data() + offset, static_cast<uint16_t>(units));
    StoreU16(names.data() + offset + 2, parity);
    std::copy(upper.begin(), upper.end(), names.begin() + offset + kNameHeaderSize);
    names.insert(names.end(), name.begin(), name.end());
    names.push_back(0);
    names.resize((names.size() + 3) & ~size_t(3), 0);  // keep names word-aligned
    return offset;
}

std::vector<const PackNode*> SortedChildren(const PackNode& dir)
{
    std::vector<const PackNode*> children;
    std::unordered_set<std::string> seen;
    // An empty name or one holding a path separator is rejected, and the set keys on the folded
    // name, so "a.png" and "A.PNG" in one directory also throw.
    for (const PackNode& c : dir.children) {
        if (c.name.empty() || c.name.find_first_of("/\\") != std::string::npos)
            throw std::runtime_error("bad name in " + dir.name + ": \"" + c.name + "\"");
        if (!seen.insert(UpperAscii(c.name)).second)
            throw std::runtime_error("names differ only in case: " + c.name);
        children.push_back(&c);
    }
    // Sorting uses the folded names, so "b.png" comes before "C.png".
    std::sort(children.begin(), children.end(),
              [](const PackNode* a, const PackNode* b) { return UpperAscii(a->name) < UpperAscii(b->name); });
    return children;
}

// Every file of the tree that may be packed.
void CollectPackable(const PackNode& node, std::vector<const PackNode*>& files)
{
    // Empty files and files above INT32_MAX are left out; empty ones are then stored, and AddFile
    // throws on oversized ones.
    for (const PackNode& c : node.children) {
        if (c.directory)
            CollectPackable(c, files);
        else if (!c.data.empty() && c.data.size() <= INT32_MAX)
            files.push_back(&c);
    }
}

// The LZ block of every packable file, keyed by its node.
std::unordered_map<const PackNode*, std::vector<uint8_t>> EncodeFiles(const PackNode& root)
{
    std::vector<const PackNode*> files;
    CollectPackable(root, files);
    std::vector<const std::vector<uint8_t>*> inputs;
    for (const PackNode* f : files)
        inputs.push_back(&f->data);
    // Blocks are matched back to nodes by index, so LzEncodeAll must return them in input order.
    std::vector<std::vector<uint8_t>> blocks = LzEncodeAll(inputs);
    std::unordered_map<const PackNode*, std::vector<uint8_t>> byNode;
    for (size_t i = 0; i < files.size(); ++i)
        byNode.emplace(files[i], std::move(blocks[i]));
    return byNode;
}

// Collects the areas that grow separately during the walk; an entry's data field for a file stays
// relative to the data area, whose start the header records as headerSize.
struct Layout {
    const PackOptions& options;
    uint32_t entrySize;
    std::unordered_map<const PackNode*, std::vector<uint8_t>> blocks;  // packed ahead, when allowed
    std::vector<uint8_t> names;
    std::vector<uint8_t> entries;
    std::vector<uint8_t> records;
    std::vector<uint8_t> data;  // the data area
    std::vector<PackedArchive::FileData> files;  // offsets relative to the data area for now

    // Fills the entry at byte offset at, which the caller has already reserved; the name is
    // appended here, so names follow the order in which entries are written. Creation time reuses
    // writeTime, and the packed field is written only when the version's entry is large enough.
    void WriteEntry(uint32_t at, const PackNode& node, uint32_t dataField, uint32_t size, uint32_t packed)
    {
        uint8_t* e = entries.data() + at;
        StoreU32(e + kEntryName, AppendName(names, node.name));
        StoreU32(e + kEntryAttributes, node.directory ? kAttributeDirectory : kAttributeFile);
        StoreU64(e + kEntryCreated, UnixTimeToFileTime(node.writeTime));
        StoreU64(e + kEntryAccessed, UnixTimeToFileTime(node.accessTime));
        StoreU64(e + kEntryWritten, UnixTimeToFileTime(node.writeTime));
        StoreU32(e + kEntryData, dataField);
        StoreU32(e + kEntrySize, size);
        if (entrySize > kEntryPacked)
            StoreU32(e + kEntryPacked, packed);
    }

    // Appends a file's data, packed when allowed and smaller.
    void AddFile(uint32_t at, const PackNode& node)
    {
        if (node.data.size() > INT32_MAX)
            throw std::runtime_error("file too large: " + node.name);
        // E.g. a 1000-byte file with a 600-byte block is written packed (packed 600, length 600,
        // size 1000); a block of 1000 bytes or more leaves it stored, with packed kStored and
        // length 1000.
        uint32_t offset = static_cast<uint32_t>(data.size());
        uint32_t size = static_cast<uint32_t>(node.data.size());
        uint32_t packed = kStored;
        if (auto it = blocks.find(&node); it != blocks.end()) {
            const std::vector<uint8_t>& block = it->second;
            if (block.size() < size) {
                packed = static_cast<uint32_t>(block.size());
                data.insert(data.end(), block.begin(), block.end());
            }
        }
        if (packed == kStored)
            data.insert(data.end(), node.data.begin(), node.data.end());
        files.push_back({offset, packed == kStored ? size : packed, size});
        WriteEntry(at, node, offset, size, packed);
    }
};

void StoreHeader(PackedArchive& a, const Layout& layout, uint32_t fileTable, uint32_t directoryTable)
{
    // The data-offset field gets headerSize because the data area starts right after the header;
    // the code page exists only from version 4.
    uint8_t* h = a.bytes.data();
    StoreU16(h + kHeaderMagic, kArchiveMagic);
    StoreU16(h + kHeaderVersion, a.version);
    StoreU32(h + kHeaderTablesSize, a.tablesSize);
    StoreU32(h + kHeaderDataOffset, a.headerSize);
    StoreU32(h + kHeaderTablesOffset, a.tablesOffset);
    StoreU32(h + kHeaderFileTable, fileTable);
    StoreU32(h + kHeaderDirectoryTable, directoryTable);
    if (a.version >= 4)
        StoreU32(h + kHeaderCodePage, layout.options.codePage);
}

}  // namespace

PackedArchive LayOutArchive(const PackNode& root, const PackOptions& options)
{
    if (options.version < 1 || options.version > kArchiveNewestVersion)
        throw std::runtime_error("archive versions are 1 to 5");
    // Blocks are encoded only with compression on and version 2 or newer; otherwise blocks stays
    // empty and every file is stored.
    Layout layout{options, ArchiveEntrySize(options.version), {}, {}, {}, {}, {}, {}};
    if (options.compress && options.version >= 2)
        layout.blocks = EncodeFiles(root);

    // Directories in breadth-first order; each one's entries are contiguous.
    struct Pending {
        const PackNode* node;
        uint32_t record;
        uint32_t parent;
        uint32_t ownEntry;
    };
    // The root's record sits at offset 0 with kNoParent and own entry 0, as it has no entry of its
    // own; each queued directory carries the record offset reserved for it and its entry's offset
    // in the parent's run.
    std::deque<Pending> queue{{&root, 0, kNoParent, 0}};
    layout.records.resize(kDirectoryRecordSize);
    while (!queue.empty()) {
        Pending dir = queue.front();
        queue.pop_front();
        std::vector<const PackNode*> children = SortedChildren(*dir.node);
        uint32_t first = static_cast<uint32_t>(layout.entries.size());
        // A directory's whole run of entries is reserved before any is written, so its children
        // are contiguous; subdirectory contents get later runs when they are dequeued.
        layout.entries.resize(first + children.size() * layout.entrySize, 0);
        uint8_t* rec = layout.records.data() + dir.record;
        StoreU32(rec + kDirectoryOwnEntry, dir.ownEntry);
        StoreU32(rec + kDirectoryParent, dir.parent);
        StoreU32(rec + kDirectoryCount, static_cast<uint32_t>(children.size()));
        StoreU32(rec + kDirectoryFirst, first);
        for (size_t i = 0; i < children.size(); ++i) {
            uint32_t at = first + static_cast<uint32_t>(i) * layout.entrySize;
            if (children[i]->directory) {
                // The subdirectory's record is reserved now and its entry's data field points at
                // it; the record is filled when the queue reaches that subdirectory.
                uint32_t record = static_cast<uint32_t>(layout.records.size());
                layout.records.resize(record + kDirectoryRecordSize);
                layout.WriteEntry(at, *children[i], record, 0, kStored);
                queue.push_back({children[i], record, dir.record, at});
            } else {
                layout.AddFile(at, *children[i]);
            }
        }
    }

    // The combined size is checked before the area sizes are cast to 32-bit offsets below.
    if (layout.data.size() + layout.names.size() + layout.entries.size() + layout.records.size() > INT32_MAX - 28)
        throw std::runtime_error("an archive holds less than 2 GiB");
    PackedArchive a;
    a.version = options.version;
    a.headerSize = ArchiveHeaderSize(options.version);
    a.tablesOffset = static_cast<uint32_t>(a.headerSize + layout.data.size());
    // Table offsets are relative to the tables block: names of 96 bytes, entries of 320 and
    // records of 32 give fileTable 96, directoryTable 416 and tablesSize 448.
    uint32_t fileTable = static_cast<uint32_t>(layout.names.size());
    uint32_t directoryTable = fileTable + static_cast<uint32_t>(layout.entries.size());
    a.tablesSize = directoryTable + static_cast<uint32_t>(layout.records.size());
    a.bytes.resize(a.headerSize);
    a.bytes.insert(a.bytes.end(), layout.data.begin(), layout.data.end());
    a.bytes.insert(a.bytes.end(), layout.names.begin(), layout.names.end());
    a.bytes.insert(a.bytes.end(), layout.entries.begin(), layout.entries.end());
    a.bytes.insert(a.bytes.end(), layout.records.begin(), layout.records.end());
    StoreHeader(a, layout, fileTable, directoryTable);
    // File offsets become absolute by adding headerSize, as ScrambleArchive indexes bytes from the
    // start of the archive.
    for (PackedArchive::FileData f : layout.files) {
        f.offset += a.headerSize;
        a.files.push_back(f);
    }
    return a;
}

void ScrambleArchive(PackedArchive& a, const ArchiveKey& key)
{
    // Before version 5 the whole archive is one XOR run starting at key position 0; from version 5
    // the header, the tables and each file start their own run, each file passing its unpacked
    // size.
    if (a.version < 5) {
        XorWithArchiveKey(a.bytes.size(), a.bytes.data(), 0, key);
        return;
    }
    XorWithArchiveKey(a.headerSize, a.bytes.data(), 0, key);
    XorWithArchiveKey(a.tablesSize, a.bytes.data() + a.tablesOffset, 0, key);
    for (const PackedArchive::FileData& f : a.files)
        XorWithArchiveKey(f.length, a.bytes.data() + f.offset, f.size, key);
}

std::vector<uint8_t> PackArchive(const PackNode& root, const PackOptions& options)
{
    PackedArchive a = LayOutArchive(root, options);
    ArchiveKey key;
    // The fallback key is used only on request; otherwise DeriveArchiveKey is called with a null
    // first argument.
    if (options.fallbackKey)
        key = FallbackArchiveKey();
    else
        DeriveArchiveKey(nullptr, key);
    ScrambleArchive(a, key);
    return std::move(a.bytes);
}
