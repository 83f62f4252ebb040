#include "platform/core/image_prefetch.h"

#include "platform/core/png_decode.h"
#include "platform/core/usable_cores.h"
#include "archive/stream.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace {

constexpr int32_t kMaxWorkers = 4;

// Waiting for the reader; Read: the file is in memory and its size known;
// then decoded or failed (the file, its size or its pixels), and taken.
enum class SlotState : uint8_t { Waiting, Read, Decoded, Failed, Taken };

struct Slot {
    std::string path;
    std::vector<uint8_t> bytes;  // the file, until decoded
    std::vector<uint8_t> rgba;
    int32_t width = 0, height = 0;
    bool sized = false;  // the file was read and its size is known
    SlotState state = SlotState::Waiting;
};

struct Prefetch {
    std::vector<PrefetchImage> requested;
    std::vector<Slot> slots;
    std::unordered_map<std::string, size_t> slotByKey;
    std::atomic<size_t> next{0};      // the next slot to decode
    std::atomic<bool> stopping{false};
    std::thread reader;               // reads the files in order, ahead of the decoders
    std::vector<std::thread> workers;
    std::mutex mutex;
    std::condition_variable changed;  // a slot moved on

    // Stops the reader and the workers (each finishes the file it has) and
    // joins them, then drops what was not taken.
    void Stop();
    // A process that ends (exit() from any thread) before the kit is shut
    // down, with the threads at work or done and not yet joined.
    ~Prefetch() { Stop(); }
};

Prefetch& State()
{
    static Prefetch prefetch;
    return prefetch;
}

Slot* Find(Prefetch& p, const std::string& key)
{
    auto found = p.slotByKey.find(key);
    return found == p.slotByKey.end() ? nullptr : &p.slots[found->second];
}

// Reads every file and its size, so that the loader knows each image's size
// long before its pixels are decoded.
void Read(Prefetch& p)
{
    for (Slot& slot : p.slots) {
        if (p.stopping)
            return;
        std::vector<uint8_t> bytes;
        int32_t w = 0, h = 0;
        bool ok = StreamReadAll(slot.path.c_str(), bytes) && DecodePng(bytes.data(), bytes.size(), w, h, nullptr);
        std::lock_guard<std::mutex> lock(p.mutex);
        slot.bytes = std::move(bytes);
        slot.width = w;
        slot.height = h;
        slot.sized = ok;
        slot.state = ok ? SlotState::Read : SlotState::Failed;
        p.changed.notify_all();
    }
}

void Decode(Prefetch& p)
{
    for (size_t i = p.next.fetch_add(1); i < p.slots.size(); i = p.next.fetch_add(1)) {
        Slot& slot = p.slots[i];
        std::vector<uint8_t> bytes;
        {
            std::unique_lock<std::mutex> lock(p.mutex);
            p.changed.wait(lock, [&] { return slot.state != SlotState::Waiting || p.stopping; });
            if (slot.state != SlotState::Read)
                continue;
            bytes = std::move(slot.bytes);
        }
        int32_t w = 0, h = 0;
        std::vector<uint8_t> rgba;
        bool ok = DecodePng(bytes.data(), bytes.size(), w, h, &rgba);
        std::lock_guard<std::mutex> lock(p.mutex);
        slot.rgba = std::move(rgba);
        slot.state = ok ? SlotState::Decoded : SlotState::Failed;
        p.changed.notify_all();
    }
}

void Prefetch::Stop()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        next = slots.size();
        changed.notify_all();
    }
    if (reader.joinable())
        reader.join();
    for (std::thread& worker : workers)
        worker.join();
    workers.clear();
    slots.clear();
    slotByKey.clear();
}

}  // namespace

void ImagePrefetchRequest(std::vector<PrefetchImage> images)
{
    State().requested = std::move(images);
}

void ImagePrefetchStart()
{
    Prefetch& p = State();
    ImagePrefetchStop();
    for (PrefetchImage& image : p.requested) {
        if (p.slotByKey.count(image.key) != 0)
            continue;
        Slot slot;
        slot.path = std::move(image.path);
        p.slotByKey.emplace(std::move(image.key), p.slots.size());
        p.slots.push_back(std::move(slot));
    }
    p.requested.clear();
    if (p.slots.empty())
        return;
    // One core is left to the game's own thread.
    int32_t workers = std::clamp(UsableCores() - 1, 1, kMaxWorkers);
    workers = std::min<int32_t>(workers, static_cast<int32_t>(p.slots.size()));
    p.next = 0;
    p.stopping = false;
    p.reader = std::thread(Read, std::ref(p));
    for (int32_t i = 0; i < workers; ++i)
        p.workers.emplace_back(Decode, std::ref(p));
}

bool ImagePrefetchSize(const std::string& key, int32_t& width, int32_t& height)
{
    Prefetch& p = State();
    Slot* slot = Find(p, key);
    if (!slot)
        return false;
    std::unique_lock<std::mutex> lock(p.mutex);
    p.changed.wait(lock, [&] { return slot->state != SlotState::Waiting; });
    if (!slot->sized)
        return false;
    width = slot->width;
    height = slot->height;
    return true;
}

bool ImagePrefetchDecoded(const std::string& key)
{
    Prefetch& p = State();
    Slot* slot = Find(p, key);
    if (!slot)
        return true;
    std::lock_guard<std::mutex> lock(p.mutex);
    return slot->state != SlotState::Waiting && slot->state != SlotState::Read;
}

bool ImagePrefetchTake(const std::string& key, int32_t& width, int32_t& height, std::vector<uint8_t>& rgba)
{
    Prefetch& p = State();
    Slot* slot = Find(p, key);
    if (!slot)
        return false;
    std::unique_lock<std::mutex> lock(p.mutex);
    p.changed.wait(lock, [&] { return slot->state != SlotState::Waiting && slot->state != SlotState::Read; });
    if (slot->state != SlotState::Decoded)
        return false;
    width = slot->width;
    height = slot->height;
    rgba = std::move(slot->rgba);
    slot->state = SlotState::Taken;
    return true;
}

void ImagePrefetchStop()
{
    State().Stop();
}
