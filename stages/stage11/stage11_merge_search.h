// Where stage 11's merging shots look for a partner: the shots of the pool,
// other than the one looking, that carry the merge marker and lie closer
// than 12 pixels, taken in pool order until one is of the same size.
//
// Walking the pool from its start for every merging shot makes a field of
// merging rings quadratic. Inside the bullet pass the shots carrying the
// marker are filed by 16-pixel cells instead (hashed into buckets, so a
// shot far off the field has a cell of its own), each bucket's list in pool
// order, and a search merges the lists of the nine cells around the shot:
// it meets the shots near it in pool order and stops at the same partner as
// the walk. The filing is made at the first search of a pass and brought up
// to date at every later one: a bullet hook moves only its own shot, so what
// changed since the last search is the shots the pass visited in between
// (filed again where they stand now) and the shots spawned since (filed
// last). An entry whose shot has left the pool, lost the marker or moved to
// another bucket is dropped when a search meets it. Entries keep where
// their shot's record lies, which holds while the list's layout does.
//
// Pool order is id order (ids are handed out rising and records keep their
// order), which the search checks once a pass; a pool where it fails, or a
// search from outside the pass, walks the pool.
#pragma once

#include "play/bullet.h"
#include "play/record_list.h"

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

class MergeSearch {
public:
    MergeSearch();

    // The first shot in reach of b, in pool order, for which fits(b, shot)
    // holds; fits is asked of every shot in reach before it, in that order.
    // No shot when none fits.
    template <class Fits>
    MergeReach FirstFitting(RecordList<Bullet>& pool, Bullet& b, Fits fits)
    {
        Begin(pool, b);
        for (MergeReach r = Next(pool, b); r.shot; r = Next(pool, b)) {
            if (fits(b, *r.shot))
                return r;
        }
        return {};
    }

private:
    // A filed shot: its id, and its record as the filing last saw it.
    struct Entry {
        int32_t id;
        Bullet* shot;
    };
    // One of the buckets a search merges, and how far it got.
    struct Head {
        int32_t bucket = 0;
        size_t at = 0;
    };

    void Begin(RecordList<Bullet>& pool, const Bullet& b);
    MergeReach Next(RecordList<Bullet>& pool, const Bullet& b);
    MergeReach NextByWalk(RecordList<Bullet>& pool, const Bullet& b);
    MergeReach NextInCells(RecordList<Bullet>& pool, const Bullet& b);
    Head* LowestHead();
    bool Near(uint64_t cell) const;
    bool CatchUp(RecordList<Bullet>& pool, int32_t cursor);
    bool Build(RecordList<Bullet>& pool);
    void FileVisited(RecordList<Bullet>& pool, int32_t cursor);
    void FileSpawned(RecordList<Bullet>& pool, int32_t cursor);
    void File(Bullet& shot, bool newest);

    std::vector<std::vector<Entry>> buckets_;    // the shots filed in each bucket, ids rising
    std::vector<int32_t> filledBuckets_;         // buckets holding entries, emptied at the next build
    uint64_t layout_ = 0;                        // the pool's layout the filing was made in
    bool filingUsable_ = false;                  // the pass's pool keeps id order
    int32_t lastSearcherId_ = 0;                 // the shot that searched last
    int32_t newestFiledId_ = 0;                  // no shot of the pool after it is filed yet

    // The search under way: by the filing (the nine cells and the heads of
    // their buckets) or by a walk.
    bool walking_ = true;
    int32_t walkAt_ = 0;
    uint64_t near_[9] = {};
    Head heads_[9];
    int32_t headCount_ = 0;
};
