// Stage 12's small enemies: their setup, fire over a whole life, ways out,
// paths and drops.
#include "services/registries.h"
#include "stages/stage12/stage12.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_zako_fixture.h"

#include <string>

namespace {

using Spawn = ZakoSpawn;

class Stage12EnemyTest : public StageZakoTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 12;
        RegisterTestSounds();
        Reset(0);
    }

    static void Reset(uint8_t lapTwo)
    {
        gEnemyManager.Clear();
        gBulletManager.ClearAll();
        gBulletManager.nextId = 0;
        gItemManager.Clear();
        gEffectManager.Clear();
        gStageState.lapTwo = lapTwo;
    }

    static Enemy* SpawnAt(const Spawn& s) { return SpawnZako(s, EnemyBreakExplosion); }

    static int32_t CountItems(int32_t kind)
    {
        int32_t n = 0;
        for (const Item* i : Items())
            n += i->kind == kind;
        return n;
    }
};

TEST_F(Stage12EnemyTest, EachPatternSetsItselfUpOnItsFirstFrame)
{
    const SetUpCase cases[] = {
        {{"RAPID", 416, -16, 0}, {10, 8.0, 48.0, 3, 0}},    {{"AULA", 128, -16, 0}, {120, 16.0, 48.0, 3, 0}},
        {{"ONMYOU", 224, -48, 0}, {20, 8.0, 24.0, 0, 0}},   {{"LASER", 128, -16, 0}, {120, 16.0, 48.0, 3, 0}},
        {{"WALL", 0, 240, 0}, {55, 16.0, 48.0, 3, 0}},      {{"BLOW", 64, 480, 1}, {30, 8.0, 48.0, 3, 0}},
        {{"RENSYA", 64, 0, 0}, {10, 8.0, 48.0, 3, 0}},      {{"WINDER", 224, -16, 0}, {120, 16.0, 48.0, 3, 0}},
        {{"ONMYOUH", 432, 16, 1}, {12, 8.0, 24.0, 0, 0}},
    };
    ExpectSetUps(cases, Reset, SpawnAt);
}

// Volleys, bullets, lasers and random draws over a life that ends below
// the field (a setup frame, then 489 frames from y -16 and 481 from y 0).
TEST_F(Stage12EnemyTest, FireAndDrawsOverAWholeLife)
{
    struct Case {
        Spawn spawn;
        uint8_t lapTwo;
        int32_t frames, volleys, bullets, lasers, draws;
        const char* sound;
    };
    const Case cases[] = {
        // Two fans of 10 (15) every 30 (15) frames, from one drawn heading.
        {{"AULA", 128, -16, 0}, 0, 490, 17, 17 * 20, 0, 1, "LVUN"},
        {{"AULA", 128, -16, 0}, 1, 490, 33, 33 * 30, 0, 1, "LVUN"},
        {{"LASER", 128, -16, 0}, 0, 490, 17, 0, 17 * 8, 1, "BLASER"},
        {{"LASER", 128, -16, 0}, 1, 490, 33, 0, 33 * 12, 1, "BLASER"},
        // Two streams every 5 (2) frames.
        {{"WINDER", 224, -16, 0}, 0, 490, 98, 196, 0, 0, "SHOT"},
        {{"WINDER", 224, -16, 0}, 1, 490, 245, 490, 0, 0, "SHOT"},
        // Each shot one frame sooner than the last: gaps 30, 29 .. (20,
        // 19 ..) down to every other frame.
        {{"RENSYA", 64, 0, 0}, 0, 482, 25, 25, 0, 0, "SHOT"},
        {{"RENSYA", 64, 0, 0}, 1, 482, 145, 145, 0, 0, "SHOT"},
        // Aimed shots every 8 (4) frames until the 180th frame.
        {{"RAPID", 0, 400, 0}, 0, 181, 23, 23, 0, 0, "SHOT"},
        {{"RAPID", 0, 400, 0}, 1, 181, 45, 45, 0, 0, "SHOT"},
    };
    for (const Case& c : cases) {
        Reset(c.lapTwo);
        const int32_t plays = Plays(c.sound);
        SpawnAt(c.spawn);
        const std::string name = Name(c.spawn, c.lapTwo);
        const int32_t draws = RandomDrawsMadeBy([&c] { UpdateEnemies(c.frames - 1); });
        EXPECT_EQ(gEnemyManager.enemyCount, 1) << name;
        UpdateEnemies(1);
        EXPECT_EQ(gEnemyManager.enemyCount, 0) << name;
        EXPECT_EQ(Plays(c.sound) - plays, c.volleys) << name;
        EXPECT_EQ(gBulletManager.nextId, c.bullets) << name;
        EXPECT_EQ(gBulletManager.laserCount, c.lasers) << name;
        EXPECT_EQ(draws, c.draws) << name;
        EXPECT_TRUE(Items().empty()) << name;
    }
}

// Where each is after n frames past its setup, and the frame it is gone.
TEST_F(Stage12EnemyTest, PathsAndWaysOut)
{
    struct Case {
        Spawn spawn;
        int32_t frames, x, y, goneAfter;
    };
    const Case cases[] = {
        // Across the field at 2 pixels a frame, rising 1 a frame once its
        // climb has started (every cut toward zero takes a whole pixel).
        {{"WALL", 0, 240, 0}, 50, 100, 191, 225},
        {{"WALL", 448, 240, 1}, 50, 348, 191, 225},
        // Rising 2 pixels a frame (1.75 cut toward zero).
        {{"BLOW", 64, 480, 1}, 90, 64, 300, -1},
        // 1.5 a frame: 2 while above the top edge, 1 from 0 on.
        {{"AULA", 128, -16, 0}, 10, 128, 2, 489},
        {{"RENSYA", 64, 0, 0}, 10, 64, 10, 481},
    };
    for (const Case& c : cases) {
        Reset(0);
        Enemy* e = SpawnAt(c.spawn);
        UpdateEnemies(1 + c.frames);
        const std::string name = Name(c.spawn, 0);
        EXPECT_EQ(e->x, c.x) << name;
        EXPECT_EQ(e->y, c.y) << name;
        if (c.goneAfter < 0)
            continue;
        UpdateEnemies(c.goneAfter - c.frames - 1);
        EXPECT_EQ(gEnemyManager.enemyCount, 1) << name;
        UpdateEnemies(1);
        EXPECT_EQ(gEnemyManager.enemyCount, 0) << name;
    }
}

// Below y 300 it only aims; its first knife comes in the frame it starts
// above the line.
TEST_F(Stage12EnemyTest, RisingRobotHoldsFireUntilAboveTheLine)
{
    for (const uint8_t lapTwo : {0, 1}) {
        Reset(lapTwo);
        SpawnAt({"BLOW", 64, 480, 0});
        UpdateEnemies(1 + 91);
        EXPECT_EQ(gBulletManager.nextId, 0) << int(lapTwo);
        UpdateEnemies(1);
        ASSERT_EQ(gBulletManager.bulletCount, 1) << int(lapTwo);
        const Bullet* b = Bullets()[0];
        const double aim = AimAtPlayer(64, 300);
        EXPECT_NEAR(b->angle, Radians(aim - (lapTwo ? 45 : 90)), 1e-3) << int(lapTwo);
    }
}

// Shot down on the frame after its setup, next to a bullet already on the
// field: the robots with lasers, walls and auras turn every bullet into
// items and drop a Connect item, the others leave the bullets. The Score
// items draw two numbers each.
TEST_F(Stage12EnemyTest, DropsWhenShotDown)
{
    struct Case {
        Spawn spawn;
        int32_t score, connect, shotScore, bulletsLeft, draws;
    };
    const Case cases[] = {
        {{"RAPID", 100, 100, 0}, 10, 0, 0, 2, 20},   {{"AULA", 100, 100, 0}, 0, 1, 21, 0, 0},
        // The eight beams of the frame leave an item at every third node.
        {{"ONMYOU", 100, 100, 0}, 10, 0, 0, 1, 20},  {{"LASER", 100, 100, 0}, 0, 1, 1 + 8 * 4, 0, 0},
        {{"WALL", 100, 100, 0}, 0, 1, 41, 0, 0},     {{"BLOW", 100, 100, 0}, 0, 1, 0, 2, 0},
        {{"RENSYA", 100, 100, 0}, 10, 0, 0, 1, 20},  {{"WINDER", 100, 100, 0}, 0, 1, 0, 3, 0},
        {{"ONMYOUH", 100, 100, 0}, 15, 0, 0, 1, 30},
    };
    for (const Case& c : cases) {
        Reset(0);
        Enemy* e = SpawnAt(c.spawn);
        UpdateEnemies(1);
        SpawnShot(300.0, 300.0, BulletSpawn{});
        e->hp = 0;
        const int32_t draws = RandomDrawsMadeBy([] { UpdateEnemies(1); });
        const std::string name = Name(c.spawn, 0);
        EXPECT_EQ(gEnemyManager.enemyCount, 0) << name;
        EXPECT_EQ(CountItems(ItemKindScore), c.score) << name;
        EXPECT_EQ(CountItems(ItemKindConnect), c.connect) << name;
        EXPECT_EQ(CountItems(ItemKindShotScore), c.shotScore) << name;
        EXPECT_EQ(gBulletManager.bulletCount, c.bulletsLeft) << name;
        EXPECT_EQ(gBulletManager.laserCount, 0) << name;
        EXPECT_EQ(draws, c.draws) << name;
    }
}

}  // namespace
