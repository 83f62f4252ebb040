// Reading a block of memory like a file, and the six operations through
// which the kit's loaders read either a stream handle or a memory stream.
#pragma once

#include <cstddef>
#include <cstdint>

struct MemoryStream {
    const uint8_t* data = nullptr;
    int32_t size = 0;
    int32_t position = 0;
    int32_t eof = 0;

    // Null when the size is negative or the record cannot be allocated.
    static MemoryStream* Open(const void* data, int32_t size);
    static int32_t Close(MemoryStream* stream);
    int32_t Tell() const { return position; }
    // Origin 0 takes the offset as it is, 1 adds the position, 2 the size,
    // any other origin gives 0; clamped to 0 .. size; clears the end flag.
    int32_t Seek(int64_t offset, int32_t origin);
    // Whole elements read. When fewer than size x count bytes are left, the
    // whole elements left are read; when not even one is left, the remaining
    // bytes are copied and 1 is returned. At the end: end flag, 0.
    size_t Read(void* buffer, size_t elementSize, size_t count);
    // The end flag itself: 1 at the end.
    int32_t Eof() const { return eof; }
    int32_t Idle() const { return 1; }
};

struct StreamDataFunctions {
    int64_t (*tell)(intptr_t handle);
    int32_t (*seek)(intptr_t handle, int64_t offset, int32_t origin);
    size_t (*read)(void* buffer, size_t size, size_t count, intptr_t handle);
    int32_t (*eof)(intptr_t handle);
    int32_t (*idle)(intptr_t handle);
    int32_t (*close)(intptr_t handle);
};

// Handles are stream handles (StreamOpen) for the file set and
// MemoryStream pointers for the memory set.
const StreamDataFunctions* GetFileStreamDataFunctions();
const StreamDataFunctions* GetMemoryStreamDataFunctions();
