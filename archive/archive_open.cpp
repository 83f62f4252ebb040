// Opening and closing archives, and the checks of their header and tables.
#include "archive/archive.h"

#include "archive/archive_format.h"
#include "archive/lz_decode.h"

#include <algorithm>
#include <climits>
#include <new>
#include <unordered_set>

bool ArchiveEntry::IsDirectory() const
{
    return (attributes & kAttributeDirectory) != 0;
}

namespace {

// Unscrambles the first 8 bytes with the key; whether they show the magic.
bool ShowsMagic(const uint8_t* raw, const ArchiveKey& key, uint8_t* out)
{
    std::memcpy(out, raw, 8);
    XorWithArchiveKey(8, out, 0, key);
    return LoadU16(out + kHeaderMagic) == kArchiveMagic;
}

// Picks the derived key or the fallback key, whichever reveals the magic.
bool ChooseKey(const uint8_t* raw, const char* keyString, ArchiveKey& key, uint8_t* first8)
{
    DeriveArchiveKey(keyString, key);
    if (ShowsMagic(raw, key, first8))
        return true;
    key = FallbackArchiveKey();
    return ShowsMagic(raw, key, first8);
}

}  // namespace

bool Archive::ReadHeader(const uint8_t* first8, const uint8_t* rest)
{
    header = ArchiveHeader{};
    header.magic = LoadU16(first8 + kHeaderMagic);
    header.version = LoadU16(first8 + kHeaderVersion);
    header.tablesSize = LoadU32(first8 + kHeaderTablesSize);
    if (header.version > kArchiveNewestVersion)
        return false;
    if (!rest)
        return true;
    header.dataOffset = LoadU32(rest + kHeaderDataOffset - 8);
    header.tablesOffset = LoadU32(rest + kHeaderTablesOffset - 8);
    header.fileTable = LoadU32(rest + kHeaderFileTable - 8);
    header.directoryTable = LoadU32(rest + kHeaderDirectoryTable - 8);
    header.codePage = header.version >= 4 ? LoadU32(rest + kHeaderCodePage - 8) : 0;
    charset = CharsetOfCodePage(header.codePage);
    return true;
}

// The header's areas lie inside the archive.
bool Archive::HeaderIsSound() const
{
    uint64_t size = static_cast<uint64_t>(archiveSize_);
    return uint64_t(header.tablesOffset) + header.tablesSize <= size && header.dataOffset <= size &&
           ArchiveHeaderSize(header.version) <= size;
}

int32_t Archive::OpenFromFile(const char* archivePath, const char* keyString)
{
    if (open_)
        return -1;
    header = ArchiveHeader{};
    file = NativeFile::Open(archivePath, 0, 0, 0);
    if (!file)
        return -1;
    path = file->Path();
    archiveSize_ = file->Size();
    uint8_t raw[28] = {};
    uint8_t first8[8];
    bool ok = file->ReadAt(raw, 8, 0) == 8 && ChooseKey(raw, keyString, key, first8) &&
              ReadHeader(first8, nullptr);
    if (ok) {
        uint32_t rest = ArchiveHeaderSize(header.version) - 8;
        ok = ReadUnscrambled(8, 8, raw + 8, rest) == rest && ReadHeader(first8, raw + 8) && HeaderIsSound();
    }
    if (ok) {
        try {
            ownTables_.assign(header.tablesSize, 0);
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    if (ok) {
        tables = ownTables_.data();
        uint64_t keyPosition = header.version >= 5 ? 0 : header.tablesOffset;
        ok = ReadUnscrambled(header.tablesOffset, keyPosition, tables, header.tablesSize) == header.tablesSize &&
             ValidateTables();
    }
    if (!ok) {
        Clear();
        return -1;
    }
    memoryMode = false;
    currentDirectory = 0;
    open_ = true;
    return 0;
}

int32_t Archive::OpenFromMemory(uint8_t* data, size_t size, const char* keyString)
{
    if (open_ || !data || size < 28 || size > INT32_MAX)
        return -1;
    uint8_t first8[8];
    if (!ChooseKey(data, keyString, key, first8) || !ReadHeader(first8, nullptr))
        return -1;
    image = data;
    imageSize = size;
    archiveSize_ = static_cast<int64_t>(size);
    uint8_t head[28];
    std::memcpy(head, data, sizeof head);
    XorWithArchiveKey(sizeof head, head, 0, key);
    ReadHeader(first8, head + 8);
    if (!HeaderIsSound()) {
        Clear();
        return -1;
    }
    tables = image + header.tablesOffset;
    // Below version 5 the whole image is scrambled by absolute offset; in
    // version 5 the tables from key position 0 and each file from its size.
    if (header.version < 5)
        XorWithArchiveKey(imageSize, image, 0, key);
    else
        XorWithArchiveKey(header.tablesSize, tables, 0, key);
    if (!ValidateTables()) {
        ScrambleImage(false);
        Clear();
        return -1;
    }
    memoryMode = true;
    callerImage = true;
    currentDirectory = 0;
    open_ = true;
    if (header.version >= 5)
        UnscrambleFileData(0);
    return 0;
}

// Gives the caller's image back scrambled.
void Archive::ScrambleImage(bool fileDataToo)
{
    if (header.version < 5) {
        XorWithArchiveKey(imageSize, image, 0, key);
        return;
    }
    if (fileDataToo)
        UnscrambleFileData(0);
    XorWithArchiveKey(header.tablesSize, tables, 0, key);
}

int32_t Archive::Close()
{
    if (!open_)
        return 0;
    if (memoryMode && callerImage)
        ScrambleImage(true);
    Clear();
    return 0;
}

int32_t Archive::CloseAndClear()
{
    Close();
    return Clear();
}

int32_t Archive::Clear()
{
    file.reset();
    ownTables_.clear();
    ownTables_.shrink_to_fit();
    header = ArchiveHeader{};
    charset = 0;
    image = nullptr;
    tables = nullptr;
    nameTable = fileTable = directoryTable = nullptr;
    currentDirectory = 0;
    path.clear();
    key = ArchiveKey{};
    memoryMode = callerImage = false;
    imageSize = 0;
    archiveSize_ = 0;
    open_ = false;
    return 0;
}

int32_t Archive::UnscrambleFileData(uint32_t directory)
{
    if (!memoryMode || !open_)
        return -1;
    if (header.version >= 5)
        XorFileData(directory);
    return 0;
}

// XORs, once each, the data of the distinct files reachable from the
// directory (the tables may list a record or a file twice, or loop).
void Archive::XorFileData(uint32_t directory)
{
    std::unordered_set<uint32_t> seenDirectories;
    std::unordered_set<uint32_t> seenFiles;
    std::vector<uint32_t> work{directory};
    while (!work.empty()) {
        uint32_t d = work.back();
        work.pop_back();
        if (!seenDirectories.insert(d).second)
            continue;
        for (uint32_t i = 0, n = DirectoryCount(d); i < n; ++i) {
            ArchiveEntry e = EntryAt(EntryOffset(d, i));
            if (e.IsDirectory()) {
                work.push_back(e.data);
            } else if (e.size != 0 && DataIsSound(e) && seenFiles.insert(e.tableOffset).second) {
                uint32_t bytes = IsStored(e) ? e.size : e.packed;
                XorWithArchiveKey(bytes, image + DataPosition(e), DataKeyPosition(e, 0), key);
            }
        }
    }
}

bool Archive::NameIsSound(uint32_t nameOffset) const
{
    uint64_t size = header.tablesSize;
    if (uint64_t(nameOffset) + kNameHeaderSize > size)
        return false;
    uint32_t units = LoadU16(nameTable + nameOffset);
    uint64_t original = uint64_t(nameOffset) + kNameHeaderSize + units * 4u;
    if (units == 0 || original > size || nameTable[original - 1] != 0)
        return false;
    // The original-case name ends within the longest name a key can hold.
    uint64_t scan = std::min<uint64_t>(size - original, ArchiveSearchKey::kMaxBytes);
    return std::memchr(nameTable + original, 0, scan) != nullptr;
}

// Checks every record reachable from the root (through entries and parent
// links): records, entry ranges and names lie inside the tables. Each entry
// belongs to one directory, so the directories together list no more entries
// than the tables hold; tables whose ranges overlap beyond that (which would
// make every walk of the tree quadratic) are refused.
bool Archive::ValidateTables()
{
    const uint64_t size = header.tablesSize;
    const uint64_t entrySize = ArchiveEntrySize(header.version);
    if (header.fileTable > size || header.directoryTable > size)
        return false;
    nameTable = tables;
    fileTable = tables + header.fileTable;
    directoryTable = tables + header.directoryTable;
    std::unordered_set<uint32_t> seen;
    std::vector<uint32_t> work{0};
    uint64_t entryBudget = (size - header.fileTable) / entrySize;
    while (!work.empty()) {
        uint32_t d = work.back();
        work.pop_back();
        if (!seen.insert(d).second)
            continue;
        if (uint64_t(header.directoryTable) + d + kDirectoryRecordSize > size)
            return false;
        const uint8_t* record = directoryTable + d;
        uint32_t parent = LoadU32(record + kDirectoryParent);
        uint64_t count = LoadU32(record + kDirectoryCount);
        uint64_t first = LoadU32(record + kDirectoryFirst);
        if (header.fileTable + first + count * entrySize > size || count > entryBudget)
            return false;
        entryBudget -= count;
        if (parent != kNoParent)
            work.push_back(parent);
        for (uint64_t i = 0; i < count; ++i) {
            const uint8_t* entry = fileTable + first + i * entrySize;
            if (!NameIsSound(LoadU32(entry + kEntryName)))
                return false;
            if (LoadU32(entry + kEntryAttributes) & kAttributeDirectory)
                work.push_back(LoadU32(entry + kEntryData));
        }
    }
    return true;
}

ArchiveEntry Archive::EntryAt(uint32_t tableOffset) const
{
    const uint8_t* p = fileTable + tableOffset;
    ArchiveEntry e;
    e.tableOffset = tableOffset;
    e.nameOffset = LoadU32(p + kEntryName);
    e.attributes = LoadU32(p + kEntryAttributes);
    e.created = LoadU64(p + kEntryCreated);
    e.accessed = LoadU64(p + kEntryAccessed);
    e.written = LoadU64(p + kEntryWritten);
    e.data = LoadU32(p + kEntryData);
    e.size = LoadU32(p + kEntrySize);
    e.packed = header.version >= 2 ? LoadU32(p + kEntryPacked) : kStored;
    return e;
}

uint32_t Archive::EntryOffset(uint32_t directory, uint32_t index) const
{
    return LoadU32(directoryTable + directory + kDirectoryFirst) + index * ArchiveEntrySize(header.version);
}

uint32_t Archive::DirectoryCount(uint32_t directory) const
{
    return LoadU32(directoryTable + directory + kDirectoryCount);
}

uint32_t Archive::DirectoryParent(uint32_t directory) const
{
    return LoadU32(directoryTable + directory + kDirectoryParent);
}

const char* Archive::UpperName(const ArchiveEntry& entry) const
{
    return reinterpret_cast<const char*>(nameTable + entry.nameOffset + kNameHeaderSize);
}

const char* Archive::OriginalName(const ArchiveEntry& entry) const
{
    uint32_t units = LoadU16(nameTable + entry.nameOffset);
    return UpperName(entry) + units * 4u;
}

bool Archive::IsStored(const ArchiveEntry& entry) const
{
    return header.version < 2 || entry.packed == kStored;
}

uint64_t Archive::DataPosition(const ArchiveEntry& entry) const
{
    return uint64_t(header.dataOffset) + entry.data;
}

uint64_t Archive::DataKeyPosition(const ArchiveEntry& entry, uint64_t p) const
{
    return header.version >= 5 ? uint64_t(entry.size) + p : DataPosition(entry) + p;
}

bool Archive::DataIsSound(const ArchiveEntry& entry) const
{
    if (entry.IsDirectory() || entry.size > INT32_MAX)
        return false;
    uint64_t extent = entry.size;
    if (!IsStored(entry)) {
        if (entry.packed < kLzHeaderSize || entry.size > LzMaxUnpackedSize(entry.packed - kLzHeaderSize))
            return false;
        extent = entry.packed;
    }
    uint64_t start = DataPosition(entry);
    if (start + extent > static_cast<uint64_t>(archiveSize_))
        return false;
    // A version-5 image has its file data unscrambled in place: data that
    // overlapped the tables would scramble them.
    bool overlapsTables = start < uint64_t(header.tablesOffset) + header.tablesSize &&
                          header.tablesOffset < start + extent;
    return !(memoryMode && header.version >= 5 && overlapsTables);
}

size_t Archive::ReadUnscrambled(uint64_t offset, uint64_t keyPosition, void* buffer, size_t count) const
{
    if (!file || offset > INT64_MAX)
        return 0;
    size_t got = file->ReadAt(buffer, count, static_cast<int64_t>(offset));
    XorWithArchiveKey(got, buffer, keyPosition, key);
    return got;
}
