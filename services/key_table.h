// A table from short texts (resource keys, behaviour names) to values, for
// the lookups the game makes many times a frame: open addressing over a
// power-of-two array of slots, a cheap hash read eight bytes at a time, the
// hash kept beside each key so that a probe compares texts only on a likely
// match, and texts compared in words without a call. Keys are only ever added; each is held in a string of its
// own that stays where it is while the table grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

template <class Value>
class KeyTable {
public:
    KeyTable() = default;
    KeyTable(KeyTable&&) = default;
    KeyTable& operator=(KeyTable&&) = default;
    // A copy holds texts of its own.
    KeyTable(const KeyTable& other) { *this = other; }
    KeyTable& operator=(const KeyTable& other)
    {
        if (this != &other) {
            *this = KeyTable();
            for (const Entry& e : other.entries_)
                Add(*e.item.key, e.item.value);
        }
        return *this;
    }

    struct Item {
        const std::string* key;  // the table's own copy of the text
        Value value;
    };

    // The item under key, or nullptr.
    Item* Find(std::string_view key)
    {
        if (entries_.empty())
            return nullptr;
        const uint64_t hash = Hash(key);
        for (size_t at = hash & mask_;; at = (at + 1) & mask_) {
            const int32_t index = slots_[at];
            if (index < 0)
                return nullptr;
            Entry& e = entries_[static_cast<size_t>(index)];
            if (e.hash == hash && e.key.size() == key.size() && SameText(e.key.data(), key.data(), key.size()))
                return &e.item;
        }
    }

    const Item* Find(std::string_view key) const { return const_cast<KeyTable*>(this)->Find(key); }

    // The item under key, added with value when the key is new (a key
    // already there keeps its value). Valid until the next addition.
    Item& FindOrAdd(std::string_view key, Value value)
    {
        if (Item* known = Find(key))
            return *known;
        return Add(key, std::move(value));
    }

    // Adds key with value; the key must not be in the table yet. The item
    // stays valid until the next Add.
    Item& Add(std::string_view key, Value value)
    {
        if ((entries_.size() + 1) * 2 > slots_.size())
            Grow();
        const std::string& held = keys_.emplace_back(key);
        const uint64_t hash = Hash(held);
        entries_.push_back({hash, held, {&held, std::move(value)}});
        Place(hash, static_cast<int32_t>(entries_.size() - 1));
        return entries_.back().item;
    }

    size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        uint64_t hash;
        std::string_view key;  // the held text
        Item item;
    };

    static uint64_t Mix(uint64_t h)
    {
        h ^= h >> 32;
        h *= 0xD6E8FEB86659FD93ull;
        h ^= h >> 32;
        return h;
    }

    static uint64_t Load8(const char* p)
    {
        uint64_t word;
        std::memcpy(&word, p, 8);
        return word;
    }

    static uint32_t Load4(const char* p)
    {
        uint32_t word;
        std::memcpy(&word, p, 4);
        return word;
    }

    // Short texts are compared here with fixed-size loads, as the hash reads
    // them, rather than through a call.
    static bool SameText(const char* a, const char* b, size_t n)
    {
        if (n >= 8) {
            for (size_t at = 0; at + 8 <= n; at += 8) {
                if (Load8(a + at) != Load8(b + at))
                    return false;
            }
            return Load8(a + n - 8) == Load8(b + n - 8);
        }
        if (n >= 4)
            return Load4(a) == Load4(b) && Load4(a + n - 4) == Load4(b + n - 4);
        for (size_t at = 0; at < n; ++at) {
            if (a[at] != b[at])
                return false;
        }
        return true;
    }

    // Whole words, then the last bytes read as fixed-size loads (which may
    // overlap what was read before).
    static uint64_t Hash(std::string_view key)
    {
        const char* p = key.data();
        const size_t n = key.size();
        uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
        if (n >= 8) {
            for (size_t at = 0; at + 8 <= n; at += 8)
                h = Mix(h ^ Load8(p + at));
            return Mix(h ^ Load8(p + n - 8));
        }
        uint64_t tail = 0;
        if (n >= 4)
            tail = uint64_t{Load4(p)} << 32 | Load4(p + n - 4);
        else if (n > 0)
            tail = uint64_t{static_cast<uint8_t>(p[0])} << 16 | uint64_t{static_cast<uint8_t>(p[n / 2])} << 8 |
                   static_cast<uint8_t>(p[n - 1]);
        return Mix(h ^ tail);
    }

    void Place(uint64_t hash, int32_t index)
    {
        size_t at = hash & mask_;
        while (slots_[at] >= 0)
            at = (at + 1) & mask_;
        slots_[at] = index;
    }

    void Grow()
    {
        const size_t size = slots_.empty() ? 64 : slots_.size() * 2;
        slots_.assign(size, -1);
        mask_ = size - 1;
        for (size_t i = 0; i < entries_.size(); ++i)
            Place(entries_[i].hash, static_cast<int32_t>(i));
    }

    std::deque<std::string> keys_;  // the keys' texts, which never move
    std::vector<Entry> entries_;
    std::vector<int32_t> slots_;    // an entry's index, or -1 for a free slot
    size_t mask_ = 0;
};
