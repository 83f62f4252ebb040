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

enum class SlotState : uint8_t { Waiting, Decoded, Failed, Taken };

struct Slot {
    std::string path;
    std::vector<uint8_t> rgba;
    int32_t width = 0, height = 0;
    SlotState state = SlotState::Waiting;
};

struct Prefetch {
    std::vector<PrefetchImage> requested;
    std::vector<Slot> slots;
    std::unordered_map<std::string, size_t> slotByKey;
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    std::mutex mutex;
    std::condition_variable done;
};

Prefetch& State()
{
    static Prefetch prefetch;
    return prefetch;
}

void Decode(Prefetch& p)
{
    for (size_t i = p.next.fetch_add(1); i < p.slots.size(); i = p.next.fetch_add(1)) {
        Slot& slot = p.slots[i];
        int32_t w = 0, h = 0;
        std::vector<uint8_t> rgba;
        bool ok = false;
        {
            std::vector<uint8_t> bytes;
            ok = StreamReadAll(slot.path.c_str(), bytes) && DecodePng(bytes.data(), bytes.size(), w, h, &rgba);
        }
        std::lock_guard<std::mutex> lock(p.mutex);
        slot.rgba = std::move(rgba);
        slot.width = w;
        slot.height = h;
        slot.state = ok ? SlotState::Decoded : SlotState::Failed;
        p.done.notify_all();
    }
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
    for (int32_t i = 0; i < workers; ++i)
        p.workers.emplace_back(Decode, std::ref(p));
}

bool ImagePrefetchTake(const std::string& key, int32_t& width, int32_t& height, std::vector<uint8_t>& rgba)
{
    Prefetch& p = State();
    auto found = p.slotByKey.find(key);
    if (found == p.slotByKey.end())
        return false;
    Slot& slot = p.slots[found->second];
    std::unique_lock<std::mutex> lock(p.mutex);
    p.done.wait(lock, [&] { return slot.state != SlotState::Waiting; });
    if (slot.state != SlotState::Decoded)
        return false;
    width = slot.width;
    height = slot.height;
    rgba = std::move(slot.rgba);
    slot.state = SlotState::Taken;
    return true;
}

void ImagePrefetchStop()
{
    Prefetch& p = State();
    p.next = p.slots.size();
    for (std::thread& worker : p.workers)
        worker.join();
    p.workers.clear();
    p.slots.clear();
    p.slotByKey.clear();
}
