// One space of handle numbers for every kind of kit resource.
//
// Numbers count up from 1 and are never handed out twice, so a stale number
// kept by the game can never reach a resource created later. 0 and -1 are
// never issued.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>

class HandleSpace {
public:
    // The next unused number, or -1 once the 31-bit space is spent.
    int32_t Issue()
    {
        if (next_ == INT32_MAX)
            return -1;
        return next_++;
    }
    void Reset() { next_ = 1; }

private:
    int32_t next_ = 1;
};

// The live resources of one kind, by handle number.
template <class T>
class HandleMap {
public:
    HandleMap() = default;
    HandleMap(const HandleMap&) = delete;
    HandleMap& operator=(const HandleMap&) = delete;
    HandleMap(HandleMap&& other) noexcept { *this = std::move(other); }
    HandleMap& operator=(HandleMap&& other) noexcept
    {
        items_ = std::move(other.items_);
        lastHandle_ = other.lastHandle_;  // the nodes move with the map
        last_ = other.last_;
        other.Forget();
        other.items_.clear();
        return *this;
    }

    int32_t Add(HandleSpace& space, T value)
    {
        int32_t h = space.Issue();
        if (h > 0)
            items_.emplace(h, std::move(value));
        return h;
    }
    // The last handle found is remembered: drawers look up the same image
    // many times in a row.
    T* Find(int32_t h)
    {
        if (h <= 0)
            return nullptr;
        if (h == lastHandle_)
            return last_;
        auto it = items_.find(h);
        if (it == items_.end())
            return nullptr;
        lastHandle_ = h;
        last_ = &it->second;
        return last_;
    }
    bool Erase(int32_t h)
    {
        if (h == lastHandle_)
            Forget();
        return h > 0 && items_.erase(h) > 0;
    }
    size_t Size() const { return items_.size(); }
    void Clear()
    {
        Forget();
        items_.clear();
    }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    void Forget()
    {
        lastHandle_ = 0;
        last_ = nullptr;
    }

    std::unordered_map<int32_t, T> items_;
    int32_t lastHandle_ = 0;  // 0: none (never a handle)
    T* last_ = nullptr;
};
