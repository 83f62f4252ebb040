// Stage 2's small enemies: their setup, lifetimes, fire, random draws and
// drops.
#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage02/stage02.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>

namespace {

Enemy* SpawnAt(const char* pattern, int32_t x, int32_t y, int32_t p1 = 0, int32_t p2 = 0)
{
    return gEnemyManager.Spawn(x, y, pattern, 0, 0, EnemyBreakYellow, p1, p2, 0);
}

class Stage02EnemyTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 2;
        gSoundManager.effects.Register("DON", 9400);
        ClearField(0);
    }

};

// Hit points and radii are set on the first frame; a pattern that is left
// alone leaves by its own timer with no drops, having fired its lap's
// bullets.
TEST_F(Stage02EnemyTest, SetupLifetimeAndFireOfEachPattern)
{
    struct Case {
        const char* pattern;
        int32_t p1;
        uint8_t lapTwo;
        int32_t hp;
        double playerRadius;
        int32_t frames;   // updates until it is gone
        int32_t bullets;  // fired over its life
        int32_t shots;    // "SHOT" sounds
    };
    const Case cases[] = {
        {"NOSHOT", 0, 1, 10, 8.0, 242, 0, 0},
        {"KARASU", 1, 0, 3, 8.0, 122, 0, 0},       // never fires on LAP 1
        {"KARASU", 2, 1, 3, 8.0, 122, 55, 11},     // t 20, 30, ... 120
        {"CWAY", 0, 0, 100, 16.0, 1062, 90, 30},   // t 60, 90, ... 930
        {"CWAY", 1, 1, 100, 16.0, 1062, 549, 61},  // t 45, 60, ... 945
        {"LSHOT", 0, 0, 15, 8.0, 302, 2, 1},       // exactly once, t 60
        {"LSHOT", 0, 1, 15, 8.0, 302, 30, 1},
        {"MKUNAI", 0, 0, 50, 16.0, 302, 12, 6},    // t 45, 90, ... 270
        {"MKUNAI", 1, 1, 50, 16.0, 302, 72, 18},   // t 45, 60, ... 300
        {"FLOWER", 0, 0, 300, 16.0, 1062, 96, 24}, // t 35, 40, ... 150
        {"FLOWER", 0, 1, 300, 16.0, 1062, 480, 60},
    };
    for (const Case& c : cases) {
        ClearField(c.lapTwo);
        const std::string name = std::string(c.pattern) + " LAP " + std::to_string(c.lapTwo + 1);
        Enemy* e = SpawnAt(c.pattern, 224, 0, c.p1, c.p1 == 0 ? 100 : 0);
        UpdateEnemies(1);
        EXPECT_EQ(e->hp, c.hp) << name;
        EXPECT_EQ(e->maxHp, c.hp) << name;
        EXPECT_EQ(e->playerRadius, c.playerRadius) << name;
        EXPECT_EQ(e->shotRadius, c.playerRadius * 3.0) << name;
        UpdateEnemies(c.frames - 2);
        EXPECT_EQ(gEnemyManager.enemyCount, 1) << name;
        UpdateEnemies(1);
        EXPECT_EQ(gEnemyManager.enemyCount, 0) << name;
        EXPECT_EQ(gItemManager.itemCount, 0) << name;
        EXPECT_EQ(gBulletManager.nextId, c.bullets) << name;
        EXPECT_EQ(Plays("SHOT"), c.shots) << name;
    }
}

// The ceiling enemy stands at y 0 in its first cycle and rains at t 30 of
// each later one: on LAP 1 seven columns while it is above y 180, on LAP 2
// forty columns every cycle.
TEST_F(Stage02EnemyTest, CeilingRainsByHeightAndLap)
{
    for (const uint8_t lapTwo : {uint8_t{0}, uint8_t{1}}) {
        ClearField(lapTwo);
        Enemy* e = SpawnAt("CEILING", 264, 0);
        UpdateEnemies(1);
        std::vector<int32_t> heights, volleys;
        for (int32_t cycle = 0; cycle < 4; ++cycle) {
            const int32_t before = gBulletManager.nextId;
            heights.push_back(e->y);
            UpdateEnemies(81);
            volleys.push_back(gBulletManager.nextId - before);
        }
        const std::string lap = "LAP " + std::to_string(lapTwo + 1);
        EXPECT_EQ(heights[0], 0) << lap;
        EXPECT_EQ(volleys[0], 0) << lap;
        EXPECT_GE(heights[3], 180) << lap;  // low enough for LAP 1 to stop
        for (int32_t cycle = 1; cycle < 4; ++cycle) {
            const bool rains = lapTwo != 0 || heights[cycle] < 180;
            EXPECT_EQ(volleys[cycle], rains ? (lapTwo ? 80 : 14) : 0) << lap << " cycle " << cycle;
        }
    }
}

// The random draws of an enemy come in a fixed order: the burst fairy's
// unused x, then its heading and its colour; the wheel's three unused
// draws, then one heading per volley; the flower's heading.
TEST_F(Stage02EnemyTest, RandomDrawsInTheirOrder)
{
    RngSeed(41);
    RngNextInt(384);
    const int32_t heading = RngNextInt(360);
    const int32_t colour = RngNextInt(1);
    RngSeed(41);
    Enemy* burst = SpawnAt("LSHOT", 224, 0, 128, 240);
    UpdateEnemies(61);
    EXPECT_EQ(burst->work[1], heading);
    EXPECT_EQ(burst->work[3], colour);
    UpdateEnemies(61);
    const std::vector<Bullet*> pair = Bullets();
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0]->colour, colour == 0 ? 1 : 3);
    EXPECT_NEAR(pair[0]->angle, Radians(heading), 1e-12);
    EXPECT_EQ(pair[0]->speed, 2.0);

    ClearField(0);
    const std::vector<int32_t> wheel = Draws(42, 59, 3);
    RngSeed(42);
    for (int32_t i = 0; i < 3; ++i)
        RngNextInt(59);
    const int32_t wheelHeading = RngNextInt(360);
    RngSeed(42);
    Enemy* e = SpawnAt("CWAY", 224, 0, 0);
    UpdateEnemies(61 + 61);
    EXPECT_EQ(e->work[1], wheel[0]);
    EXPECT_EQ(e->work[3], wheel[2]);
    const std::vector<Bullet*> volley = Bullets();
    ASSERT_EQ(volley.size(), 3u);
    EXPECT_NEAR(volley[0]->angle, Radians(wheelHeading), 1e-12);
    // The firing point starts 100 pixels above the enemy.
    EXPECT_NEAR(volley[0]->x, e->x, 1e-4);
    EXPECT_NEAR(volley[0]->y, e->y - 100.0, 1e-4);
}

// LAP 1's knives pair the cosine of w + 270 with the sine of w: at w 23
// the purple one is down and to the right of the thrower, not above it.
TEST_F(Stage02EnemyTest, KunaiPointsKeepTheirOddPairing)
{
    Enemy* e = SpawnAt("MKUNAI", 224, 100, 0);
    UpdateEnemies(1 + 46);
    ASSERT_EQ(gBulletManager.bulletCount, 2);
    gBulletManager.ClearAll();
    UpdateEnemies(44);
    const double ex = e->x, ey = e->y;  // where it throws from, before this frame's move
    UpdateEnemies(1);
    ASSERT_EQ(e->stateTimer, 91);
    const std::vector<Bullet*> k = Bullets();
    ASSERT_EQ(k.size(), 2u);
    const double w = 23.0;
    EXPECT_NEAR(k[0]->x - ex, 50.0 * std::cos(Radians(w + 270.0)), 1e-4);
    EXPECT_NEAR(k[0]->y - ey, 50.0 * std::sin(Radians(w)), 1e-4);
    EXPECT_GT(k[0]->y, ey);
    EXPECT_NEAR(k[1]->x - ex, 50.0 * std::cos(Radians(w + 90.0)), 1e-4);
    EXPECT_NEAR(k[1]->y - ey, 50.0 * std::sin(Radians(w + 180.0)), 1e-4);
    EXPECT_EQ(k[0]->colour, 7);
    EXPECT_EQ(k[1]->colour, 6);
}

// Kills: the fairy's LAP 2 revenge shot, the rings and Connect items of the
// large ones, and the knife thrower turning every bullet into items.
TEST_F(Stage02EnemyTest, KillDrops)
{
    struct Case {
        const char* pattern;
        uint8_t lapTwo;
        int32_t bullets;  // left on the field after the kill
        int32_t items;
    };
    const Case cases[] = {
        {"NOSHOT", 0, 2, 10},     {"NOSHOT", 1, 3, 10}, {"KARASU", 0, 2, 5},   {"LSHOT", 0, 2, 8},
        {"CEILING", 0, 2, 16},    {"CWAY", 0, 2, 16},   {"FLOWER", 0, 2, 30},
        {"MKUNAI", 0, 0, 16 + 2},  // the two bullets became items, the uncancellable one too
    };
    for (const Case& c : cases) {
        ClearField(c.lapTwo);
        Enemy* e = SpawnAt(c.pattern, 224, 100, 0, 200);
        UpdateEnemies(1);
        BulletSpawn plain = Stage02Shot("MIZUDANLB", 4, 3.0);
        SpawnShot(100.0, 100.0, plain);
        plain.uncancellable = 1;
        SpawnShot(120.0, 100.0, plain);
        e->hp = 0;
        UpdateEnemies(1);
        const std::string name = std::string(c.pattern) + " LAP " + std::to_string(c.lapTwo + 1);
        EXPECT_EQ(gEnemyManager.enemyCount, 0) << name;
        EXPECT_EQ(gBulletManager.bulletCount, c.bullets) << name;
        EXPECT_EQ(gItemManager.itemCount, c.items) << name;
    }
    // The revenge shot: fast, braking, additive, aimed at the player.
    ClearField(1);
    Enemy* e = SpawnAt("NOSHOT", 100, 100);
    UpdateEnemies(40);  // standing still in its main state
    e->hp = 0;
    const double ex = e->x, ey = e->y;
    UpdateEnemies(1);
    ASSERT_EQ(Bullets().size(), 1u);
    const Bullet* shot = Bullets()[0];
    EXPECT_EQ(shot->speed, 8.0);
    EXPECT_EQ(shot->accel, -0.175);
    EXPECT_EQ(shot->additive, 1);
    EXPECT_NEAR(shot->angle, std::atan2(gPlayer.y - ey, gPlayer.x - ex), 1e-6);
}

}  // namespace
