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
    int32_t Add(HandleSpace& space, T value)
    {
        int32_t h = space.Issue();
        if (h > 0)
            items_.emplace(h, std::move(value));
        return h;
    }
    T* Find(int32_t h)
    {
        if (h <= 0)
            return nullptr;
        auto it = items_.find(h);
        return it == items_.end() ? nullptr : &it->second;
    }
    bool Erase(int32_t h) { return h > 0 && items_.erase(h) > 0; }
    size_t Size() const { return items_.size(); }
    void Clear() { items_.clear(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }

private:
    std::unordered_map<int32_t, T> items_;
};
