#include "play/record_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A record that counts how often records are moved.
struct Rec {
    static inline int64_t moves = 0;

    int32_t id = 0;
    bool dead = false;
    std::string name = "record";
    std::function<void(Rec&)> onVisit;

    Rec() = default;
    explicit Rec(int32_t i) : id(i) {}
    Rec(const Rec&) = default;
    Rec(Rec&& o) noexcept : id(o.id), dead(o.dead), name(std::move(o.name)), onVisit(std::move(o.onVisit)) { ++moves; }
    Rec& operator=(const Rec&) = default;
    Rec& operator=(Rec&& o) noexcept
    {
        id = o.id;
        dead = o.dead;
        name = std::move(o.name);
        onVisit = std::move(o.onVisit);
        ++moves;
        return *this;
    }
};

struct Fixture {
    int32_t count = 0;
    RecordList<Rec> list{8, &count};
    std::vector<int32_t> visited;

    Rec* Add(int32_t id) { return list.Add(Rec(id)); }
    std::vector<int32_t> Ids() const
    {
        std::vector<int32_t> ids;
        for (const Rec& r : list)
            ids.push_back(r.id);
        return ids;
    }
    void Pass(int32_t visits)
    {
        list.RunPass(
            visits,
            [this](Rec& r) {
                visited.push_back(r.id);
                if (r.onVisit)
                    r.onVisit(r);
            },
            [](Rec& r) { return r.dead; });
    }
};

using Ids = std::vector<int32_t>;

}  // namespace

// One pass in which a record spawns another and a record dies: the dead one
// leaves at once with the order kept, the new one waits for the next pass.
TEST(RecordListTest, SpawnAndDeathInOnePass)
{
    Fixture f;
    for (int32_t id = 1; id <= 4; ++id)
        f.Add(id);
    f.list[1].onVisit = [&](Rec& r) {
        r.dead = true;
        EXPECT_EQ(f.count, 4);  // still listed while it runs
    };
    f.list[2].onVisit = [&](Rec&) {
        f.Add(5);
        EXPECT_EQ(f.Ids(), (Ids{1, 3, 4, 5}));  // lookups see the live records in order
        EXPECT_EQ(f.list.Cursor(), 1);
        EXPECT_EQ(f.list[1].id, 3);
        EXPECT_EQ(f.count, 4);
    };
    f.Pass(f.count);
    EXPECT_EQ(f.visited, (Ids{1, 2, 3, 4}));
    EXPECT_EQ(f.Ids(), (Ids{1, 3, 4, 5}));
    EXPECT_EQ(f.count, 4);
    EXPECT_EQ(f.list.Cursor(), -1);

    for (Rec& r : f.list)
        r.onVisit = nullptr;
    f.visited.clear();
    f.Pass(f.count);
    EXPECT_EQ(f.visited, (Ids{1, 3, 4, 5}));
}

// The walk stops after the count taken at its start, and never reaches
// records added during it even when a clear shortened the list.
TEST(RecordListTest, TheWalkKeepsToTheRecordsOfItsStart)
{
    Fixture f;
    for (int32_t id = 1; id <= 4; ++id)
        f.Add(id);
    f.Pass(2);
    EXPECT_EQ(f.visited, (Ids{1, 2}));

    f.visited.clear();
    f.list[0].onVisit = [&](Rec&) {
        f.list.RemoveIf([](Rec& r) { return r.id == 2 || r.id == 3; });
        f.Add(6);
    };
    f.Pass(4);
    EXPECT_EQ(f.visited, (Ids{1, 4}));
    EXPECT_EQ(f.Ids(), (Ids{1, 4, 6}));
    EXPECT_EQ(f.count, 3);
}

// A removal during a pass may take records already visited, the record
// being visited (which stays valid for its visitor) and records not yet
// visited; the walk goes on with the next record that is left.
TEST(RecordListTest, RemovalFromUnderARunningPass)
{
    Fixture f;
    for (int32_t id = 1; id <= 6; ++id)
        f.Add(id);
    f.list[1].dead = true;  // dies in its own step: a gap before the others
    f.list[3].onVisit = [&](Rec& self) {
        f.Add(7);
        f.list.RemoveIf([](Rec& r) { return r.id == 1 || r.id == 4 || r.id == 5 || r.id == 7; });
        EXPECT_EQ(f.Ids(), (Ids{3, 6}));
        EXPECT_EQ(self.id, 4);
        self.name = "still writable";
    };
    f.Pass(6);
    EXPECT_EQ(f.visited, (Ids{1, 2, 3, 4, 6}));
    EXPECT_EQ(f.Ids(), (Ids{3, 6}));
    EXPECT_EQ(f.count, 2);

    f.list[0].onVisit = [&](Rec&) { f.list.Clear(); };
    f.visited.clear();
    f.Pass(2);
    EXPECT_EQ(f.visited, (Ids{3}));
    EXPECT_TRUE(f.list.Empty());
    EXPECT_EQ(f.count, 0);
}

TEST(RecordListTest, AddsAtTheCapAreRefusedAndStorageNeverMoves)
{
    Fixture f;
    const Rec* storage = f.list.Storage();
    for (int32_t id = 1; id <= 8; ++id)
        ASSERT_NE(f.Add(id), nullptr);
    EXPECT_EQ(f.Add(9), nullptr);
    EXPECT_EQ(f.count, 8);

    // At the cap, each record tries to add one; a death makes room at once,
    // a dying record still takes its place while it runs.
    for (int32_t i = 0; i < 8; ++i)
        f.list[i].onVisit = [&](Rec& r) {
            r.dead = r.id % 2 == 0;
            f.Add(100 + r.id);
        };
    f.Pass(8);
    EXPECT_EQ(f.Ids(), (Ids{1, 3, 5, 7, 103, 105, 107}));
    EXPECT_EQ(f.list.Storage(), storage);
}

// Thousands of records, half of them dying in one pass: every survivor moves
// once, whatever the number of deaths.
TEST(RecordListTest, APassWithManyDeathsStaysLinear)
{
    constexpr int32_t kCount = 5000;
    int32_t count = 0;
    RecordList<Rec> list{kCount, &count};
    for (int32_t id = 0; id < kCount; ++id)
        list.Add(Rec(id));
    Rec::moves = 0;
    list.RunPass(
        count, [](Rec& r) { r.dead = r.id % 2 == 0; }, [](Rec& r) { return r.dead; });
    EXPECT_EQ(count, kCount / 2);
    EXPECT_LE(Rec::moves, kCount);
    int32_t expected = 1;
    for (const Rec& r : list) {
        EXPECT_EQ(r.id, expected);
        expected += 2;
    }
}

TEST(RecordListTest, MatchStepsOverRecordsWithoutCountingThem)
{
    Fixture f;
    for (int32_t id = 1; id <= 5; ++id)
        f.Add(id);
    f.list.RunPass(
        2, [](const Rec& r) { return r.id % 2 == 1; }, [&](Rec& r) { f.visited.push_back(r.id); },
        [](Rec& r) { return r.id == 1; });
    EXPECT_EQ(f.visited, (Ids{1, 3}));
    EXPECT_EQ(f.Ids(), (Ids{2, 3, 4, 5}));
}

// A copy keeps the live records in order and mirrors no count; assigning it
// back puts its records into the list's own storage and count, whatever the
// list held meanwhile, and the cap still holds.
TEST(RecordListTest, ACopyPutsItsRecordsBackIntoTheListsOwnStorage)
{
    Fixture f;
    for (int32_t id = 1; id <= 5; ++id)
        f.Add(id);
    f.list[1].dead = true;
    f.Pass(5);
    const RecordList<Rec> kept = f.list;
    EXPECT_EQ(kept.Size(), 4);
    EXPECT_EQ(kept.Cap(), 8);

    const Rec* storage = f.list.Storage();
    f.list[0].name = "changed";
    f.list.Clear();
    f.Add(9);
    f.list = kept;
    EXPECT_EQ(f.Ids(), (Ids{1, 3, 4, 5}));
    EXPECT_EQ(f.list[0].name, "record");
    EXPECT_EQ(f.count, 4);
    EXPECT_EQ(f.list.Storage(), storage);
    for (int32_t id = 10; id <= 13; ++id)
        ASSERT_NE(f.Add(id), nullptr);
    EXPECT_EQ(f.Add(14), nullptr);
    EXPECT_EQ(f.list.Storage(), storage);
}
