// Stage 1's small enemies: their setup, paths, fire, random draws and drops.
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage01/stage01.h"
#include "tests/stages/stage_fixture.h"

#include <string>

namespace {

struct Spawn {
    const char* pattern;
    int32_t x, y, p1, p2, p3;
};

Enemy* SpawnAt(const Spawn& s)
{
    return gEnemyManager.Spawn(s.x, s.y, s.pattern, 0, 0, EnemyBreakBlue, s.p1, s.p2, s.p3);
}

// An enemy past its first frame, in its main state at timer t.
Enemy* SpawnInMainState(const Spawn& s, int32_t t, int32_t hp)
{
    Enemy* e = SpawnAt(s);
    e->SetHitPoints(hp, 8.0, 24.0);
    e->state = 3;
    e->stateTimer = t;
    return e;
}

class Stage01EnemyTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gEnemyManager.Clear();
    }

};

TEST_F(Stage01EnemyTest, EachPatternSetsItselfUpOnItsFirstFrame)
{
    struct Case {
        Spawn spawn;
        int32_t hp;
        double playerRadius, shotRadius;
        int32_t state, facing;
    };
    const Case cases[] = {
        {{"NOSHOT", 0, 240, 2, 48, 240}, 10, 8.0, 24.0, 0, 1},
        {{"NOSHOTMIDDLE", 0, 0, 0, 0, 0}, 60, 16.0, 48.0, 0, 1},
        {{"SHOTMIDDLE", 480, 240, 2, 0, 0}, 100, 16.0, 48.0, 0, 2},
        {{"SHOTMANY", 224, -48, 0, 0, 0}, 200, 16.0, 48.0, 0, 0},
        {{"SHOTMANY", 224, -48, 1, 0, 0}, 300, 16.0, 48.0, 0, 0},
        {{"KEDAMA", 0, 100, 1, 0, 0}, 3, 8.0, 24.0, 3, 0},
        {{"FORWARDER", 92, -32, 0, 0, 0}, 5, 8.0, 24.0, 0, 0},
        {{"CIRCLER", 0, 0, 0, 0, 0}, 100, 16.0, 48.0, 3, 0},
    };
    for (const Case& c : cases) {
        ClearField(0);
        Enemy* e = SpawnAt(c.spawn);
        UpdateEnemies(1);
        const std::string name = std::string(c.spawn.pattern) + " " + std::to_string(c.spawn.p1);
        EXPECT_EQ(e->hp, c.hp) << name;
        EXPECT_EQ(e->maxHp, c.hp) << name;
        EXPECT_EQ(e->playerRadius, c.playerRadius) << name;
        EXPECT_EQ(e->shotRadius, c.shotRadius) << name;
        EXPECT_EQ(e->initialised, 1) << name;
        EXPECT_EQ(e->state, c.state) << name;
        EXPECT_EQ(e->facing, c.facing) << name;
    }
}

// Positions after a number of frames. The movers cut to whole pixels after
// single-precision steps: a heading of 90 or 270 degrees keeps x exactly
// (in double precision a cosine of -4e-8 would cut 224 down to 223).
TEST_F(Stage01EnemyTest, PathsAfterGivenFrames)
{
    struct Case {
        Spawn spawn;
        int32_t frames;
        int32_t x, y;
    };
    const Case cases[] = {
        {{"NOSHOTMIDDLE", 0, 0, 0, 0, 0}, 1, -52, 64},
        {{"KEDAMA", 0, 100, 1, 0, 0}, 1, 0, 100},     // the mover starts on the second frame
        {{"CIRCLER", 0, 0, 0, 0, 0}, 1, 0, 0},        // likewise
        {{"CIRCLER", 0, 0, 0, 0, 0}, 2, 416, 40},
        {{"CIRCLER", 0, 0, 1, 0, 0}, 2, 16, 40},
        {{"SHOTMANY", 224, -48, 0, 0, 0}, 10, 224, -8},
        {{"SHOTMIDDLE", 480, 240, 2, 0, 0}, 10, 430, 240},
        {{"SHOTMIDDLE", -32, 240, 3, 0, 0}, 10, 18, 240},
        {{"FORWARDER", 92, -32, 0, 0, 0}, 61, 92, -32},  // waits 61 frames, then 3 a frame
        {{"FORWARDER", 92, -32, 0, 0, 0}, 71, 92, -2},
    };
    for (const Case& c : cases) {
        ClearField(0);
        Enemy* e = SpawnAt(c.spawn);
        UpdateEnemies(c.frames);
        EXPECT_EQ(e->x, c.x) << c.spawn.pattern << " after " << c.frames;
        EXPECT_EQ(e->y, c.y) << c.spawn.pattern << " after " << c.frames;
    }
}

// Each pattern leaves by its own timer, with no drops.
TEST_F(Stage01EnemyTest, LifetimesWithoutAKill)
{
    struct Case {
        Spawn spawn;
        int32_t frames;
    };
    const Case cases[] = {
        {{"NOSHOT", 0, 240, 2, 48, 240}, 302},  {{"NOSHOTMIDDLE", 0, 0, 0, 0, 0}, 302},
        {{"SHOTMIDDLE", 480, 240, 2, 0, 0}, 587}, {{"SHOTMANY", 224, -48, 0, 0, 0}, 1062},
        {{"KEDAMA", 0, 100, 1, 0, 0}, 122},       {{"FORWARDER", 92, -32, 0, 0, 0}, 239},
        {{"CIRCLER", 0, 0, 0, 0, 0}, 482},
    };
    for (const Case& c : cases) {
        ClearField(0);
        SpawnAt(c.spawn);
        UpdateEnemies(c.frames - 1);
        EXPECT_EQ(gEnemyManager.enemyCount, 1) << c.spawn.pattern;
        UpdateEnemies(1);
        EXPECT_EQ(gEnemyManager.enemyCount, 0) << c.spawn.pattern;
        EXPECT_EQ(gItemManager.itemCount, 0) << c.spawn.pattern;
    }
}

// The bullets of one whole life, and the "SHOT" sounds with them.
TEST_F(Stage01EnemyTest, FireOverAWholeLife)
{
    struct Case {
        Spawn spawn;
        uint8_t lapTwo;
        int32_t bullets, shots;
    };
    const Case cases[] = {
        {{"SHOTMIDDLE", 480, 240, 2, 0, 0}, 0, 240, 240},  // t 62, 64, ... 540, leaving too
        {{"SHOTMANY", 224, -48, 0, 0, 0}, 0, 4 * 22, 22},  // t 45, 90, ... 990
        {{"SHOTMANY", 224, -48, 1, 0, 0}, 1, 4 * 194, 194},  // t 35, 40, ... 1000
        {{"KEDAMA", 0, 100, 1, 0, 0}, 0, 1, 1},              // t 89
        {{"KEDAMA", 0, 100, 1, 0, 0}, 1, 2 * 21, 21},        // t 19, 24, ... 119
        {{"FORWARDER", 92, -32, 0, 0, 0}, 0, 2, 1},          // t 90
        {{"FORWARDER", 92, -32, 0, 0, 0}, 1, 4, 2},          // t 60, 120
        {{"NOSHOT", 0, 240, 2, 48, 240}, 1, 0, 0},
        {{"CIRCLER", 0, 0, 0, 0, 0}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        ClearField(c.lapTwo);
        SpawnAt(c.spawn);
        UpdateEnemies(1100);
        EXPECT_EQ(gBulletManager.nextId, c.bullets) << c.spawn.pattern << " LAP " << c.lapTwo + 1;
        EXPECT_EQ(Plays("SHOT"), c.shots) << c.spawn.pattern << " LAP " << c.lapTwo + 1;
    }
}

// The stoppers of one volley: headings a quarter turn apart (p1 0) or two
// spreading pairs (p1 1), each volley turned further by the lap's step.
// SYOUDANY keeps colour 3 on LAP 1 for p1 0.
TEST_F(Stage01EnemyTest, ShotManyVolleys)
{
    struct Stopper {
        double heading, maxTurn, turnRate, accel;
        int32_t colour;
    };
    struct Case {
        int32_t p1;
        uint8_t lapTwo;
        double speed;
        double turnStep;
        Stopper volley[4];
    };
    const Case cases[] = {
        {0, 0, 2.0, 15.0, {{0, 15, 0, 0.05, 0}, {90, 15, 0, 0.05, 5}, {180, 45, 0, 0.05, 3}, {270, 45, 0, 0.05, 3}}},
        {0, 1, 3.0, 7.5, {{0, 15, 0, 0.075, 0}, {90, 30, 0, 0.075, 5}, {180, 45, 0, 0.075, 3}, {270, 60, 0, 0.075, 2}}},
        {1, 0, 2.0, 15.0, {{-45, 15, 1, 0.025, 0}, {45, 30, 2, 0.05, 5}, {135, 45, 1, 0.075, 3}, {225, 60, 2, 0.1, 2}}},
    };
    for (const Case& c : cases) {
        ClearField(c.lapTwo);
        const int32_t w1 = Draws(5, 360)[0];
        Enemy* e = SpawnAt({"SHOTMANY", 224, -48, c.p1, 0, 0});
        UpdateEnemies(61);
        EXPECT_EQ(e->work[1], w1);
        const int32_t firstVolley = c.lapTwo ? 35 : 45;
        UpdateEnemies(firstVolley + 1);
        ASSERT_EQ(gBulletManager.bulletCount, 4);
        const std::vector<Bullet*> shots = Bullets();
        for (int32_t i = 0; i < 4; ++i) {
            const Stopper& s = c.volley[i];
            const std::string name = "p1 " + std::to_string(c.p1) + " LAP " + std::to_string(c.lapTwo + 1) +
                                     " shot " + std::to_string(i);
            EXPECT_EQ(shots[i]->behaviour, "STOPPER") << name;
            EXPECT_EQ(shots[i]->angle, Radians(w1 + s.heading)) << name;
            EXPECT_EQ(shots[i]->maxTurn, Radians(s.maxTurn)) << name;
            EXPECT_EQ(shots[i]->turnRate, Radians(s.turnRate)) << name;
            EXPECT_EQ(shots[i]->accel, s.accel) << name;
            EXPECT_EQ(shots[i]->colour, s.colour) << name;
            EXPECT_EQ(shots[i]->speed, c.speed) << name;
            EXPECT_EQ(shots[i]->speedLimit, c.speed) << name;
        }
        EXPECT_EQ(e->work[0], c.turnStep);
    }
}

// The draws of one frame come enemy by enemy in list order.
TEST_F(Stage01EnemyTest, FirstFrameDrawsFollowTheListOrder)
{
    RngSeed(11);
    const int32_t first = RngNextInt(384);
    const int32_t kedama = RngNextInt(240);
    const int32_t second = RngNextInt(384);
    RngSeed(11);
    Enemy* a = SpawnAt({"NOSHOT", 0, 240, 2, 48, 240});
    Enemy* k = SpawnAt({"KEDAMA", 0, 100, 1, 0, 0});
    Enemy* b = SpawnAt({"NOSHOT", 0, 240, 0, 87, 219});
    UpdateEnemies(1);
    EXPECT_EQ(a->work[2], first);
    EXPECT_EQ(k->work[0], kedama);
    EXPECT_EQ(b->work[2], second);
    EXPECT_EQ(a->work[0], 48.0);
    EXPECT_EQ(a->work[1], 240.0);
}

// A spray shot draws its heading before its speed.
TEST_F(Stage01EnemyTest, SprayHeadingIsDrawnBeforeItsSpeed)
{
    for (const uint8_t lapTwo : {0, 1}) {
        ClearField(lapTwo);
        RngSeed(21);
        const int32_t heading = RngNextInt(lapTwo ? 120 : 30);
        const int32_t speed = RngNextInt(5);
        RngSeed(21);
        Enemy* e = SpawnInMainState({"SHOTMIDDLE", 224, 100, 2, 0, 0}, 62, 100);
        UpdateEnemies(1);
        ASSERT_EQ(gBulletManager.bulletCount, 1);
        const Bullet* b = Bullets()[0];
        const double base = lapTwo ? AimAtPlayer(e->x, e->y) - 60.0 : 255.0;
        EXPECT_EQ(b->angle, Radians(base + heading)) << int(lapTwo);
        EXPECT_EQ(b->speed, speed / 10.0 + 1.0) << int(lapTwo);
        EXPECT_EQ(b->hitRadius, 3.0);
        EXPECT_EQ(b->spinSpeed, 4.0);
    }
}

// The volley's value is its colour; a 10 picks no image, so the volley
// keeps the last one (none on a first volley). A kill in the same frame
// drops its items after the volley's draw, each y offset before its x.
TEST_F(Stage01EnemyTest, ForwarderColourIsItsDrawAndDropsFollowIt)
{
    gImageRegistry.Register("WAKUDANR", 501);
    const auto seedGiving = [](int32_t value) {
        int32_t seed = 1;
        while (Draws(seed, 10)[0] != value)
            ++seed;
        return seed;
    };
    Enemy* e = SpawnInMainState({"FORWARDER", 200, 100, 0, 0, 0}, 90, 5);
    RngSeed(seedGiving(10));
    UpdateEnemies(1);
    ASSERT_EQ(gBulletManager.bulletCount, 2);
    EXPECT_EQ(Bullets()[0]->colour, 10);
    EXPECT_EQ(Bullets()[0]->image, 0);
    e->stateTimer = 180;
    RngSeed(seedGiving(0));
    UpdateEnemies(1);
    EXPECT_EQ(Bullets()[2]->colour, 0);
    EXPECT_EQ(Bullets()[2]->image, 501);
    EXPECT_NEAR(Bullets()[3]->angle - Bullets()[2]->angle, Radians(60.0), 1e-6);
    e->stateTimer = 270;
    e->hp = 0;
    const int32_t seed = seedGiving(10);
    RngSeed(seed);
    RngNextInt(10);
    int32_t offsets[8][2];
    for (auto& o : offsets) {
        o[1] = RngNextInt(30);
        o[0] = RngNextInt(30);
    }
    RngSeed(seed);
    const int32_t x = e->x;
    const int32_t y = e->y + 3;
    UpdateEnemies(1);
    EXPECT_EQ(Bullets()[4]->colour, 10);
    EXPECT_EQ(Bullets()[4]->image, 501);
    const std::vector<Item*> items = Items();
    ASSERT_EQ(items.size(), 8u);
    for (int32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(items[i]->x, x + offsets[i][0] - 15) << i;
        EXPECT_EQ(items[i]->y, y + offsets[i][1] - 15) << i;
    }
}

// Killed in its first frames: the drops of each pattern, LAP 2's bullets
// first. A fairy killed while it flies in still drops.
TEST_F(Stage01EnemyTest, DropsWhenKilled)
{
    struct Case {
        Spawn spawn;
        uint8_t lapTwo;
        int32_t bullets, scoreItems, connectItems;
    };
    const Case cases[] = {
        {{"NOSHOT", 0, 240, 2, 48, 240}, 0, 0, 10, 0},    {{"NOSHOT", 0, 240, 2, 48, 240}, 1, 1, 10, 0},
        {{"NOSHOTMIDDLE", 0, 0, 0, 0, 0}, 0, 0, 0, 1},    {{"NOSHOTMIDDLE", 0, 0, 0, 0, 0}, 1, 40, 0, 1},
        {{"SHOTMIDDLE", 480, 240, 2, 0, 0}, 1, 0, 20, 0}, {{"SHOTMANY", 224, -48, 0, 0, 0}, 1, 0, 30, 0},
        {{"KEDAMA", 0, 100, 1, 0, 0}, 1, 0, 5, 0},        {{"FORWARDER", 92, -32, 0, 0, 0}, 1, 0, 8, 0},
        {{"CIRCLER", 0, 0, 0, 0, 0}, 0, 0, 15, 1},        {{"CIRCLER", 0, 0, 0, 0, 0}, 1, 30, 15, 1},
    };
    for (const Case& c : cases) {
        ClearField(c.lapTwo);
        Enemy* e = SpawnAt(c.spawn);
        UpdateEnemies(1);
        e->hp = 0;
        UpdateEnemies(1);
        const std::string name = std::string(c.spawn.pattern) + " LAP " + std::to_string(c.lapTwo + 1);
        EXPECT_EQ(gEnemyManager.enemyCount, 0) << name;
        EXPECT_EQ(gBulletManager.bulletCount, c.bullets) << name;
        int32_t score = 0, connect = 0;
        for (const Item* i : Items()) {
            score += i->kind == ItemKindScore;
            connect += i->kind == ItemKindConnect;
        }
        EXPECT_EQ(score, c.scoreItems) << name;
        EXPECT_EQ(connect, c.connectItems) << name;
    }
}

// LAP 2's kill bullets: the fairy's revenge starts at rest; the large
// fairy's two rings curve 90 degrees each way.
TEST_F(Stage01EnemyTest, LapTwoKillBullets)
{
    ClearField(1);
    Enemy* fairy = SpawnAt({"NOSHOT", 100, 240, 2, 48, 240});
    UpdateEnemies(1);
    fairy->hp = 0;
    UpdateEnemies(1);
    ASSERT_EQ(gBulletManager.bulletCount, 1);
    const Bullet* revenge = Bullets()[0];
    EXPECT_EQ(revenge->speed, 0.0);
    EXPECT_EQ(revenge->accel, 0.75);
    EXPECT_EQ(revenge->speedLimit, 4.0);
    EXPECT_EQ(revenge->additive, 1);
    EXPECT_EQ(revenge->colour, 5);

    ClearField(1);
    Enemy* circler = SpawnAt({"CIRCLER", 0, 0, 0, 0, 0});
    UpdateEnemies(2);
    circler->hp = 0;
    UpdateEnemies(1);
    const std::vector<Bullet*> rings = Bullets();
    ASSERT_EQ(rings.size(), 30u);
    EXPECT_EQ(rings[0]->maxTurn, Radians(90.0));
    EXPECT_EQ(rings[0]->turnRate, Radians(1.0));
    EXPECT_EQ(rings[15]->maxTurn, Radians(-90.0));
    EXPECT_EQ(rings[15]->turnRate, Radians(-1.0));
    EXPECT_NEAR(rings[14]->angle - rings[0]->angle, Radians(14 * 24.0), 1e-6);
}

// Ring drops lie 50 pixels round the enemy; at 90 degrees the cosine of
// the single-precision angle leaves x whole.
TEST_F(Stage01EnemyTest, RingDropsLieRoundTheEnemy)
{
    SpawnInMainState({"SHOTMIDDLE", 200, 100, 2, 0, 0}, 0, 0);
    UpdateEnemies(1);
    EXPECT_EQ(gEnemyManager.enemyCount, 0);
    const std::vector<Item*> items = Items();
    ASSERT_EQ(items.size(), 20u);
    EXPECT_EQ(items[0]->x, 250.0);
    EXPECT_EQ(items[0]->y, 100.0);
    EXPECT_EQ(items[5]->x, 200.0);
    EXPECT_EQ(items[5]->y, 150.0);
    EXPECT_EQ(items[10]->x, 150.0);
    EXPECT_EQ(items[15]->y, 50.0);
}

}  // namespace
