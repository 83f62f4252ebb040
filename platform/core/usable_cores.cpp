/*
 * Counts the processors in the calling thread's affinity mask, falling back to
 * std::thread::hardware_concurrency, and never reports fewer than 1.
 */
#include "platform/core/usable_cores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

int32_t UsableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(CPU_COUNT(&set), 1);
    return std::max(static_cast<int32_t>(std::thread::hardware_concurrency()), 1);
}
