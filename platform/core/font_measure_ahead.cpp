/*
 * Runs TextFont::Layout calls on a small pool of short-lived worker threads fed from one
 * mutex-guarded queue. Each queued font stays in a pending set until its layout finishes, and
 * waiters on one condition variable block until their font leaves that set. A worker exits once
 * the queue is empty, and MeasureAhead starts another while fewer than the limit are running.
 * Exited threads stay in the workers vector until WaitForMeasuring or the state's destructor joins
 * them.
 */
#include "platform/core/font_measure_ahead.h"

#include "platform/core/text_font.h"
#include "platform/core/usable_cores.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// This caps the number of worker threads whatever the core count.
constexpr int32_t kMaxWorkers = 4;

struct Job {
    TextFont* font;
    std::string text;
};

struct Measuring {
    std::mutex mutex;
    std::deque<Job> queue;
    std::unordered_set<const TextFont*> pending;  // queued or being measured
    std::condition_variable measured;             // a font left pending
    size_t running = 0;                           // workers still taking jobs
    std::vector<std::thread> workers;             // joined by WaitForMeasuring

    // A process that ends without shutting the kit down still ends cleanly.
    ~Measuring()
    {
        for (std::thread& worker : workers)
            worker.join();
    }
};

Measuring& State()
{
    // This is a function-local static destroyed at exit, and its destructor joins any workers
    // still held.
    static Measuring measuring;
    return measuring;
}

void Work(Measuring& m)
{
    std::unique_lock<std::mutex> lock(m.mutex);
    // Workers share the queue rather than owning jobs, so any worker may take any font.
    while (!m.queue.empty()) {
        Job job = std::move(m.queue.front());
        m.queue.pop_front();
        // Layout runs without the lock, so other threads can queue work and wait meanwhile.
        lock.unlock();
        job.font->Layout(job.text.c_str(), -1, nullptr);
        lock.lock();
        m.pending.erase(job.font);
        // notify_all is used because waiters wait for different fonts and each checks its own.
        m.measured.notify_all();
    }
    // The count is lowered under the lock, so a later MeasureAhead sees the free slot and may
    // start a new worker.
    --m.running;
}

}  // namespace

void MeasureAhead(TextFont* font, std::string text)
{
    Measuring& m = State();
    // The wait happens before the lock_guard is taken, because the wait locks the same mutex
    // itself.
    WaitForMeasuring(font);
    std::lock_guard<std::mutex> lock(m.mutex);
    m.pending.insert(font);
    m.queue.push_back({font, std::move(text)});
    // One core is left to the game's own thread.
    if (m.running < static_cast<size_t>(std::clamp(UsableCores() - 1, 1, kMaxWorkers))) {
        ++m.running;
        // Thread objects build up here until they are joined.
        m.workers.emplace_back(Work, std::ref(m));
    }
}

void WaitForMeasuring()
{
    Measuring& m = State();
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(m.mutex);
        // The threads are swapped out under the lock and joined outside it, since a finishing
        // worker needs the mutex. Workers started after the swap are left for a later call.
        workers.swap(m.workers);
    }
    for (std::thread& worker : workers)
        worker.join();
}

void WaitForMeasuring(const TextFont* font)
{
    Measuring& m = State();
    std::unique_lock<std::mutex> lock(m.mutex);
    // This returns at once for a font never handed over or already measured.
    m.measured.wait(lock, [&] { return m.pending.count(font) == 0; });
}
