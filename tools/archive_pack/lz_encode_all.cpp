#include "tools/archive_pack/lz_encode_all.h"

#include "tools/archive_pack/lz_encode.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <numeric>
#include <thread>

std::vector<std::vector<uint8_t>> LzEncodeAll(const std::vector<const std::vector<uint8_t>*>& inputs)
{
    // Largest first, so that one big file does not start last.
    std::vector<size_t> order(inputs.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return inputs[a]->size() > inputs[b]->size(); });

    std::vector<std::vector<uint8_t>> blocks(inputs.size());
    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    auto work = [&] {
        for (size_t i = next++; i < order.size(); i = next++) {
            const std::vector<uint8_t>& in = *inputs[order[i]];
            try {
                blocks[order[i]] = LzEncode(in.data(), in.size());
            } catch (...) {
                std::lock_guard<std::mutex> guard(failureLock);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 16);
    std::vector<std::thread> threads;
    for (size_t i = 1; i < std::min(workers, inputs.size()); ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
    return blocks;
}
