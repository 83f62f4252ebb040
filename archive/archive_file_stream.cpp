/*
 * Reads one archive file as a stream. Open finds the entry through the archive's lookup, refuses
 * data that DataIsSound rejects, and decodes a packed file whole into decoded; Read then copies
 * from decoded, from the memory image, or, in stream mode, reads and unscrambles at the entry's
 * absolute offset and key position. The position stays between 0 and the entry's size, which
 * DataIsSound caps at INT32_MAX, so it fits the int32 field.
 */
#include "archive/archive_file_stream.h"

#include "archive/lz_decode.h"
#include "archive/seek_math.h"

#include <cstring>
#include <new>

int32_t ArchiveFileStream::Open(Archive& source, const char* path, int32_t asyncRead)
{
    std::optional<ArchiveEntry> found = source.FindEntry(path);
    if (!found || !source.DataIsSound(*found))
        return -1;
    archive = &source;
    entry = *found;
    position = 0;
    eof = false;
    async = asyncRead != 0;
    // On a failed decode, Close clears the archive pointer, so later Reads return 0 at once.
    if (!source.IsStored(entry) && !Decode()) {
        Close();
        return -1;
    }
    return 0;
}

// Decodes a packed file whole; the block's own sizes must agree with its entry.
bool ArchiveFileStream::Decode()
{
    try {
        decoded.resize(entry.size);
        uint8_t none = 0;
        // For an empty file the vector may hold no buffer, so a stack byte gives the decoder a
        // valid pointer.
        uint8_t* out = entry.size ? decoded.data() : &none;
        if (archive->memoryMode)
            return LzDecode(archive->image + archive->DataPosition(entry), entry.packed, out, entry.size) >= 0;
        std::vector<uint8_t> packed(entry.packed);
        // A short read from a truncated archive fails the open rather than decoding part of a
        // block.
        if (archive->ReadUnscrambled(archive->DataPosition(entry), archive->DataKeyPosition(entry, 0),
                                     packed.data(), packed.size()) != packed.size())
            return false;
        return LzDecode(packed.data(), packed.size(), out, entry.size) >= 0;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

int32_t ArchiveFileStream::Close()
{
    decoded.clear();
    decoded.shrink_to_fit();
    archive = nullptr;
    entry = ArchiveEntry{};
    position = 0;
    eof = false;
    return 0;
}

size_t ArchiveFileStream::Read(void* buffer, size_t length)
{
    if (eof || !archive)
        return 0;
    // With size 10 and position 10, this call sets the end flag and returns 0, and later calls
    // return 0 at once.
    if (static_cast<uint32_t>(position) == entry.size) {
        eof = true;
        return 0;
    }
    size_t left = entry.size - static_cast<uint32_t>(position);
    if (length > left)
        length = left;
    if (!archive->IsStored(entry)) {
        std::memcpy(buffer, decoded.data() + position, length);
    } else if (archive->memoryMode) {
        std::memcpy(buffer, archive->image + archive->DataPosition(entry) + position, length);
    } else {
        // A truncated archive gives fewer bytes: hand back only those.
        length = archive->ReadUnscrambled(archive->DataPosition(entry) + position,
                                          archive->DataKeyPosition(entry, position), buffer, length);
    }
    position += static_cast<int32_t>(length);
    eof = false;
    return length;
}

int32_t ArchiveFileStream::Seek(int64_t offset, int32_t origin)
{
    int64_t base = origin == 1 ? position : origin == 2 ? int64_t(entry.size) : 0;
    int64_t target = SeekTarget(base, offset);
    if (target < 0)
        target = 0;
    // Seek(-30, 2) on a 100-byte file gives 70; Seek(50, 2) gives 150, clamped to 100.
    if (target > int64_t(entry.size))
        target = entry.size;
    position = static_cast<int32_t>(target);
    eof = false;
    return 0;
}
