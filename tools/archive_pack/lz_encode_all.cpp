/*
 * Compresses many inputs at once with LzEncode, handing the largest inputs out first and storing
 * each block at its input's own index, so the result's order and contents do not depend on how the
 * threads are scheduled.
 */
#include "tools/archive_pack/lz_encode_all.h"

#include "tools/archive_pack/lz_encode.h"
#include "tools/parallel_for.h"

#include <algorithm>
#include <numeric>

std::vector<std::vector<uint8_t>> LzEncodeAll(const std::vector<const std::vector<uint8_t>*>& inputs)
{
    // Largest first, so that one big file does not start last.
    std::vector<size_t> order(inputs.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // The sort is stable, so inputs of equal size keep their original order in the schedule.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return inputs[a]->size() > inputs[b]->size(); });
    std::vector<std::vector<uint8_t>> blocks(inputs.size());
    // Each task writes only its own slot, blocks[order[i]], and blocks was sized beforehand, so no
    // two tasks touch the same vector and no reallocation happens during the loop.
    ParallelFor(order.size(), [&](size_t i) {
        const std::vector<uint8_t>& in = *inputs[order[i]];
        blocks[order[i]] = LzEncode(in.data(), in.size());
    });
    return blocks;
}
