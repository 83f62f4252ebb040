// Where stage 11's merging shots look for a partner: the shots of the pool,
// other than the one looking, that carry the merge marker and lie closer
// than 12 pixels, taken in pool order until one is of the same size.
//
// Walking the pool from its start for every merging shot makes a field of
// merging rings quadratic. Inside the bullet pass the shots carrying the
// marker are filed instead by 16-pixel cells (hashed into buckets, so a shot
// far off the field has a cell of its own), and a search merges the lists
// of the buckets of the nine cells around the shot by id: it meets the
// shots near it in pool order and stops at the same partner as the walk.
//
// The pass visits the pool in order and a bullet hook moves only its own
// shot, so at any search the pool falls in two parts that both hold still
// for the rest of the pass: the shots before the one searching, already
// visited, where their visit left them; and the shots after it, not visited
// yet, or spawned in this pass, where the pass found or spawned them. Each
// part has a filing of its own. The first search of a pass files the whole
// pool; every later one files the shots the pass visited since the last
// search (among the visited ones) and the shots spawned since (among the
// others), and passes over the entries of shots before it in the second
// filing (those have been visited). Nothing filed goes stale, so entries
// keep a copy of their shot's position and the search reads a record only
// for a shot in reach.
//
// Pool order is id order (ids are handed out rising and records keep their
// order), which the search checks once a pass; a pool where it fails, or a
// search from outside the pass, walks the pool.
#pragma once

#include "play/bullet.h"
#include "play/record_list.h"

#include <climits>
#include <cstdint>
#include <vector>

inline constexpr int32_t kMergeMarker = 99;
inline constexpr double kMergeDistanceSquared = 144.0;

// A shot in reach, with its position minus the searching shot's.
struct MergeReach {
    Bullet* shot = nullptr;
    double dx = 0.0;
    double dy = 0.0;
};

// other, with its offset, when it carries the marker and is in reach of b.
inline MergeReach MergeReachOf(const Bullet& b, Bullet& other)
{
    if (&other == &b || other.param != kMergeMarker)
        return {};
    const double dx = other.x - b.x;
    const double dy = other.y - b.y;
    if (!(dx * dx + dy * dy < kMergeDistanceSquared))
        return {};
    return {&other, dx, dy};
}

class MergeSearch {
public:
    MergeSearch();

    // The first shot in reach of b, in pool order, for which fits(b, shot)
    // holds; fits is asked of every shot in reach before it, in that order.
    // No shot when none fits.
    template <class Fits>
    MergeReach FirstFitting(RecordList<Bullet>& pool, Bullet& b, Fits fits)
    {
        if (!CatchUp(pool, b))
            return FirstByWalk(pool, b, fits);
        const Around around = BucketsAround(b);
        if (around.count == 0)
            return {};
        // Every visited shot comes before b; a shot not visited yet counts
        // only after it.
        const MergeReach visited = FirstIn(visited_, around, b, INT32_MIN, fits);
        return visited.shot ? visited : FirstIn(unvisited_, around, b, b.id, fits);
    }

private:
    // A filed shot: its id, where it stands and its record.
    struct Entry {
        int32_t id;
        double x;
        double y;
        Bullet* shot;
    };
    // The shots filed in one bucket, ids rising; entries before `from`
    // belong to shots the pass has visited since (in the second filing).
    struct Bucket {
        std::vector<Entry> entries;
        size_t from = 0;
    };
    struct Filing {
        std::vector<Bucket> buckets;
        std::vector<int32_t> filled;  // buckets holding entries
        void Clear();
        void Add(Bullet& shot);
    };
    // How far a search got through one bucket's entries.
    struct Head {
        const Entry* at;
        const Entry* end;
    };
    // The buckets of the cells around a shot, each once.
    struct Around {
        int32_t buckets[9];
        int32_t count = 0;
    };

    static Around BucketsAround(const Bullet& b);

    template <class Fits>
    static MergeReach FirstByWalk(RecordList<Bullet>& pool, Bullet& b, Fits fits)
    {
        for (Bullet& other : pool) {
            const MergeReach r = MergeReachOf(b, other);
            if (r.shot && fits(b, *r.shot))
                return r;
        }
        return {};
    }

    // The first fitting shot in reach with an id above after, in the
    // buckets around b: their lists merged by id, so fits is asked in pool
    // order. A shot of another cell that shares a bucket is out of reach.
    template <class Fits>
    static MergeReach FirstIn(Filing& filing, const Around& around, Bullet& b, int32_t after, Fits fits)
    {
        Head heads[9];
        int32_t count = 0;
        for (int32_t i = 0; i < around.count; ++i) {
            Bucket& bucket = filing.buckets[static_cast<size_t>(around.buckets[i])];
            const Entry* end = bucket.entries.data() + bucket.entries.size();
            const Entry* at = bucket.entries.data() + bucket.from;
            while (at != end && at->id <= after)
                ++at;
            bucket.from = static_cast<size_t>(at - bucket.entries.data());
            if (at != end)
                heads[count++] = {at, end};
        }
        while (count > 0) {
            int32_t lowest = 0;
            for (int32_t i = 1; i < count; ++i) {
                if (heads[i].at->id < heads[lowest].at->id)
                    lowest = i;
            }
            const Entry& e = *heads[lowest].at;
            if (++heads[lowest].at == heads[lowest].end)
                heads[lowest] = heads[--count];
            const double dx = e.x - b.x;
            const double dy = e.y - b.y;
            if (!(dx * dx + dy * dy < kMergeDistanceSquared))
                continue;
            const MergeReach r = MergeReachOf(b, *e.shot);
            if (r.shot && fits(b, *r.shot))
                return r;
        }
        return {};
    }

    bool CatchUp(RecordList<Bullet>& pool, const Bullet& b);
    bool Build(RecordList<Bullet>& pool, int32_t cursor);
    void FileSpawned(RecordList<Bullet>& pool, int32_t cursor);

    Filing visited_;                 // shots before the searching one, as their visit left them
    Filing unvisited_;               // the rest, as the pass found or spawned them
    uint64_t layout_ = 0;            // the pool's layout the filing was made in
    bool filingUsable_ = false;      // the pass's pool keeps id order
    int32_t lastCursor_ = 0;         // where the last search's shot stood in the pool
    int32_t newestFiledId_ = 0;      // no shot of the pool after it is filed yet
};
