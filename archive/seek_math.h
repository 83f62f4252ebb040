// base + offset for seeks, saturated instead of overflowing.
#pragma once

#include <cstdint>

inline int64_t SeekTarget(int64_t base, int64_t offset)
{
    int64_t target;
    if (__builtin_add_overflow(base, offset, &target))
        return offset < 0 ? INT64_MIN : INT64_MAX;
    return target;
}
