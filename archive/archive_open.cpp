// Opening and closing archives, and the checks of their header.
#include "archive/archive.h"

#include "archive/archive_format.h"

#include <climits>
#include <new>

namespace {

// Unscrambles the first 8 bytes with the key; whether they show the magic.
bool ShowsMagic(const uint8_t* raw, const ArchiveKey& key, uint8_t* out)
{
    std::memcpy(out, raw, 8);
    // The header lies at archive offset 0, so it is unscrambled from key position 0.
    XorWithArchiveKey(8, out, 0, key);
    return LoadU16(out + kHeaderMagic) == kArchiveMagic;
}

// Picks the derived key or the fallback key, whichever reveals the magic.
bool ChooseKey(const uint8_t* raw, const char* keyString, ArchiveKey& key, uint8_t* first8)
{
    DeriveArchiveKey(keyString, key);
    if (ShowsMagic(raw, key, first8))
        return true;
    // key keeps the last key tried, so on failure it holds the fallback key.
    key = FallbackArchiveKey();
    return ShowsMagic(raw, key, first8);
}

}  // namespace

bool Archive::ReadHeader(const uint8_t* first8, const uint8_t* rest)
{
    // This resets the header so that fields absent from a short or old header stay zero.
    header = ArchiveHeader{};
    header.magic = LoadU16(first8 + kHeaderMagic);
    header.version = LoadU16(first8 + kHeaderVersion);
    header.tablesSize = LoadU32(first8 + kHeaderTablesSize);
    if (header.version > kArchiveNewestVersion)
        return false;
    // Without rest, only the first 8 bytes are read: enough to learn the version and so the full
    // header size.
    if (!rest)
        return true;
    // rest starts at archive offset 8, so each field offset is shifted down by 8.
    header.dataOffset = LoadU32(rest + kHeaderDataOffset - 8);
    header.tablesOffset = LoadU32(rest + kHeaderTablesOffset - 8);
    header.fileTable = LoadU32(rest + kHeaderFileTable - 8);
    header.directoryTable = LoadU32(rest + kHeaderDirectoryTable - 8);
    // Before version 4 there is no code page, so names read as single-byte (charset 0).
    header.codePage = header.version >= 4 ? LoadU32(rest + kHeaderCodePage - 8) : 0;
    charset = CharsetOfCodePage(header.codePage);
    return true;
}

// The header's areas lie inside the archive.
bool Archive::HeaderIsSound() const
{
    uint64_t size = static_cast<uint64_t>(archiveSize_);
    // 64-bit sums keep tablesOffset + tablesSize from wrapping past the archive size.
    return uint64_t(header.tablesOffset) + header.tablesSize <= size && header.dataOffset <= size &&
           ArchiveHeaderSize(header.version) <= size;
}

int32_t Archive::OpenFromFile(const char* archivePath, const char* keyString)
{
    if (open_)
        return -1;
    header = ArchiveHeader{};
    refusal = nullptr;
    file = NativeFile::Open(archivePath, 0, 0, 0);
    if (!file) {
        refusal = "it cannot be opened";
        return -1;
    }
    path = file->Path();
    archiveSize_ = file->Size();
    uint8_t raw[28] = {};
    uint8_t first8[8];
    const char* why = nullptr;
    if (file->ReadAt(raw, 8, 0) != 8)
        why = "it is too short for a header";
    else if (!ChooseKey(raw, keyString, key, first8))
        why = "its header is not an archive's";
    else if (!ReadHeader(first8, nullptr))
        why = "its version is newer than the game reads";
    if (!why) {
        // The rest of the header is read from offset 8 with key position 8, continuing where the
        // first 8 bytes stopped.
        uint32_t rest = ArchiveHeaderSize(header.version) - 8;
        if (ReadUnscrambled(8, 8, raw + 8, rest) != rest)
            why = "it is too short for a header";
        else if (!ReadHeader(first8, raw + 8) || !HeaderIsSound())
            why = "its header points past its end";
    }
    if (!why) {
        try {
            // A huge tablesSize makes assign throw bad_alloc; this is turned into a refusal
            // instead of leaving the function.
            ownTables_.assign(header.tablesSize, 0);
        } catch (const std::bad_alloc&) {
            why = "its tables do not fit in memory";
        }
    }
    if (!why) {
        tables = ownTables_.data();
        // Version 5 tables are scrambled from key position 0; older tables are scrambled by their
        // absolute offset.
        uint64_t keyPosition = header.version >= 5 ? 0 : header.tablesOffset;
        if (ReadUnscrambled(header.tablesOffset, keyPosition, tables, header.tablesSize) != header.tablesSize)
            why = "its tables are cut short";
        else if (!ValidateTables())
            why = "its tables are damaged";
    }
    if (why) {
        Clear();
        // refusal is set after Clear, so the reason is still there for the caller to report.
        refusal = why;
        return -1;
    }
    memoryMode = false;
    currentDirectory = 0;
    open_ = true;
    return 0;
}

int32_t Archive::OpenFromMemory(uint8_t* data, size_t size, const char* keyString)
{
    // The size must fit in int32 and hold the 28 bytes copied into head below.
    if (open_ || !data || size < 28 || size > INT32_MAX)
        return -1;
    uint8_t first8[8];
    // The key and version are checked before the caller's data is changed, so a rejected image
    // stays as it was given.
    if (!ChooseKey(data, keyString, key, first8) || !ReadHeader(first8, nullptr))
        return -1;
    image = data;
    imageSize = size;
    archiveSize_ = static_cast<int64_t>(size);
    uint8_t head[28];
    std::memcpy(head, data, sizeof head);
    XorWithArchiveKey(sizeof head, head, 0, key);
    // The return value can be ignored, because the first call already accepted the version.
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
    // On damaged tables, the unscrambling just done is undone, so the caller gets its bytes back
    // scrambled.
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
        // Applying the same XOR at the same positions again restores the scrambled image.
        XorWithArchiveKey(imageSize, image, 0, key);
        return;
    }
    // fileDataToo is true from Close and false on the failed open, where the file data was never
    // unscrambled.
    if (fileDataToo)
        UnscrambleFileData(0);
    XorWithArchiveKey(header.tablesSize, tables, 0, key);
}

int32_t Archive::Close()
{
    if (!open_)
        return 0;
    // Only a caller's image is scrambled again; an archive opened from a file holds its own
    // tables.
    if (memoryMode && callerImage)
        ScrambleImage(true);
    Clear();
    return 0;
}

int32_t Archive::CloseAndClear()
{
    // Close already ends in Clear when the archive is open; this Clear also resets an archive that
    // was never opened.
    Close();
    return Clear();
}

int32_t Archive::Clear()
{
    file.reset();
    ownTables_.clear();
    // This frees the table memory, not just its size.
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
