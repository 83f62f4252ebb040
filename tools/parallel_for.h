// Running independent jobs on every core, for the tools.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <string>
#include <thread>
#include <vector>

// Calls work(i) for every i below count, on up to one thread per core (at
// most maxThreads), and returns when all are done. When calls throw, the
// exception of the lowest i is rethrown once every call has finished.
template <typename Work>
void ParallelFor(size_t count, Work&& work, size_t maxThreads = 16)
{
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next{0};
    auto run = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    size_t threads = std::min({static_cast<size_t>(std::max(1u, std::thread::hardware_concurrency())), maxThreads,
                               count});
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < threads; ++i)
        helpers.emplace_back(run);
    run();
    for (std::thread& t : helpers)
        t.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

// For jobs that leave a message when they fail: false with the first message
// in job order, so that the error does not depend on the threads.
inline bool NoJobFailed(const std::vector<std::string>& errors, std::string& error)
{
    for (const std::string& e : errors)
        if (!e.empty()) {
            error = e;
            return false;
        }
    return true;
}
