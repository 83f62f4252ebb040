// Stage 13's small enemies: their setup, their fire over a life, the way
// they leave, their drops and the random numbers they draw.
#include "play/item.h"
#include "play/player.h"
#include "services/registries.h"
#include "stages/stage13/stage13.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_zako_fixture.h"

#include <string>

namespace {

using Spawn = ZakoSpawn;

class Stage13EnemyTest : public StageZakoTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 13;
        RegisterTestSounds();
        Reset(0);
    }

    static void Reset(uint8_t lapTwo)
    {
        gEnemyManager.Clear();
        gBulletManager.ClearAll();
        gBulletManager.nextId = 0;
        gItemManager.Clear();
        gStageState.lapTwo = lapTwo;
    }

    static Enemy* SpawnAt(const Spawn& s) { return SpawnZako(s, EnemyBreakBlue); }

    static void Step(Enemy* e, int32_t frames)
    {
        for (int32_t i = 0; i < frames && e->dead == 0; ++i)
            Stage13UpdateZako(*e);
    }

    static std::string Lap(uint8_t lapTwo)
    {
        return " LAP " + std::to_string(lapTwo + 1);
    }
};

TEST_F(Stage13EnemyTest, EachPatternSetsItselfUpOnItsFirstFrame)
{
    struct Case {
        Spawn spawn;
        ZakoSetup want;
    };
    const Case cases[] = {
        {{"RROBO", 128, -16, 0}, {125, 16.0, 48.0, 0, 0}},
        {{"LROBO", 224, 0, 0}, {10, 8.0, 24.0, 0, 0}},
        {{"ONMYOU", 0, 432, 0}, {4, 8.0, 24.0, 3, 0}},
        {{"MIDDLE", 224, 528, 0}, {60, 16.0, 48.0, 3, 0}},
        {{"LITTLE", 0, 240, 0}, {13, 8.0, 24.0, 3, 0}},
        {{"ONRYOU", 100, 32, 0}, {4, 0.0, 24.0, 3, 1}},
        {{"ONRYOU", 300, 32, 0}, {4, 0.0, 24.0, 3, 2}},
    };
    for (const Case& c : cases) {
        Reset(0);
        Enemy* e = SpawnAt(c.spawn);
        Stage13UpdateZako(*e);
        ExpectSetUp(*e, c.want, std::string(c.spawn.pattern) + " " + std::to_string(c.spawn.x));
    }
    EXPECT_EQ(Plays("WATER"), 2);
}

// The large robot comes down for 60 frames, fires its returning fans (LAP
// 1 at t 60..480, LAP 2 at t 50..500, the last beside the ring) and
// leaves after t 500 with a fan of
// large shots, without drops.
TEST_F(Stage13EnemyTest, LargeRobotFiresReturningFansThenLeavesWithARing)
{
    struct Case {
        uint8_t lapTwo;
        int32_t fans, lastFans, ring;
    };
    for (const Case c : {Case{0, 15, 0, 18}, Case{1, 45, 1, 30}}) {
        Reset(c.lapTwo);
        Enemy* e = SpawnAt({"RROBO", 224, -16, 0});
        Step(e, 61);
        EXPECT_EQ(e->state, 3) << Lap(c.lapTwo);
        EXPECT_EQ(gBulletManager.bulletCount, 0) << Lap(c.lapTwo);
        Step(e, 500);
        EXPECT_EQ(e->dead, 0) << Lap(c.lapTwo);
        EXPECT_EQ(gBulletManager.bulletCount, 12 * c.fans) << Lap(c.lapTwo);
        Step(e, 1);
        EXPECT_EQ(e->dead, 1) << Lap(c.lapTwo);
        EXPECT_EQ(gBulletManager.bulletCount, 12 * (c.fans + c.lastFans) + c.ring) << Lap(c.lapTwo);
        EXPECT_EQ(Bullets().back()->image, gImageRegistry.Get("OODAMAR"));
        EXPECT_EQ(gItemManager.itemCount, 0) << Lap(c.lapTwo);
        // Each fan turns 8 degrees further than the one before.
        EXPECT_NEAR(Bullets()[12]->angle - Bullets()[0]->angle, Radians(8.0), 1e-6);
    }
}

// The small robot fires at the player every 15 frames (LAP 2: 5) from t 0
// and leaves at t 300 with a burst on a drawn heading.
TEST_F(Stage13EnemyTest, SmallRobotFiresComingBackFansThenBursts)
{
    struct Case {
        uint8_t lapTwo;
        int32_t p1, volleys, perVolley;
        const char* image;
    };
    for (const Case c : {Case{0, 0, 20, 5, "DANGANR"}, Case{0, 1, 20, 4, "DANGANB"}, Case{1, 0, 60, 5, "DANGANR"}}) {
        Reset(c.lapTwo);
        Enemy* e = SpawnAt({"LROBO", 224, 0, c.p1});
        Step(e, 31);
        ASSERT_EQ(e->state, 3);
        int32_t draws = -1;
        draws = RandomDrawsMadeBy([&] { Step(e, 300); });
        EXPECT_EQ(e->dead, 1);
        EXPECT_EQ(draws, 1);
        EXPECT_EQ(gBulletManager.bulletCount, c.volleys * c.perVolley + 8) << c.p1 << Lap(c.lapTwo);
        EXPECT_EQ(Bullets()[0]->image, gImageRegistry.Get(c.image));
        EXPECT_EQ(Bullets()[0]->speed, -2.0);
        EXPECT_EQ(gItemManager.itemCount, 0);
    }
}

// Killed during its entry, a robot still leaves its drops: the large one
// two connect items, the small one seven scattered score items (14 draws).
TEST_F(Stage13EnemyTest, RobotKilledOnItsWayInDrops)
{
    struct Case {
        const char* pattern;
        int32_t items, kind, draws;
    };
    for (const Case c : {Case{"RROBO", 2, ItemKindConnect, 0}, Case{"LROBO", 7, ItemKindScore, 14}}) {
        Reset(0);
        Enemy* e = SpawnAt({c.pattern, 224, 0, 0});
        Step(e, 5);
        e->hp = 0;
        EXPECT_EQ(RandomDrawsMadeBy([&] { Step(e, 1); }), c.draws) << c.pattern;
        EXPECT_EQ(e->dead, 1);
        EXPECT_EQ(gItemManager.itemCount, c.items) << c.pattern;
        EXPECT_EQ(Items()[0]->kind, c.kind) << c.pattern;
    }
}

// An orb from x 0 rolls 2 pixels a frame and launches its first shell at
// timer 60 (LAP 2: 30), the first multiple over the field; it rolls on to
// x 450 before it goes.
TEST_F(Stage13EnemyTest, OrbLaunchesShellsOnlyOverTheField)
{
    struct Case {
        uint8_t lapTwo;
        int32_t first, shells, lowest;
    };
    for (const Case c : {Case{0, 60, 3, 100}, Case{1, 30, 6, 70}}) {
        Reset(c.lapTwo);
        Enemy* e = SpawnAt({"ONMYOU", 0, 432, 0});
        Step(e, 1);
        int32_t firstAt = -1;
        while (e->dead == 0 && e->stateTimer < 1000) {
            const int32_t t = e->stateTimer;
            Step(e, 1);
            if (firstAt < 0 && gBulletManager.bulletCount > 0)
                firstAt = t;
        }
        EXPECT_EQ(firstAt, c.first) << Lap(c.lapTwo);
        EXPECT_EQ(e->x, 450) << Lap(c.lapTwo);
        EXPECT_EQ(gBulletManager.bulletCount, c.shells) << Lap(c.lapTwo);
        for (const Bullet* b : Bullets()) {
            EXPECT_EQ(b->behaviour, "FIREWORKS");
            EXPECT_GE(b->param, c.lowest);
            EXPECT_LT(b->param, c.lowest + 40);
        }
    }
}

// The sunflower rises 2 pixels a frame swaying 96 pixels round its start;
// from t 121 it fires four curling rings (LAP 1 of 4, LAP 2 of 8).
TEST_F(Stage13EnemyTest, SunflowerSwaysUpAndFiresCurlingRings)
{
    struct Case {
        uint8_t lapTwo;
        int32_t ring;
    };
    for (const Case c : {Case{0, 4}, Case{1, 8}}) {
        Reset(c.lapTwo);
        Enemy* e = SpawnAt({"MIDDLE", 224, 528, 0});
        Step(e, 1 + 30);
        EXPECT_EQ(e->x, 319);  // 224 + 96 sin(87 degrees), cut toward zero
        EXPECT_EQ(e->y, 468);
        EXPECT_EQ(e->facing, 1);
        Step(e, 91);
        EXPECT_EQ(gBulletManager.bulletCount, 0);
        const int32_t period = c.lapTwo ? 8 : 15;
        Step(e, period);
        EXPECT_EQ(gBulletManager.bulletCount, 4 * c.ring) << Lap(c.lapTwo);
        EXPECT_EQ(Bullets()[0]->image, gImageRegistry.Get("WAKUDANPU"));
        EXPECT_LT(Bullets()[0]->turnRate, 0.0);
        EXPECT_EQ(Bullets()[c.ring]->image, gImageRegistry.Get("WAKUDANY"));
        EXPECT_GT(Bullets()[c.ring]->turnRate, 0.0);
    }
}

// The little enemy draws one number per volley (eight fans of four) and
// one for its drop ring: one killed before its first volley draws once.
TEST_F(Stage13EnemyTest, LittleEnemyDrawsPerVolleyAndForItsDrops)
{
    Enemy* e = SpawnAt({"LITTLE", 0, 240, 0});
    Step(e, 1);
    e->hp = 0;
    EXPECT_EQ(RandomDrawsMadeBy([&] { Step(e, 1); }), 1);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_EQ(gItemManager.itemCount, 7);

    for (const uint8_t lapTwo : {uint8_t{0}, uint8_t{1}}) {
        Reset(lapTwo);
        Enemy* f = SpawnAt({"LITTLE", 200, 240, 0});
        Step(f, 1);
        EXPECT_EQ(RandomDrawsMadeBy([&] { Step(f, 1); }), 1);
        EXPECT_EQ(gBulletManager.bulletCount, 32) << Lap(lapTwo);
        EXPECT_EQ(f->x, 202);
    }
}

// A ghost dashes along the line it chose on appearing; leaving the field on
// LAP 1 it fires nothing, on LAP 2 both revenge fans at the border; shot
// down it fires them on both laps before its five items.
TEST_F(Stage13EnemyTest, GhostDashesAndTakesRevengeOnLapTwo)
{
    struct Case {
        uint8_t lapTwo;
        int32_t x, y;
        bool killed;
        int32_t bullets, items;
    };
    const Case cases[] = {
        {0, 20, 400, false, 0, 0},
        {1, 20, 400, false, 16, 0},
        {0, 200, 200, true, 8, 5},
        {1, 200, 200, true, 16, 5},
    };
    for (const Case& c : cases) {
        Reset(c.lapTwo);
        Enemy* e = SpawnAt({"ONRYOU", c.x, c.y, 0});
        Step(e, 1);
        if (c.killed)
            e->hp = 0;
        Step(e, 1);
        const std::string name = std::to_string(c.x) + Lap(c.lapTwo);
        EXPECT_EQ(e->dead, c.lapTwo || c.killed ? 1 : 0) << name;
        EXPECT_EQ(gBulletManager.bulletCount, c.bullets) << name;
        EXPECT_EQ(gItemManager.itemCount, c.items) << name;
    }
    // LAP 1: it goes only once it is past x 0.
    Reset(0);
    Enemy* e = SpawnAt({"ONRYOU", 20, 400, 0});
    gPlayer.x = 0.0;
    gPlayer.y = 400.0;
    Step(e, 1000);
    EXPECT_EQ(e->dead, 1);
    EXPECT_LT(e->x, 0);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
}

}  // namespace
