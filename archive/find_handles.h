// Find handles: small numbers standing for live find states, so that a
// closed or made-up handle is refused instead of followed.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

template <typename T>
class FindHandles {
public:
    // The handle of the new state (never -1 or 0).
    intptr_t Add(std::unique_ptr<T> state)
    {
        std::lock_guard<std::mutex> guard(lock_);
        intptr_t id = next_++;
        live_.emplace(id, std::move(state));
        return id;
    }

    T* Get(intptr_t id)
    {
        std::lock_guard<std::mutex> guard(lock_);
        auto it = live_.find(id);
        return it == live_.end() ? nullptr : it->second.get();
    }

    std::unique_ptr<T> Remove(intptr_t id)
    {
        std::lock_guard<std::mutex> guard(lock_);
        auto it = live_.find(id);
        if (it == live_.end())
            return nullptr;
        std::unique_ptr<T> state = std::move(it->second);
        live_.erase(it);
        return state;
    }

private:
    std::mutex lock_;
    std::unordered_map<intptr_t, std::unique_ptr<T>> live_;
    intptr_t next_ = 1;
};
