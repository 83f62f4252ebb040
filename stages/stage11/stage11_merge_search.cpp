// Where stage 11's merging shots look for a partner.
#include "stages/stage11/stage11_merge_search.h"

#include <algorithm>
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

// Cells are hashed into buckets, so that a shot far off the field has a
// cell of its own; a bucket may hold shots of several cells.
int32_t BucketOf(int32_t cx, int32_t cy)
{
    const uint64_t cell = static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32 | static_cast<uint32_t>(cy);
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

}  // namespace

MergeSearch::MergeSearch()
{
    visited_.buckets.resize(size_t{1} << kBucketBits);
    unvisited_.buckets.resize(size_t{1} << kBucketBits);
}

void MergeSearch::Filing::Clear()
{
    for (int32_t at : filled) {
        buckets[static_cast<size_t>(at)].entries.clear();
        buckets[static_cast<size_t>(at)].from = 0;
    }
    filled.clear();
}

void MergeSearch::Filing::Add(Bullet& shot)
{
    if (!Fileable(shot))
        return;
    const int32_t at = BucketOf(CellAlong(shot.x), CellAlong(shot.y));
    std::vector<Entry>& entries = buckets[static_cast<size_t>(at)].entries;
    if (entries.empty())
        filled.push_back(at);
    entries.push_back({shot.id, shot.x, shot.y, &shot});
}

MergeSearch::Around MergeSearch::BucketsAround(const Bullet& b)
{
    Around around;
    if (!Placed(b))
        return around;
    const int32_t cx = CellAlong(b.x);
    const int32_t cy = CellAlong(b.y);
    for (int32_t y = cy - 1; y <= cy + 1; ++y) {
        for (int32_t x = cx - 1; x <= cx + 1; ++x) {
            const int32_t bucket = BucketOf(x, y);
            if (std::find(around.buckets, around.buckets + around.count, bucket) == around.buckets + around.count)
                around.buckets[around.count++] = bucket;
        }
    }
    return around;
}

// Brings the filings to the pool as it stands at this search of the pass
// (made anew in a new pass or after records moved under it); false when the
// search must walk the pool instead.
bool MergeSearch::CatchUp(RecordList<Bullet>& pool, const Bullet& b)
{
    const int32_t cursor = pool.Cursor();
    if (cursor < 0 || &pool[cursor] != &b)
        return false;
    if (layout_ != pool.LayoutSerial()) {
        layout_ = pool.LayoutSerial();
        filingUsable_ = Build(pool, cursor);
    } else if (filingUsable_) {
        // The records the pass visited since the last search: what lies
        // before the searching shot neither moves nor leaves in a layout.
        for (int32_t i = lastCursor_; i < cursor; ++i)
            visited_.Add(pool[i]);
        FileSpawned(pool, cursor);
    }
    lastCursor_ = cursor;
    return filingUsable_;
}

bool MergeSearch::Build(RecordList<Bullet>& pool, int32_t cursor)
{
    visited_.Clear();
    unvisited_.Clear();
    int32_t previousId = INT32_MIN;
    int32_t at = 0;
    for (Bullet& shot : pool) {
        if (at > 0 && shot.id <= previousId)
            return false;
        previousId = shot.id;
        (at++ < cursor ? visited_ : unvisited_).Add(shot);
    }
    newestFiledId_ = previousId;
    return true;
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
        unvisited_.Add(pool[i]);
    if (first < size)
        newestFiledId_ = pool[size - 1].id;
}
