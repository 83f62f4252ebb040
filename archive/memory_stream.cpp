/*
 * Implements MemoryStream over a buffer the caller keeps owning, with the position held within 0
 * to size. It also builds two six-function tables that give loaders one interface: the file table
 * narrows the handle and forwards to the Stream calls, while the memory table casts it to a
 * MemoryStream pointer and calls its members.
 */
#include "archive/memory_stream.h"

#include "archive/seek_math.h"
#include "archive/stream.h"

#include <cstring>
#include <new>

MemoryStream* MemoryStream::Open(const void* data, int32_t size)
{
    // A null pointer is accepted only with size 0, which gives an empty stream.
    if (size < 0 || (!data && size > 0))
        return nullptr;
    auto* stream = new (std::nothrow) MemoryStream;
    if (!stream)
        return nullptr;
    stream->data = static_cast<const uint8_t*>(data);
    stream->size = size;
    return stream;
}

int32_t MemoryStream::Close(MemoryStream* stream)
{
    delete stream;
    return 0;
}

int32_t MemoryStream::Seek(int64_t offset, int32_t origin)
{
    int64_t base = origin == 1 ? position : origin == 2 ? size : 0;
    int64_t target = (origin >= 0 && origin <= 2) ? SeekTarget(base, offset) : 0;
    // Targets outside the buffer are clamped instead of refused: offset -5 from origin 0 gives
    // position 0.
    position = static_cast<int32_t>(target < 0 ? 0 : target > size ? size : target);
    eof = 0;
    return 0;
}

size_t MemoryStream::Read(void* buffer, size_t elementSize, size_t count)
{
    if (position >= size) {
        eof = 1;
        return 0;
    }
    if (elementSize == 0)
        return 0;
    size_t left = static_cast<size_t>(size - position);
    size_t result = count;
    size_t bytes;
    // Example: size 10, position 7, elementSize 4 and count 2 leave 3 bytes, less than one
    // element, so all 3 are copied and 1 is returned.
    if (count > left / elementSize) {
        result = left / elementSize;
        if (result == 0) {
            bytes = left;
            result = 1;  // a partial last element counts as one
        } else {
            bytes = result * elementSize;
        }
    } else {
        bytes = count * elementSize;
    }
    std::memcpy(buffer, data + position, bytes);
    position += static_cast<int32_t>(bytes);
    eof = 0;
    return result;
}

namespace {

// The file table keeps only the low 32 bits of the handle.
uint32_t AsStream(intptr_t handle) { return static_cast<uint32_t>(handle); }
MemoryStream* AsMemory(intptr_t handle) { return reinterpret_cast<MemoryStream*>(handle); }

const StreamDataFunctions kFileSet = {
    [](intptr_t h) { return StreamTell(AsStream(h)); },
    [](intptr_t h, int64_t offset, int32_t origin) { return StreamSeek(AsStream(h), offset, origin); },
    [](void* buffer, size_t size, size_t count, intptr_t h) { return StreamRead(buffer, size, count, AsStream(h)); },
    [](intptr_t h) { return StreamEof(AsStream(h)); },
    [](intptr_t h) { return StreamIdle(AsStream(h)); },
    [](intptr_t h) { return StreamClose(AsStream(h)); },
};

const StreamDataFunctions kMemorySet = {
    [](intptr_t h) { return int64_t(AsMemory(h)->Tell()); },
    [](intptr_t h, int64_t offset, int32_t origin) { return AsMemory(h)->Seek(offset, origin); },
    [](void* buffer, size_t size, size_t count, intptr_t h) { return AsMemory(h)->Read(buffer, size, count); },
    [](intptr_t h) { return AsMemory(h)->Eof(); },
    [](intptr_t h) { return AsMemory(h)->Idle(); },
    [](intptr_t h) { return MemoryStream::Close(AsMemory(h)); },
};

}  // namespace

const StreamDataFunctions* GetFileStreamDataFunctions() { return &kFileSet; }
const StreamDataFunctions* GetMemoryStreamDataFunctions() { return &kMemorySet; }
