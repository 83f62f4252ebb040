// Stage 6's small enemies, one at a time: their entries, their volleys on
// both laps, the order of their random draws, their ways out and what they
// leave when shot down.
#include "services/numeric.h"
#include "services/registries.h"
#include "stages/stage06/stage06.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>

namespace {

class Stage06EnemyTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 6;
        RegisterTestSounds();
    }

    static Enemy* Spawn(const char* pattern, int32_t x, int32_t y, int32_t param1)
    {
        return SpawnEnemy(x, y, pattern, "USARED", 0, EnemyBreakRed, param1, 0, 0);
    }

    static void Step(Enemy* e, int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i)
            Stage06UpdateZako(*e);
    }

    // Frames until the enemy is running (state 3).
    static int32_t FramesToRun(Enemy* e)
    {
        int32_t frames = 0;
        while (e->state != 3 && frames < 1000) {
            Step(e, 1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(Stage06EnemyTest, EntriesSetHitPointsAndTakeTheirTime)
{
    struct Case {
        const char* pattern;
        int32_t hp;
        double playerRadius, shotRadius;
        int32_t frames;
    };
    const Case cases[] = {
        {"REFLECT", 10, 8.0, 24.0, 1}, {"FALL", 10, 8.0, 24.0, 1},    {"HOMING", 10, 8.0, 24.0, 1},
        {"MIDDLE", 200, 16.0, 48.0, 60}, {"LITTLE", 25, 8.0, 24.0, 60}, {"WALL", 85, 16.0, 48.0, 45},
    };
    for (const Case& c : cases) {
        ClearField(0);
        Enemy* e = Spawn(c.pattern, 200, 0, 0);
        EXPECT_EQ(FramesToRun(e), c.frames) << c.pattern;
        EXPECT_EQ(e->hp, c.hp) << c.pattern;
        EXPECT_EQ(e->maxHp, c.hp) << c.pattern;
        EXPECT_EQ(e->playerRadius, c.playerRadius) << c.pattern;
        EXPECT_EQ(e->shotRadius, c.shotRadius) << c.pattern;
        EXPECT_EQ(e->stateTimer, 0) << c.pattern;
        EXPECT_EQ(e->moving, 0) << c.pattern;
    }
}

// Every shot a running enemy fires over its first `frames` frames.
TEST_F(Stage06EnemyTest, VolleysByLap)
{
    struct Case {
        const char* pattern;
        uint8_t lapTwo;
        int32_t frames;
        int32_t bullets;
        const char* behaviour;
    };
    const Case cases[] = {
        {"REFLECT", 0, 60, 4, "REFLECT"},   // timer 1, 16, 31, 46
        {"REFLECT", 1, 60, 12, "REFLECT"},  // every 5 from 1
        {"FALL", 0, 100, 6, "NORMAL"},      // 1, 46, 91: two each
        {"FALL", 1, 100, 10, "NORMAL"},
        {"MIDDLE", 0, 200, 9 * 24, "STOPGO"},
        {"MIDDLE", 1, 200, 17 * 24, "STOPGO"},
        {"LITTLE", 0, 100, 3 * 24, "NORMAL"},  // 0, 45, 90
        {"LITTLE", 1, 100, 4 * 45, "NORMAL"},  // 0, 30, 60, 90
        {"WALL", 0, 91, 5 * 42, "NORMAL"},     // 0 (both), 45, 90 (both)
        {"WALL", 1, 31, 3 * 60, "NORMAL"},     // 0 (both), 30
    };
    for (const Case& c : cases) {
        ClearField(c.lapTwo);
        Enemy* e = Spawn(c.pattern, 224, 100, 0);
        FramesToRun(e);
        e->x = 224;
        e->y = 100;
        Step(e, c.frames);
        const std::string label = std::string(c.pattern) + " lap " + std::to_string(c.lapTwo + 1);
        const std::vector<Bullet*> bullets = Bullets();
        EXPECT_EQ(static_cast<int32_t>(bullets.size()), c.bullets) << label;
        if (!bullets.empty())
            EXPECT_EQ(bullets[0]->behaviour, c.behaviour) << label;
    }
}

TEST_F(Stage06EnemyTest, ReflectingShotsBounceTwiceOnLapOneAndThriceOnLapTwo)
{
    for (const uint8_t lapTwo : {0, 1}) {
        for (const int32_t side : {0, 1}) {
            ClearField(lapTwo);
            Enemy* e = Spawn("REFLECT", 100, 0, side);
            Step(e, 3);  // the entry, then timers 0 and 1
            const std::vector<Bullet*> bullets = Bullets();
            ASSERT_EQ(bullets.size(), 1u);
            EXPECT_EQ(bullets[0]->param, lapTwo ? 3 : 2);
            EXPECT_NEAR(bullets[0]->angle, Radians(side == 0 ? 315.0 : 225.0), 1e-6);
            EXPECT_EQ(e->facing, side == 0 ? 1 : 2);
            EXPECT_EQ(e->x, side == 0 ? 106 : 94);
            EXPECT_EQ(e->y, 8);
        }
    }
}

// Each curling shot draws its own speed, the first (heading right) first.
TEST_F(Stage06EnemyTest, FallingFairyDrawsEachShotsSpeedInOrder)
{
    ClearField(0);
    Enemy* e = Spawn("FALL", 200, 100, 0);
    Step(e, 1);
    const std::vector<int32_t> d = Draws(77, 10, 2);
    Step(e, 2);
    const std::vector<Bullet*> bullets = Bullets();
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_EQ(bullets[0]->angle, 0.0);
    EXPECT_NEAR(bullets[0]->speed, 1.0 + d[0] / 10.0, 1e-6);
    EXPECT_NEAR(bullets[0]->turnRate, Radians(0.75), 1e-9);
    EXPECT_NEAR(bullets[1]->angle, Radians(180.0), 1e-9);
    EXPECT_NEAR(bullets[1]->speed, 1.0 + d[1] / 10.0, 1e-6);
    EXPECT_NEAR(bullets[1]->maxTurn, Radians(-90.0), 1e-9);
}

// The flower: each volley a wider ring that waits ten (LAP 2: five)
// frames less, so all its shots set off about 90 frames after the first.
TEST_F(Stage06EnemyTest, SunflowerSowsAFlowerThatSetsOffTogether)
{
    struct Case {
        uint8_t lapTwo;
        int32_t lastWait;
        double lastRadius;
        const char* image;
    };
    for (const Case c : {Case{0, 10, 60.0 + 16 * 8, "TYUUDANR"}, Case{1, 10, 60.0 + 10 * 16, "OODAMAR"}}) {
        ClearField(c.lapTwo);
        const std::vector<int32_t> base = Draws(5, 360);
        Enemy* e = Spawn("MIDDLE", 224, 100, 0);
        FramesToRun(e);
        e->y = 100;
        Step(e, 81);
        const std::vector<Bullet*> bullets = Bullets();
        ASSERT_FALSE(bullets.empty());
        EXPECT_EQ(bullets.front()->param, 90);
        EXPECT_NEAR(bullets.front()->x, 224 + 60.0 * std::cos(Radians(base[0])), 1e-3);
        EXPECT_EQ(bullets.front()->image, gImageRegistry.Get(c.image));
        const Bullet* last = bullets[bullets.size() - 6];  // the last volley's first arc
        EXPECT_EQ(last->param, c.lastWait);
        EXPECT_EQ(Plays("BELL"), c.lapTwo ? 17 : 9);
        EXPECT_NEAR(std::hypot(last->x - 224.0, last->y - 100.0), c.lastRadius, 1e-3);
    }
}

// Steers after the player until its timer reaches 240, then flies on and
// is gone only outside x 0..448, y -16..512.
TEST_F(Stage06EnemyTest, HomingFairyStopsSteeringAt240)
{
    ClearField(0);
    gPlayer.x = 224.0;
    gPlayer.y = 400.0;
    Enemy* e = Spawn("HOMING", 224, 0, 1);
    Step(e, 1);
    Step(e, 238);
    gPlayer.x = e->x + 100.0;
    gPlayer.y = e->y;
    Step(e, 1);
    EXPECT_NEAR(e->work[2], 0.0, 1e-9);  // timer 239: still steering
    EXPECT_EQ(e->facing, 1);
    gPlayer.x = e->x;
    gPlayer.y = e->y + 100.0;
    Step(e, 1);
    EXPECT_NEAR(e->work[2], 0.0, 1e-9);  // timer 240: no longer
    e->x = -5;
    e->y = 100;
    const int32_t before = e->stateTimer;
    Step(e, 1);
    EXPECT_EQ(e->dead, 1);
    EXPECT_EQ(e->stateTimer, before + 1);

    // Before 240 it may stray outside without being removed.
    ClearField(0);
    Enemy* young = Spawn("HOMING", -50, 0, 0);
    Step(young, 10);
    EXPECT_EQ(young->dead, 0);
}

// Shot down, the sunflowers turn every bullet and laser into items in the
// same frame, after their own connect items; the others only drop items.
TEST_F(Stage06EnemyTest, ShotDownSunflowersTurnTheFieldIntoItems)
{
    struct Case {
        const char* pattern;
        int32_t connects;
        int32_t others;  // score items, or the cleared bullets' items
        bool clears;
    };
    for (const Case c : {Case{"MIDDLE", 1, 5, true}, Case{"WALL", 2, 5, true}, Case{"LITTLE", 0, 10, false},
                         Case{"HOMING", 0, 1, false}, Case{"REFLECT", 0, 4, false}}) {
        ClearField(0);
        Enemy* e = Spawn(c.pattern, 224, 100, 0);
        Step(e, 1);
        gBulletManager.ClearAll();
        gItemManager.Clear();
        for (int32_t i = 0; i < 5; ++i)
            SpawnReadyBullet(BulletArgs{});
        e->hp = 0;
        Step(e, 1);
        int32_t connects = 0;
        int32_t others = 0;
        for (const Item* item : Items()) {
            connects += item->kind == ItemKindConnect;
            others += item->kind != ItemKindConnect;
        }
        EXPECT_EQ(e->dead, 1) << c.pattern;
        EXPECT_EQ(gBulletManager.bulletCount, c.clears ? 0 : 5) << c.pattern;
        EXPECT_EQ(connects, c.connects) << c.pattern;
        EXPECT_EQ(others, c.others) << c.pattern;
        if (c.connects > 0)
            EXPECT_EQ(Items()[0]->kind, ItemKindConnect) << c.pattern;
    }
}

}  // namespace
