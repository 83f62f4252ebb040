// The list behind every pool of play records (bullets, lasers, small enemies,
// items, player shots, effects): records held by value in spawn order, a cap
// on their number, and the one per-frame pass all of them use.
//
// The pass: the number of records to visit is fixed when it starts; the walk
// goes from the first record for at most that many visits and never reaches
// records added while it runs (they are first visited by the next pass); a
// record that dies is out of the list at once, the others keeping their
// order.
//
// The cost of a pass stays linear however many records die in it. Instead of
// erasing each dead record from the middle of the vector, the walk keeps a
// gap just before the record it visits: a surviving record is moved down
// across the gap, a dead one widens it, and the tail closes the gap once at
// the end. Lookups made during the pass (indexing, iteration) step over the
// gap, so they always see exactly the live records in their order.
//
// Storage never moves: room for twice the cap is reserved up front, which is
// the most a pass can need (the live records plus the records it has passed
// over), so a record reference stays valid across spawns, also inside a pass.
// Removals other than the pass's own (RemoveIf, Clear) compact the list at
// once and may move records; they never move the record being visited.
//
// Copies (the play kept through a pause) hold the live records in order in
// room of their own. A copy made by construction mirrors no count; a list
// that is assigned keeps its own storage and its own count, which then
// mirrors the new number of records. Neither list may be in a pass.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

template <class T>
class RecordList {
public:
    // count, when given, mirrors the number of live records at every change
    // (the managers' count fields, which stage code reads).
    explicit RecordList(int32_t cap, int32_t* count = nullptr)
        : cap_(cap), count_(count)
    {
        data_.reserve(2 * static_cast<size_t>(cap) + 1);
    }
    RecordList(const RecordList& other) : cap_(other.cap_), count_(nullptr)
    {
        data_.reserve(2 * static_cast<size_t>(cap_) + 1);
        *this = other;
    }
    RecordList& operator=(const RecordList& other)
    {
        assert(!inPass_ && !other.inPass_ && "a copy of a list in a pass");
        assert(other.live_ <= cap_ && "a copy between lists of different caps");
        if (this == &other)
            return *this;
        data_.assign(other.begin(), other.end());
        NewLayout();
        gapBegin_ = gapEnd_ = passEnd_ = 0;
        SetLive(other.live_);
        return *this;
    }

    int32_t Size() const { return live_; }
    bool Empty() const { return live_ == 0; }
    int32_t Cap() const { return cap_; }
    bool Full() const { return live_ >= cap_; }

    // Appends a record; nullptr (and nothing added) at the cap.
    template <class... Args>
    T* Add(Args&&... args)
    {
        if (Full())
            return nullptr;
        assert(data_.size() < data_.capacity());
        T& record = data_.emplace_back(std::forward<Args>(args)...);
        SetLive(live_ + 1);
        return &record;
    }

    T& operator[](int32_t i) { return data_[Physical(i)]; }
    const T& operator[](int32_t i) const { return data_[Physical(i)]; }

    // Logical index of the record being visited by the running pass, or -1.
    int32_t Cursor() const { return inPass_ ? static_cast<int32_t>(gapBegin_) : -1; }
    // A number that changes at the start of every pass and whenever records
    // move other than by the pass's own step (a removal, an assignment), and
    // is never the same for two lists of this kind: while it stays, a record
    // stays where it is until the pass visits it, and a visited record stays
    // where the visit left it.
    uint64_t LayoutSerial() const { return layoutSerial_; }
    // Whether the record at this address is one of the list's live records.
    bool Holds(const T* record) const
    {
        const T* first = data_.data();
        if (record < first || record >= first + data_.size())
            return false;
        const size_t at = static_cast<size_t>(record - first);
        return at < gapBegin_ || at >= gapEnd_;
    }

    // Removes every record for which remove(record) is true, in list order,
    // keeping the order of the rest. remove may act on the record (release
    // what it owns, leave an effect) but must not add to this list. During a
    // pass it may be called from a visit, not from match or dying.
    template <class Remove>
    void RemoveIf(Remove remove)
    {
        assert((!inPass_ || visiting_) && "removal from a pass's match or dying step");
        NewLayout();
        if (!inPass_) {
            CompactTail(0, remove);
            return;
        }
        gapBegin_ = CompactRange(0, gapBegin_, remove);
        if (visiting_ && !currentGone_ && remove(data_[gapEnd_]))
            DropCurrentFromUnderThePass();
        CompactTail(visiting_ ? gapEnd_ + (currentGone_ ? 0 : 1) : gapEnd_, remove);
    }

    void Clear()
    {
        RemoveIf([](T&) { return true; });
    }

    // The per-frame pass: walks at most visits records that match(record);
    // records that do not match are stepped over without counting. For each
    // match: visit(record), then, if the record is still in the list,
    // dying(record): true removes it (dying does the removal's own work).
    template <class Match, class Visit, class Dying>
    void RunPass(int32_t visits, Match match, Visit visit, Dying dying)
    {
        assert(!inPass_ && "a pass over this list is already running");
        if (inPass_ || visits <= 0 || live_ == 0)
            return;
        NewLayout();
        inPass_ = true;
        gapBegin_ = gapEnd_ = 0;
        passEnd_ = data_.size();
        int32_t done = 0;
        while (done < visits && gapEnd_ < passEnd_) {
            const size_t at = gapEnd_;
            if (!match(data_[at])) {
                KeepCurrent();
                continue;
            }
            ++done;
            visiting_ = true;
            currentGone_ = false;
            visit(data_[at]);
            visiting_ = false;
            if (currentGone_)
                continue;  // a clear took it while it ran
            if (dying(data_[at]))
                DropCurrent();
            else
                KeepCurrent();
        }
        ClosePass();
    }

    template <class Visit, class Dying>
    void RunPass(int32_t visits, Visit visit, Dying dying)
    {
        RunPass(visits, [](const T&) { return true; }, visit, dying);
    }

    // Iteration over the live records in order (skips the pass's gap).
    template <class List, class Ref>
    class Iter {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = std::remove_reference_t<Ref>*;
        using reference = Ref;

        Iter(List* list, size_t at) : list_(list), at_(list->SkipGap(at)) {}
        Ref operator*() const { return list_->data_[at_]; }
        pointer operator->() const { return &list_->data_[at_]; }
        Iter& operator++()
        {
            at_ = list_->SkipGap(at_ + 1);
            return *this;
        }
        bool operator==(const Iter& o) const { return at_ == o.at_; }
        bool operator!=(const Iter& o) const { return at_ != o.at_; }

    private:
        List* list_;
        size_t at_;
    };
    using iterator = Iter<RecordList, T&>;
    using const_iterator = Iter<const RecordList, const T&>;

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, data_.size()); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, data_.size()); }

    // Where the records live; it never changes (room is reserved up front).
    const T* Storage() const { return data_.data(); }

private:
    void NewLayout() { layoutSerial_ = ++lastLayoutSerial_; }

    size_t Physical(int32_t i) const
    {
        const size_t at = static_cast<size_t>(i);
        return at < gapBegin_ ? at : at + (gapEnd_ - gapBegin_);
    }

    size_t SkipGap(size_t at) const { return at == gapBegin_ ? gapEnd_ : at; }

    void SetLive(int32_t live)
    {
        live_ = live;
        if (count_)
            *count_ = live;
    }

    // The visited record survives: it moves down across the gap.
    void KeepCurrent()
    {
        if (gapBegin_ != gapEnd_)
            data_[gapBegin_] = std::move(data_[gapEnd_]);
        ++gapBegin_;
        ++gapEnd_;
    }

    // The visited record dies: its slot joins the gap.
    void DropCurrent()
    {
        ++gapEnd_;
        SetLive(live_ - 1);
    }

    // The record being visited was removed by a clear while it ran. It stays
    // where it is (its visitor still holds it) but is out of the list.
    void DropCurrentFromUnderThePass()
    {
        currentGone_ = true;
        DropCurrent();
    }

    // Compacts [from, to) in place; returns the new end of the kept records.
    template <class Remove>
    size_t CompactRange(size_t from, size_t to, Remove& remove)
    {
        size_t kept = from;
        for (size_t at = from; at < to; ++at) {
            if (remove(data_[at])) {
                SetLive(live_ - 1);
                continue;
            }
            if (kept != at)
                data_[kept] = std::move(data_[at]);
            ++kept;
        }
        return kept;
    }

    // Compacts everything from `from` to the end and drops what is left over;
    // in a pass it keeps track of where the records of the pass end.
    template <class Remove>
    void CompactTail(size_t from, Remove& remove)
    {
        const size_t size = data_.size();
        const size_t passEnd = passEnd_ > from ? passEnd_ : from;
        const size_t keptBeforeAdded = CompactRange(from, inPass_ ? passEnd : size, remove);
        size_t kept = keptBeforeAdded;
        if (inPass_) {
            passEnd_ = keptBeforeAdded;
            kept = CompactRange(passEnd, size, remove);
            MoveDown(passEnd, kept, keptBeforeAdded);
            kept = keptBeforeAdded + (kept - passEnd);
        }
        assert(data_.size() == size && "a removal added to its own list");
        data_.erase(data_.begin() + static_cast<std::ptrdiff_t>(kept), data_.end());
        if (!inPass_)
            gapBegin_ = gapEnd_ = 0;
    }

    void MoveDown(size_t from, size_t to, size_t dest)
    {
        if (dest == from)
            return;
        for (size_t at = from; at < to; ++at)
            data_[dest++] = std::move(data_[at]);
    }

    void ClosePass()
    {
        if (gapBegin_ != gapEnd_) {
            const size_t tail = data_.size() - gapEnd_;
            MoveDown(gapEnd_, data_.size(), gapBegin_);
            data_.erase(data_.begin() + static_cast<std::ptrdiff_t>(gapBegin_ + tail), data_.end());
        }
        gapBegin_ = gapEnd_ = 0;
        passEnd_ = 0;
        inPass_ = false;
    }

    std::vector<T> data_;
    int32_t cap_;
    int32_t* count_;
    int32_t live_ = 0;
    // The running pass: visited survivors lie in [0, gapBegin_), the gap in
    // [gapBegin_, gapEnd_), the record being visited at gapEnd_, the rest of
    // the pass's records up to passEnd_, and records added since behind them.
    bool inPass_ = false;
    uint64_t layoutSerial_ = 0;
    static inline uint64_t lastLayoutSerial_ = 0;
    bool visiting_ = false;
    bool currentGone_ = false;
    size_t gapBegin_ = 0;
    size_t gapEnd_ = 0;
    size_t passEnd_ = 0;
};
