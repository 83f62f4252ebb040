// Where stage 11's merging shots look for a partner.
#include "stages/stage11/stage11_merge_search.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Cells wider than the reach: two shots in reach of each other stand in the
// same or neighbouring cells, whatever the rounding of their distance.
constexpr int32_t kCellShift = 4;
// Coordinates beyond this file at it, which keeps neighbours neighbours.
constexpr double kFarthest = 17179869184.0;  // 2^34
constexpr int32_t kBucketBits = 12;

int32_t CellAlong(double v)
{
    return static_cast<int32_t>(static_cast<int64_t>(std::floor(std::clamp(v, -kFarthest, kFarthest))) >> kCellShift);
}

uint64_t CellKey(int32_t cx, int32_t cy)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32 | static_cast<uint32_t>(cy);
}

uint64_t CellOf(const Bullet& shot)
{
    return CellKey(CellAlong(shot.x), CellAlong(shot.y));
}

int32_t BucketOf(uint64_t cell)
{
    return static_cast<int32_t>((cell * 0x9E3779B97F4A7C15ull) >> (64 - kBucketBits));
}

// A shot off every finite position is in reach of none.
bool Placed(const Bullet& shot)
{
    return std::isfinite(shot.x) && std::isfinite(shot.y);
}

bool Fileable(const Bullet& shot)
{
    return shot.param == kMergeMarker && Placed(shot);
}

// The index of the first record whose id is not below id.
int32_t FirstWithIdFrom(RecordList<Bullet>& pool, int32_t id)
{
    int32_t low = 0;
    int32_t high = pool.Size();
    while (low < high) {
        const int32_t mid = low + (high - low) / 2;
        if (pool[mid].id < id)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

// other, with its offset, when it carries the marker and is in reach of b.
MergeReach InReach(const Bullet& b, Bullet& other)
{
    if (&other == &b || other.param != kMergeMarker)
        return {};
    const double dx = other.x - b.x;
    const double dy = other.y - b.y;
    if (!(dx * dx + dy * dy < kMergeDistanceSquared))
        return {};
    return {&other, dx, dy};
}

}  // namespace

MergeSearch::MergeSearch() : buckets_(size_t{1} << kBucketBits) {}

void MergeSearch::Begin(RecordList<Bullet>& pool, const Bullet& b)
{
    const int32_t cursor = pool.Cursor();
    walking_ = !(cursor >= 0 && &pool[cursor] == &b && CatchUp(pool, cursor));
    walkAt_ = 0;
    headCount_ = 0;
    if (walking_ || !Placed(b))
        return;
    const int32_t cx = CellAlong(b.x);
    const int32_t cy = CellAlong(b.y);
    int32_t n = 0;
    for (int32_t y = cy - 1; y <= cy + 1; ++y) {
        for (int32_t x = cx - 1; x <= cx + 1; ++x) {
            near_[n++] = CellKey(x, y);
            const int32_t bucket = BucketOf(CellKey(x, y));
            const bool taken = std::any_of(heads_, heads_ + headCount_, [&](const Head& h) { return h.bucket == bucket; });
            if (!taken && !buckets_[bucket].empty())
                heads_[headCount_++] = {bucket, 0};
        }
    }
}

MergeReach MergeSearch::Next(RecordList<Bullet>& pool, const Bullet& b)
{
    return walking_ ? NextByWalk(pool, b) : NextInCells(pool, b);
}

MergeReach MergeSearch::NextByWalk(RecordList<Bullet>& pool, const Bullet& b)
{
    while (walkAt_ < pool.Size()) {
        const MergeReach r = InReach(b, pool[walkAt_++]);
        if (r.shot)
            return r;
    }
    return {};
}

// The buckets of the cells around the shot, merged by id. An entry whose
// shot has left the pool, lost the marker or moved to another bucket stays
// so for the rest of the pass (a shot changes only when the pass visits it,
// and is filed again then): it is dropped. A shot of another cell that
// shares the bucket is passed over.
MergeReach MergeSearch::NextInCells(RecordList<Bullet>& pool, const Bullet& b)
{
    for (Head* h = LowestHead(); h; h = LowestHead()) {
        std::vector<Entry>& entries = buckets_[h->bucket];
        const Entry e = entries[h->at];
        Bullet* shot = e.shot;
        if (!pool.Holds(shot) || shot->id != e.id || !Fileable(*shot) || BucketOf(CellOf(*shot)) != h->bucket) {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(h->at));
            continue;
        }
        ++h->at;
        if (!Near(CellOf(*shot)))
            continue;
        const MergeReach r = InReach(b, *shot);
        if (r.shot)
            return r;
    }
    return {};
}

MergeSearch::Head* MergeSearch::LowestHead()
{
    Head* lowest = nullptr;
    for (int32_t i = 0; i < headCount_; ++i) {
        Head& h = heads_[i];
        const std::vector<Entry>& entries = buckets_[h.bucket];
        if (h.at < entries.size() && (!lowest || entries[h.at].id < buckets_[lowest->bucket][lowest->at].id))
            lowest = &h;
    }
    return lowest;
}

bool MergeSearch::Near(uint64_t cell) const
{
    return std::find(near_, near_ + 9, cell) != near_ + 9;
}

// Brings the filing to the pool as it stands at this search of the pass
// (made anew in a new pass or after records moved under it); false when it
// cannot serve the pass.
bool MergeSearch::CatchUp(RecordList<Bullet>& pool, int32_t cursor)
{
    if (layout_ != pool.LayoutSerial()) {
        layout_ = pool.LayoutSerial();
        filingUsable_ = Build(pool);
    } else if (filingUsable_) {
        FileVisited(pool, cursor);
        FileSpawned(pool, cursor);
    }
    lastSearcherId_ = pool[cursor].id;
    return filingUsable_;
}

bool MergeSearch::Build(RecordList<Bullet>& pool)
{
    for (int32_t bucket : filledBuckets_)
        buckets_[bucket].clear();
    filledBuckets_.clear();
    int32_t previousId = INT32_MIN;
    bool first = true;
    for (Bullet& shot : pool) {
        if (!first && shot.id <= previousId)
            return false;
        first = false;
        previousId = shot.id;
        File(shot, true);
    }
    newestFiledId_ = previousId;
    return true;
}

// The shots visited since the last search, the last searcher among them,
// have moved: they are filed again where they stand now, among the shots
// filed before them.
void MergeSearch::FileVisited(RecordList<Bullet>& pool, int32_t cursor)
{
    for (int32_t i = FirstWithIdFrom(pool, lastSearcherId_); i < cursor; ++i)
        File(pool[i], false);
}

// Shots spawned since the last search stand at the end of the pool, with
// ids above every filed one.
void MergeSearch::FileSpawned(RecordList<Bullet>& pool, int32_t cursor)
{
    const int32_t size = pool.Size();
    int32_t first = size;
    while (first - 1 > cursor && pool[first - 1].id > newestFiledId_)
        --first;
    for (int32_t i = first; i < size; ++i)
        File(pool[i], true);
    if (first < size)
        newestFiledId_ = pool[size - 1].id;
}

// newest: the shot's id is above every id filed so far. A shot filed in its
// bucket already keeps its entry, which learns where the record lies now.
void MergeSearch::File(Bullet& shot, bool newest)
{
    if (!Fileable(shot))
        return;
    const int32_t bucket = BucketOf(CellOf(shot));
    std::vector<Entry>& entries = buckets_[bucket];
    if (entries.empty())
        filledBuckets_.push_back(bucket);
    if (newest) {
        entries.push_back({shot.id, &shot});
        return;
    }
    const auto at = std::lower_bound(entries.begin(), entries.end(), shot.id,
                                     [](const Entry& e, int32_t id) { return e.id < id; });
    if (at != entries.end() && at->id == shot.id)
        at->shot = &shot;
    else
        entries.insert(at, {shot.id, &shot});
}
