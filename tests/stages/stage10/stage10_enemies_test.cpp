// Stage 10's robots, one at a time: their entries, their volleys on both
// laps, their ways out, what they leave when shot down, and the orb carrier
// that cannot be shot down before it lets its orb go.
#include "play/effect.h"
#include "play/item.h"
#include "services/numeric.h"
#include "stages/stage10/stage10.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

class Stage10EnemyTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 10;
        RegisterTestSounds();
        gPlayer.x = 224.0;
        gPlayer.y = 400.0;
    }

    static Enemy* Spawn(const char* pattern, int32_t x, int32_t y, int32_t param1 = 0)
    {
        return SpawnEnemy(x, y, pattern, "SROBO", 6, EnemyBreakExplosion, param1, 0, 0);
    }

    static void Step(Enemy* e, int32_t frames)
    {
        for (int32_t i = 0; i < frames && e->dead == 0; ++i)
            Stage10UpdateZako(*e);
    }

    // Frames of the enemy's life until it is gone by itself.
    static int32_t Life(Enemy* e)
    {
        int32_t frames = 0;
        while (e->dead == 0 && frames < 2000) {
            Stage10UpdateZako(*e);
            ++frames;
        }
        return frames;
    }
};

TEST_F(Stage10EnemyTest, EntriesHitPointsAndLifetimes)
{
    struct Case {
        const char* pattern;
        int32_t hp;
        double playerRadius, shotRadius;
        int32_t life;  // entry frames + pattern frames (the rows leave on t = 433)
        int32_t lastShots;  // bullets of the last frame
    };
    const Case cases[] = {
        {"RAPID", 120, 16.0, 48.0, 61 + 501, 10},
        {"HWINDER", 10, 8.0, 24.0, 61 + 300, 1},
        {"WALLA", 5, 8.0, 24.0, 1 + 434, 0},
        {"WALLB", 5, 8.0, 24.0, 1 + 434, 0},
        {"ITEMSHOT", 50, 16.0, 48.0, 61 + 501, 10},
    };
    for (const Case& c : cases) {
        ClearField(0);
        Enemy* e = Spawn(c.pattern, 200, 100);
        Step(e, 1);
        EXPECT_EQ(e->hp, c.hp) << c.pattern;
        EXPECT_EQ(e->maxHp, c.hp) << c.pattern;
        EXPECT_EQ(e->playerRadius, c.playerRadius) << c.pattern;
        EXPECT_EQ(e->shotRadius, c.shotRadius) << c.pattern;
        int32_t bullets = 0;
        const int32_t life = 1 + Life(e);
        EXPECT_EQ(life, c.life) << c.pattern;
        for (const Bullet* b : Bullets())
            bullets += b->hitRadius == (c.lastShots == 10 ? 15.0 : 3.5) && b->additive == 1 ? 1 : 0;
        EXPECT_EQ(bullets, c.lastShots) << c.pattern;
        EXPECT_EQ(gItemManager.itemCount, 0) << c.pattern;  // no drops when leaving
    }
}

// The large robot's rings: a slow ring from a drawn heading, then fast
// rings from the same heading (LAP 1 every 4th frame past 120, LAP 2 every
// 2nd past 60).
TEST_F(Stage10EnemyTest, RapidRingsByLap)
{
    struct Case {
        uint8_t lapTwo;
        int32_t frames;  // pattern frames
        int32_t ring;
        int32_t rings;
        double speed;
    };
    for (const Case c : {Case{0, 181, 15, 1 + 15, 6.0}, Case{1, 91, 30, 1 + 15, 8.0}}) {
        ClearField(c.lapTwo);
        Enemy* e = Spawn("RAPID", 200, -16);
        Step(e, 61);
        ASSERT_EQ(e->state, 3);
        const int32_t heading = Draws(5, 360)[0];
        Step(e, c.frames);
        const std::vector<Bullet*> shots = Bullets();
        ASSERT_EQ(shots.size(), static_cast<size_t>(c.ring * c.rings)) << int(c.lapTwo);
        EXPECT_NEAR(shots[0]->angle, Radians(heading), 1e-9);
        EXPECT_EQ(shots[0]->speed, 2.0);
        EXPECT_EQ(shots.back()->speed, c.speed);
        EXPECT_NEAR(shots[c.ring]->angle, Radians(heading), 1e-9);
        EXPECT_EQ(Plays("SHOT"), c.rings);
    }
}

// Its aim swings 60 degrees either way; param1 1 swings the other way.
TEST_F(Stage10EnemyTest, WinderSwingsItsFire)
{
    struct Case {
        uint8_t lapTwo;
        int32_t param1;
        size_t shots;
        double firstOfSecondVolley;  // degrees
    };
    // The second volley at pattern frame 30 (LAP 2: 15) aims from the swing
    // of the frame before.
    const double swing29 = 60 * static_cast<float>(std::sin(static_cast<float>(58 * kDegToRad)));
    const double swing14 = 60 * static_cast<float>(std::sin(static_cast<float>(28 * kDegToRad)));
    const Case cases[] = {
        {0, 0, 2, swing29 + 90},
        {0, 1, 2, -swing29 + 90},
        {1, 0, 6, swing14 + 45},
    };
    for (const Case& c : cases) {
        ClearField(c.lapTwo);
        Enemy* e = Spawn("HWINDER", 200, -80, c.param1);
        Step(e, 61 + (c.lapTwo ? 16 : 31));
        const std::vector<Bullet*> shots = Bullets();
        ASSERT_EQ(shots.size(), c.shots) << c.param1;
        EXPECT_NEAR(shots[c.shots / 2]->angle, Radians(c.firstOfSecondVolley), 1e-5) << c.param1;
    }
}

// The rows climb (WALLA) or descend (WALLB) 2 pixels a frame for 224
// frames, then move sideways; volleys at 119 and 239.
TEST_F(Stage10EnemyTest, RowsClimbOrDescendThenTurnAside)
{
    struct Case {
        const char* pattern;
        int32_t param1;
        int32_t x, y;  // after 300 pattern frames
        int32_t facing;
        int32_t lap1Shots, lap2Shots;
    };
    const Case cases[] = {
        {"WALLA", 0, 48 + 152, 480 - 448, 1, 12, 24},
        {"WALLA", 1, 400 - 152, 480 - 448, 2, 12, 24},
        {"WALLB", 0, 48 + 152, 0 + 448, 1, 2, 20},
    };
    for (const Case& c : cases) {
        for (uint8_t lap = 0; lap < 2; ++lap) {
            ClearField(lap);
            Enemy* e = Spawn(c.pattern, c.param1 == 0 ? 48 : 400, c.pattern[4] == 'A' ? 480 : 0, c.param1);
            Step(e, 1 + 300);
            EXPECT_EQ(e->x, c.x) << c.pattern << c.param1;
            EXPECT_EQ(e->y, c.y) << c.pattern << c.param1;
            EXPECT_EQ(e->facing, c.facing) << c.pattern;
            EXPECT_EQ(gBulletManager.bulletCount, lap ? c.lap2Shots : c.lap1Shots) << c.pattern << int(lap);
        }
    }
}

// Until its orb is out the carrier's hit points come back every frame.
TEST_F(Stage10EnemyTest, OrbCarrierCannotFallBeforeItsOrbIsOut)
{
    Enemy* e = Spawn("ITEMSHOT", 224, -16);
    Step(e, 61 + 30);
    e->hp = 1;
    Step(e, 1);
    EXPECT_EQ(e->dead, 0);
    EXPECT_EQ(e->hp, 50);
    ASSERT_EQ(EffectsOfKind("ITEMSHOT").size(), 1u);
    EXPECT_EQ(EffectsOfKind("ITEMSHOT")[0]->layer, 2);
    EXPECT_EQ(Plays("BVUN"), 1);
    e->hp = 0;
    Step(e, 1);
    EXPECT_EQ(e->dead, 1);
    const std::vector<Item*> items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->kind, ItemKindConnect);
    EXPECT_EQ(items[0]->x, 224 - 64);
    EXPECT_EQ(items[1]->x, 224 + 64);
}

// What each robot leaves when shot down.
TEST_F(Stage10EnemyTest, DropsWhenShotDown)
{
    using Point = std::pair<int32_t, int32_t>;
    struct Case {
        const char* pattern;
        std::vector<Point> first;  // the first items, in order
        size_t count;
    };
    const Case cases[] = {
        {"RAPID", {{136, 100}, {264, 100}}, 2},
        // The rows drop where their move of that frame took them (y 98, 102).
        {"WALLA", {{168, 74}, {168, 90}, {168, 106}, {184, 74}}, 12},
        {"WALLB", {{176, 70}, {176, 86}, {176, 102}, {176, 118}, {192, 70}}, 12},
    };
    for (const Case& c : cases) {
        ClearField(0);
        Enemy* e = Spawn(c.pattern, 200, 100);
        Step(e, 1);
        e->state = 3;
        e->y = 100;
        e->hp = 0;
        Step(e, 1);
        const std::vector<Item*> items = Items();
        ASSERT_EQ(items.size(), c.count) << c.pattern;
        for (size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(Point(items[i]->x, items[i]->y), c.first[i]) << c.pattern << i;
    }
    // Each swinging robot's item draws its y offset before its x offset.
    ClearField(0);
    Enemy* e = Spawn("HWINDER", 200, 100);
    Step(e, 1);
    e->hp = 0;
    const std::vector<int32_t> d = Draws(3, 30, 4);
    Step(e, 1);
    const int32_t y = e->y;
    const std::vector<Item*> items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(Point(items[0]->x, items[0]->y), Point(200 + d[1] - 15, y + d[0] - 15));
    EXPECT_EQ(Point(items[1]->x, items[1]->y), Point(200 + d[3] - 15, y + d[2] - 15));
}

}  // namespace
