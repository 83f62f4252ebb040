// The checks of an archive's tables, and reading records out of them.
#include "archive/archive.h"

#include "archive/archive_format.h"

#include <algorithm>
#include <unordered_set>

bool ArchiveEntry::IsDirectory() const
{
    return (attributes & kAttributeDirectory) != 0;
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
