// The partner search of stage 11's merging shots inside a pass finds what a
// walk over the whole pool finds, however the shots of the pass move, die,
// lose or take the merge marker and are spawned between two searches.
#include "stages/stage11/stage11_merge_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The shots in reach of b by the rule itself: the whole pool, in order.
std::vector<const Bullet*> InReachByWalk(RecordList<Bullet>& pool, const Bullet& b)
{
    std::vector<const Bullet*> found;
    for (const Bullet& other : pool) {
        const double dx = other.x - b.x;
        const double dy = other.y - b.y;
        if (&other != &b && other.param == kMergeMarker && dx * dx + dy * dy < kMergeDistanceSquared)
            found.push_back(&other);
    }
    return found;
}

using Fitting = bool (*)(const Bullet&, const Bullet&);
constexpr Fitting kFittings[] = {
    [](const Bullet&, const Bullet&) { return true; },
    [](const Bullet&, const Bullet& other) { return other.id % 7 == 3; },
    [](const Bullet& a, const Bullet& other) { return (a.id + other.id) % 3 == 0; },
};

class Field {
public:
    explicit Field(uint32_t seed) : random_(seed) {}

    void Spawn()
    {
        Bullet* b = pool.Add();
        if (!b)
            return;
        b->id = nextId_++;
        b->x = Coordinate();
        b->y = Coordinate();
        b->param = Chance(4) ? 0 : kMergeMarker;
    }

    // One pass: every shot searches once handed every shot in reach and
    // once under each rule of fitting, then moves (mostly a little, at times far or off the grid), may lose or
    // take the marker, may die, and may spawn a shot.
    void Pass(MergeSearch& search, int32_t& searches)
    {
        pool.RunPass(
            pool.Size(),
            [&](Bullet& b) {
                const std::vector<const Bullet*> want = InReachByWalk(pool, b);
                std::vector<const Bullet*> asked;
                const MergeReach none = search.FirstFitting(pool, b, [&](const Bullet& a, const Bullet& other) {
                    EXPECT_EQ(&a, &b);
                    asked.push_back(&other);
                    return false;
                });
                EXPECT_EQ(none.shot, nullptr);
                EXPECT_EQ(asked, want) << "shot " << b.id;
                for (const auto& fits : kFittings) {
                    const MergeReach got = search.FirstFitting(pool, b, fits);
                    const auto first = std::find_if(want.begin(), want.end(), [&](const Bullet* o) { return fits(b, *o); });
                    EXPECT_EQ(got.shot, first == want.end() ? nullptr : *first) << "shot " << b.id;
                    if (got.shot) {
                        EXPECT_EQ(got.dx, got.shot->x - b.x);
                        EXPECT_EQ(got.dy, got.shot->y - b.y);
                    }
                }
                ++searches;
                Move(b);
            },
            [&](Bullet&) { return Chance(12); });
    }

    RecordList<Bullet> pool{1500};

private:
    bool Chance(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_) == 0; }
    double Coordinate() { return std::uniform_real_distribution<double>(60.0, 260.0)(random_); }
    double Step() { return std::uniform_real_distribution<double>(-3.0, 3.0)(random_); }

    void Move(Bullet& b)
    {
        if (Chance(20)) {
            b.x = Coordinate() + 40.0 * Step();
            b.y = Coordinate();
        } else if (Chance(200)) {
            b.x = Chance(2) ? 1.0e7 : -900.0;
        } else {
            b.x += Step();
            b.y += Step();
        }
        if (Chance(30))
            b.param = b.param == kMergeMarker ? 0 : kMergeMarker;
        if (Chance(6))
            Spawn();
    }

    std::mt19937 random_;
    int32_t nextId_ = 0;
};

TEST(MergeSearchTest, FindsInThePassWhatAWalkOverThePoolFinds)
{
    for (uint32_t seed : {1u, 2u, 3u}) {
        Field field(seed);
        for (int32_t i = 0; i < 600; ++i)
            field.Spawn();
        MergeSearch search;
        int32_t searches = 0;
        for (int32_t pass = 0; pass < 40 && !HasFatalFailure(); ++pass)
            field.Pass(search, searches);
        EXPECT_GT(searches, 10000);
    }
}

// Outside a pass (or for a shot the pass is not visiting) the search walks
// the pool; so it does in a pass over a pool out of id order.
TEST(MergeSearchTest, SearchesOutsideThePassOrInAPoolOutOfIdOrderWalkThePool)
{
    RecordList<Bullet> pool(10);
    for (int32_t i = 0; i < 3; ++i) {
        Bullet* b = pool.Add();
        b->id = 5 - i;
        b->x = 100.0 + 4.0 * i;
        b->param = kMergeMarker;
    }
    MergeSearch search;
    const auto any = [](const Bullet&, const Bullet&) { return true; };
    EXPECT_EQ(search.FirstFitting(pool, pool[1], any).shot, &pool[0]);
    pool.RunPass(
        3, [&](Bullet& b) { EXPECT_EQ(search.FirstFitting(pool, b, any).shot, &b == &pool[0] ? &pool[1] : &pool[0]); },
        [](Bullet&) { return false; });
}

}  // namespace
