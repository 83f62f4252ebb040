// Stage 4's small enemies: their setup, fire over a life, paths, random
// draws and drops.
#include "services/rng.h"
#include "stages/stage04/stage04.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_zako_fixture.h"

#include <string>

namespace {

using Spawn = ZakoSpawn;

class Stage04EnemyTest : public StageZakoTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 4;
        RegisterTestSounds();
        gEnemyManager.Clear();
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
};

TEST_F(Stage04EnemyTest, EachPatternSetsItselfUpOnItsFirstFrame)
{
    const SetUpCase cases[] = {
        {{"TREE", 224, 0, 0}, 240, 16.0, 48.0, 0, 0},   {{"UFAIRY", 64, 496, 0}, 10, 8.0, 24.0, 3, 0},
        {{"RFAIRY", 64, 0, 0}, 10, 8.0, 24.0, 3, 1},    {{"RFAIRY", 384, 0, 1}, 10, 8.0, 24.0, 3, 2},
        {{"KEDAMA", 0, 0, 0}, 6, 8.0, 24.0, 3, 0},      {{"SPRASH", 320, 0, 1}, 100, 16.0, 48.0, 0, 0},
    };
    ExpectSetUps(cases, Reset, SpawnAt);
}

// Bullets, sounds and random draws over a whole life without a kill.
TEST_F(Stage04EnemyTest, FireAndDrawsOverAWholeLife)
{
    const LifeCase cases[] = {
        {{"TREE", 224, 0, 0}, 0, 4 * 4 * 8, 4, 1 + 361, "SHOT"},     // t 0, 120, 240, 360
        {{"TREE", 224, 0, 0}, 1, 7 * 8 * 12, 7, 1 + 361, "SHOT"},    // t 0, 60, ... 360
        {{"UFAIRY", 64, 496, 0}, 0, 3 * 6, 3, 0, "SHOT"},            // t 1, 91, 181
        {{"UFAIRY", 64, 496, 0}, 1, 7 * 10, 7, 0, "SHOT"},           // t 1, 31, ... 181
        {{"RFAIRY", 64, 0, 0}, 0, 2 * 2, 2, 2 * 2, "SHOT"},          // t 59, 119
        {{"RFAIRY", 64, 0, 0}, 1, 5 * 4, 5, 5 * 4, "SHOT"},          // t 29, 59, ... 149
        {{"KEDAMA", 0, 0, 0}, 0, 4, 1, 2, "SHOT"},                   // t 120
        {{"KEDAMA", 0, 0, 0}, 1, 4 * 8, 4, 2, "SHOT"},               // t 60, 120, 180, 240
        {{"SPRASH", 128, 0, 0}, 0, 2, 2, 0, "BVUN"},                 // t 0, 240
        {{"SPRASH", 128, 0, 0}, 1, 4, 2, 0, "BVUN"},
    };
    ExpectWholeLives(cases, 700, Reset, SpawnAt);
}

// The fur ball draws its height before its angle, the angle's range by lap.
TEST_F(Stage04EnemyTest, KedamaDrawsHeightThenAngle)
{
    for (const uint8_t lapTwo : {uint8_t{0}, uint8_t{1}}) {
        Reset(lapTwo);
        const int32_t height = Draws(77, 240)[0];
        RngNextInt(240);
        const int32_t angle = RngNextInt(lapTwo ? 90 : 180);
        RngSeed(77);
        Enemy* e = SpawnAt({"KEDAMA", 0, 0, 0});
        UpdateEnemies(1);
        EXPECT_EQ(e->work[0], height);
        EXPECT_EQ(e->work[1], angle);
    }
}

// Positions after given frames: the fairies' steps are cut to whole pixels
// every frame.
TEST_F(Stage04EnemyTest, FairyPathsAfterGivenFrames)
{
    struct Case {
        Spawn spawn;
        int32_t frames, x, y;
    };
    const Case cases[] = {
        {{"UFAIRY", 64, 496, 0}, 75, 64, 274},   // 74 frames up by 3
        {{"UFAIRY", 64, 496, 0}, 76, 64, 271},   // the last frame up
        {{"UFAIRY", 64, 496, 0}, 77, 64, 268},   // heading 278: +0.42 and -2.97 cut
        {{"UFAIRY", 384, 496, 1}, 77, 383, 268}, // heading 269: -0.05 cut to -1
        {{"RFAIRY", 64, 0, 0}, 3, 68, 4},        // 45 degrees: 2.12 cut to 2 a frame
        {{"RFAIRY", 384, 0, 1}, 3, 378, 4},      // 135 degrees: 381.88 cut to 381, a 3-pixel step
    };
    for (const Case& c : cases) {
        Reset(0);
        Enemy* e = SpawnAt(c.spawn);
        UpdateEnemies(c.frames);
        const std::string name = Name(c.spawn, 0) + " after " + std::to_string(c.frames);
        EXPECT_EQ(e->x, c.x) << name;
        EXPECT_EQ(e->y, c.y) << name;
    }
}

TEST_F(Stage04EnemyTest, DropsWhenShotDown)
{
    struct Case {
        Spawn spawn;
        int32_t scoreItems, connectItems;
    };
    const Case cases[] = {
        {{"TREE", 224, 0, 0}, 10, 1}, {{"UFAIRY", 64, 496, 0}, 4, 0}, {{"RFAIRY", 64, 0, 0}, 4, 0},
        {{"KEDAMA", 0, 0, 0}, 4, 0},  {{"SPRASH", 320, 0, 1}, 10, 0},
    };
    for (const Case& c : cases) {
        Reset(0);
        Enemy* e = SpawnAt(c.spawn);
        UpdateEnemies(1);
        e->hp = 0;
        UpdateEnemies(1);
        int32_t score = 0, connect = 0;
        for (const Item* i : Items()) {
            score += i->kind == ItemKindScore;
            connect += i->kind == ItemKindConnect;
        }
        EXPECT_EQ(gEnemyManager.enemyCount, 0) << c.spawn.pattern;
        EXPECT_EQ(score, c.scoreItems) << c.spawn.pattern;
        EXPECT_EQ(connect, c.connectItems) << c.spawn.pattern;
    }
}

// Shooting down a sprayer turns every bullet on the field into items before
// its own ring of ten.
TEST_F(Stage04EnemyTest, SprayerKillTurnsTheFieldsBulletsIntoItems)
{
    Reset(1);
    for (int32_t i = 0; i < 3; ++i)
        SpawnShot(100.0 + 20 * i, 100.0, Stage04Shot("FUDAR", 0));
    Enemy* e = SpawnAt({"SPRASH", 320, 0, 1});
    UpdateEnemies(1);
    e->hp = 0;
    UpdateEnemies(1);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    const std::vector<Item*> items = Items();
    EXPECT_EQ(items.size(), 13u);
}

}  // namespace
