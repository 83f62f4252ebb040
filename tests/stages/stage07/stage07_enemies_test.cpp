// Stage 7's small enemies: their setup, fire over a life, paths, random
// draws and drops.
#include "services/rng.h"
#include "stages/stage07/stage07.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_zako_fixture.h"

#include <string>

namespace {

using Spawn = ZakoSpawn;

// Fixture for stage 7's small enemies: each test starts on stage 7 with the test sounds registered
// and an empty field, and spawns through SpawnAt, so every enemy here carries the blue break kind.
class Stage07EnemyTest : public StageZakoTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 7;
        RegisterTestSounds();
        Reset(0);
    }

    // Clears the field for the given lap and also empties the effect list, because a SETSHOT shot
    // down leaves a SETSHOT fountain effect that later cases count.
    static void Reset(uint8_t lapTwo)
    {
        ClearField(lapTwo);
        gEffectManager.Clear();
    }

    static Enemy* SpawnAt(const Spawn& s) { return SpawnZako(s, EnemyBreakBlue); }
};

TEST_F(Stage07EnemyTest, EachPatternSetsItselfUpOnItsFirstFrame)
{
    // Each row pairs a spawn (pattern, x, y and a fourth value) with what ExpectSetUps checks
    // after the first frame; the two SETSHOT rows differ only in that fourth value and in their
    // last expected number.
    const SetUpCase cases[] = {
        {{"SETSHOT", 224, -44, 0}, 10, 8.0, 24.0, 0, 1}, {{"SETSHOT", 224, -44, 1}, 10, 8.0, 24.0, 0, 2},
        {{"RING", 0, 210, 0}, 20, 8.0, 24.0, 3, 1},      {{"HOKAN", 512, 240, 1}, 125, 16.0, 48.0, 0, 2},
        {{"KEDAMA", 48, -34, 0}, 6, 8.0, 24.0, 3, 0},    {{"LITTLE", -32, 120, 0}, 25, 8.0, 24.0, 0, 1},
    };
    ExpectSetUps(cases, Reset, SpawnAt);
}

// Bullets, sounds and random draws over a whole life without a kill; an
// enemy that leaves on its timer drops nothing.
TEST_F(Stage07EnemyTest, FireAndDrawsOverAWholeLife)
{
    // The SETSHOT rows agree with the spinner test below: firing at t 0, 20, ... 240 gives 13
    // volleys, each of two spinners that draw a heading and a speed, so 26 bullets, 13 sounds and
    // 52 random draws.
    const LifeCase cases[] = {
        {{"SETSHOT", 224, -44, 0}, 0, 13 * 2, 13, 13 * 4, "SHOT"},  // t 0, 20, ... 240
        {{"SETSHOT", 224, -44, 0}, 1, 25 * 2, 25, 25 * 4, "SHOT"},  // t 0, 10, ... 240
        {{"RING", 0, 210, 0}, 0, 2 * 20, 2, 0, "BELL"},             // t 89, 179; gone at x 416
        {{"RING", 0, 210, 1}, 1, 2 * 20, 2, 0, "BELL"},
        {{"HOKAN", 512, 240, 1}, 0, 5 * 30, 5, 5, "SHOT"},          // t 0, 120, ... 480
        {{"HOKAN", -57, 240, 0}, 1, 9 * 30, 9, 9, "SHOT"},          // t 0, 60, ... 480
        {{"KEDAMA", 48, -34, 0}, 0, 4, 4, 0, "SHOT"},               // t 30, 90, 150, 210
        {{"KEDAMA", 400, 504, 1}, 1, 8, 4, 0, "SHOT"},
        {{"LITTLE", -32, 120, 0}, 0, 9 * 10, 9, 0, "SHOT"},         // t 0, 45, ... 360
        {{"LITTLE", 480, 180, 1}, 1, 13 * 20, 13, 0, "SHOT"},       // t 0, 30, ... 360
    };
    // A life that ends on its timer must leave no fountain behind; the fountain belongs only to a
    // kill, as the drops test shows.
    ExpectWholeLives(cases, 800, Reset, SpawnAt,
                     [](const std::string& name) { EXPECT_TRUE(EffectsOfKind("SETSHOT").empty()) << name; });
}

// Each spinner draws its heading and then its speed.
TEST_F(Stage07EnemyTest, SetShotSpinnersDrawHeadingThenSpeed)
{
    Enemy* e = SpawnAt({"SETSHOT", 224, -44, 0});
    // 61 frames bring the enemy to state 3, so the next update is the one that fires.
    UpdateEnemies(61);
    // Seeding, reading four values and seeding again with the same number replays that sequence.
    // The next update then consumes exactly these draws, in the order heading, speed, heading,
    // speed.
    RngSeed(5);
    const int32_t heading0 = RngNextInt(360);
    const int32_t speed0 = RngNextInt(29);
    const int32_t heading1 = RngNextInt(360);
    const int32_t speed1 = RngNextInt(29);
    RngSeed(5);
    ASSERT_EQ(e->state, 3);
    UpdateEnemies(1);
    const std::vector<Bullet*> shots = Bullets();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_DOUBLE_EQ(shots[0]->angle, Radians(heading0));
    // The speed draw is 0 to 28, so speeds run from 0.1 to 2.9; for example, a draw of 17 gives
    // 1.8.
    EXPECT_DOUBLE_EQ(shots[0]->speed, speed0 / 10.0 + 0.1);
    EXPECT_DOUBLE_EQ(shots[1]->angle, Radians(heading1));
    EXPECT_DOUBLE_EQ(shots[1]->speed, speed1 / 10.0 + 0.1);
    EXPECT_EQ(shots[0]->spinSprite, 1);
}

// Positions after given frames.
TEST_F(Stage07EnemyTest, PathsAfterGivenFrames)
{
    struct Case {
        Spawn spawn;
        int32_t frames, x, y;
    };
    // The RING moves 2 px a frame in x, so 113 frames give x 226. The two KEDAMA rows mirror each
    // other: the top entry ends 20 px lower and the bottom one, with 1 as its fourth value, 20 px
    // higher.
    const Case cases[] = {
        {{"RING", 0, 210, 0}, 113, 226, 120},     // y = 210 - 90 sin(112 x 0.8), cut
        {{"RING", 0, 210, 0}, 1, 2, 210},
        {{"KEDAMA", 48, -34, 0}, 11, 48, -14},    // turns round in its first frame
        {{"KEDAMA", 400, 504, 1}, 11, 400, 484},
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

TEST_F(Stage07EnemyTest, DropsWhenShotDown)
{
    struct Case {
        Spawn spawn;
        uint8_t lapTwo;
        int32_t scoreItems, connectItems, bullets, fountains;
    };
    const Case cases[] = {
        {{"SETSHOT", 224, -44, 0}, 0, 16, 0, 0, 1}, {{"RING", 0, 210, 0}, 0, 31, 0, 0, 0},
        {{"HOKAN", 512, 240, 1}, 0, 0, 1, 0, 0},    {{"KEDAMA", 48, -34, 0}, 0, 15, 0, 0, 0},
        {{"KEDAMA", 48, -34, 0}, 1, 15, 0, 2, 0},   {{"LITTLE", -32, 120, 0}, 0, 31, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Reset(c.lapTwo);
        Enemy* e = SpawnAt(c.spawn);
        // One frame first, so the enemy has set itself up before its hit points are zeroed.
        UpdateEnemies(1);
        e->hp = 0;
        // Only the frame of the kill is counted, and it must make two random draws for each score
        // item dropped.
        const int32_t draws = RandomDrawsMadeBy([] { UpdateEnemies(1); });
        int32_t score = 0, connect = 0;
        for (const Item* i : Items()) {
            score += i->kind == ItemKindScore;
            connect += i->kind == ItemKindConnect;
        }
        const std::string name = Name(c.spawn, c.lapTwo);
        EXPECT_EQ(gEnemyManager.enemyCount, 0) << name;
        EXPECT_EQ(score, c.scoreItems) << name;
        EXPECT_EQ(connect, c.connectItems) << name;
        EXPECT_EQ(draws, 2 * c.scoreItems) << name;
        // Only the KEDAMA on lap two fires on death, leaving two bullets.
        EXPECT_EQ(gBulletManager.bulletCount, c.bullets) << name;
        EXPECT_EQ(EffectsOfKind("SETSHOT").size(), static_cast<size_t>(c.fountains)) << name;
    }
}

}  // namespace
