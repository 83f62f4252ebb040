// File data inside an archive: where it lies, whether it can be trusted, and
// unscrambling it.
#include "archive/archive.h"

#include "archive/archive_format.h"
#include "archive/lz_decode.h"

#include <climits>
#include <unordered_set>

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
