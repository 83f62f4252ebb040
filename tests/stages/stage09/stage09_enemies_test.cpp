// Stage 9's small enemies, one at a time: their entries and hit points,
// their volleys on both laps, their random draws, their ways out and what
// they leave when shot down.
#include "play/item.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "stages/stage09/stage09.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>

namespace {

// Every test here uses a stage-9 field with the player standing at (224, 400), so the volleys
// aimed at the player have a fixed target and the bullet counts stay the same from run to run.
class Stage09EnemyTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 9;
        RegisterTestSounds();
        gPlayer.x = 224.0;
        gPlayer.y = 400.0;
    }

    // The pattern name alone picks the behaviour. Image and break kind are the same for every
    // enemy, and param2 defaults to 0, so only the ghosts (RAPID) need it passed, as their wave
    // height.
    static Enemy* Spawn(const char* pattern, int32_t x, int32_t y, int32_t param1, int32_t param2 = 0)
    {
        return SpawnEnemy(x, y, pattern, "ZAKORED", 0, EnemyBreakRed, param1, param2, 0);
    }

    // Calls the stage's enemy update directly, once per frame, so a test can stop on the exact
    // update where a volley, a death or a drop happens.
    static void Step(Enemy* e, int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i)
            Stage09UpdateZako(*e);
    }

    // The count includes the update that reaches the main state. So a result of 1 means the enemy
    // enters its main state on its first update, with no entry movement.
    static int32_t FramesToRun(Enemy* e)
    {
        return UpdatesToMainState(Stage09UpdateZako, e);
    }
};

TEST_F(Stage09EnemyTest, EntriesSetHitPointsAndTakeTheirTime)
{
    struct Case {
        const char* pattern;
        int32_t y;
        int32_t hp;
        double playerRadius;
        int32_t frames;
    };
    // MIDDLE's hit points depend on its height: 60 at y 210 and 239, 30 at y 240 and 368. Its body
    // radius is doubled to 16, and every shot radius is three times the body radius, e.g. 24 or
    // 48.
    const Case cases[] = {
        {"SEMIHOMING", 0, 12, 8.0, 31}, {"SQUERE", 0, 12, 8.0, 46}, {"WINDER", 61, 10, 8.0, 46},
        {"KEDAMA", 48, 6, 8.0, 1},      {"RAPID", 80, 12, 8.0, 1},  {"MIDDLE", 210, 60, 16.0, 1},
        {"MIDDLE", 368, 30, 16.0, 1},   {"MIDDLE", 239, 60, 16.0, 1}, {"MIDDLE", 240, 30, 16.0, 1},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.pattern) + " y " + std::to_string(c.y);
        // Each case clears the field first, so enemies and bullets from an earlier case cannot
        // change the counts.
        ClearField(0);
        Enemy* e = Spawn(c.pattern, 100, c.y, 0);
        EXPECT_EQ(FramesToRun(e), c.frames) << label;
        EXPECT_EQ(e->hp, c.hp) << label;
        EXPECT_EQ(e->maxHp, c.hp) << label;
        EXPECT_EQ(e->playerRadius, c.playerRadius) << label;
        EXPECT_EQ(e->shotRadius, 3.0 * c.playerRadius) << label;
        EXPECT_EQ(e->stateTimer, 0) << label;
    }
}

// The bullets of an enemy's first volley: it runs until its first shot.
TEST_F(Stage09EnemyTest, FirstVolleysByLap)
{
    struct Case {
        const char* pattern;
        int32_t x, y;
        uint8_t lapTwo;
        int32_t framesAfterEntry;  // to the first volley, inclusive
        int32_t bullets;
        double speed;
        int32_t param;
    };
    // Lap two mostly thickens the volley: SEMIHOMING goes from 30 bullets at speed 2 with param 0
    // to speed 3 with param 1. A KEDAMA at x 30 or at y 465 fires nothing at all.
    const Case cases[] = {
        {"SEMIHOMING", 200, 0, 0, 60, 30, 2.0, 0},  {"SEMIHOMING", 200, 0, 1, 60, 30, 3.0, 1},
        {"MIDDLE", 200, 210, 0, 1, 6, 1.5, 0},      {"MIDDLE", 200, 210, 1, 1, 15, 1.5, 0},
        {"RAPID", 200, 80, 0, 1, 15, 1.5, 0},       {"RAPID", 200, 80, 1, 1, 25, 1.5, 0},
        {"SQUERE", 200, 0, 0, 60, 20, 0.0, 0},      {"SQUERE", 200, 0, 1, 60, 40, 0.0, 0},
        {"WINDER", 16, 61, 0, 1, 2, 4.0, 0},        {"WINDER", 16, 61, 1, 1, 2, 8.0, 0},
        {"KEDAMA", 200, 200, 0, 1, 1, 0.0, 0},      {"KEDAMA", 30, 200, 0, 1, 0, 0.0, 0},
        {"KEDAMA", 200, 465, 1, 1, 0, 0.0, 0},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.pattern) + " lap " + std::to_string(c.lapTwo + 1);
        ClearField(c.lapTwo);
        Enemy* e = Spawn(c.pattern, c.x, c.y, 0);
        FramesToRun(e);
        // Stepping one update short and checking for zero bullets pins the volley to its exact
        // frame. For SEMIHOMING that is 59 silent updates, then the 60th fires 30 bullets.
        Step(e, c.framesAfterEntry - 1);
        EXPECT_EQ(gBulletManager.bulletCount, 0) << label;
        Step(e, 1);
        ASSERT_EQ(gBulletManager.bulletCount, c.bullets) << label;
        // A volley with no bullets has no first bullet to inspect.
        if (c.bullets == 0)
            continue;
        const Bullet* first = Bullets().front();
        EXPECT_EQ(first->speed, c.speed) << label;
        EXPECT_EQ(first->param, c.param) << label;
    }
}

TEST_F(Stage09EnemyTest, SquareOfArrowsStandsRoundTheFairy)
{
    struct Case {
        uint8_t lapTwo;
        size_t perSide;
        double gap, turnDegrees;
    };
    // Four sides of perSide arrows around a 128-pixel square centred on the fairy. The top row
    // starts at (x-64, y-64) facing 225 degrees and each next arrow turns by turnDegrees. The
    // right side starts at x+64 facing 315, and the left side starts at y+64 facing 135. Lap two
    // packs 10 arrows per side, 14.2 apart, instead of 5 arrows 32 apart.
    for (const Case c : {Case{0, 5, 32.0, 22.5}, Case{1, 10, 14.2, 10.0}}) {
        ClearField(c.lapTwo);
        Enemy* e = Spawn("SQUERE", 200, 0, 0);
        FramesToRun(e);
        Step(e, 60);
        const std::vector<Bullet*> all = Bullets();
        ASSERT_EQ(all.size(), 4 * c.perSide);
        const double x = e->x;
        const double y = e->y;
        EXPECT_DOUBLE_EQ(all[0]->x, x - 64.0);
        EXPECT_DOUBLE_EQ(all[0]->y, y - 64.0);
        EXPECT_NEAR(all[0]->angle, Radians(225.0), 1e-6);
        EXPECT_NEAR(all[1]->x, x - 64.0 + c.gap, 1e-4);
        EXPECT_NEAR(all[1]->angle, Radians(225.0 + c.turnDegrees), 1e-6);
        EXPECT_DOUBLE_EQ(all[c.perSide]->x, x + 64.0);         // the right side
        EXPECT_NEAR(all[c.perSide]->angle, Radians(315.0), 1e-6);
        EXPECT_DOUBLE_EQ(all[3 * c.perSide]->y, y + 64.0);     // the left side, from below
        EXPECT_NEAR(all[3 * c.perSide]->angle, Radians(135.0), 1e-6);
        EXPECT_EQ(all[0]->speedLimit, 1.5);
    }
}

// The sunflower and the ghost draw their heading on their first update.
TEST_F(Stage09EnemyTest, SunflowerAndGhostDrawTheirHeadingFirst)
{
    for (const char* pattern : {"MIDDLE", "RAPID"}) {
        ClearField(0);
        // Re-seeding with 77 right before the spawn makes the enemy's first draw match the
        // predicted one. This holds only if spawning itself draws nothing, so the heading must
        // come from the first update.
        const int32_t drawn = SeededDraws(77, 360).front();
        RngSeed(77);
        Enemy* e = Spawn(pattern, 200, 80, 0);
        Step(e, 1);
        EXPECT_EQ(e->work[0], drawn) << pattern;
        EXPECT_EQ(e->work[1], 0.0) << pattern;
    }
}

TEST_F(Stage09EnemyTest, WaysOut)
{
    struct Case {
        const char* pattern;
        int32_t x, y, param1, param2;
        int32_t framesAlive;  // updates before the one that ends it
    };
    // framesAlive is the number of updates the enemy survives; the next update kills it. WINDER
    // lives through its 46-frame entry plus 180 more updates. For RAPID, param1 picks the side it
    // leaves by.
    const Case cases[] = {
        {"MIDDLE", 0, 80, 0, 0, 180},      // dies as its timer reaches 180
        {"KEDAMA", 500, 600, 1, 0, 241},   // after 240
        {"WINDER", 16, 61, 0, 0, 46 + 180},
        {"RAPID", 460, 80, 0, 20, 5},      // right edge: 461 .. 465
        {"RAPID", -10, 80, 1, 20, 7},      // left edge: -11 .. -17
    };
    for (const Case& c : cases) {
        ClearField(0);
        Enemy* e = Spawn(c.pattern, c.x, c.y, c.param1, c.param2);
        Step(e, c.framesAlive);
        // Checking `dead` just before and just after the final update pins death to one exact
        // frame.
        EXPECT_EQ(e->dead, 0) << c.pattern;
        Step(e, 1);
        EXPECT_EQ(e->dead, 1) << c.pattern;
    }
}

// Waves about the first height: from the left param2 pixels at 1.5 degrees
// a frame, from the right three times as tall at 1 degree. The step is cut
// toward zero: 1 pixel a frame rightwards, 2 leftwards while x is positive.
TEST_F(Stage09EnemyTest, GhostsWaveAcross)
{
    ClearField(0);
    Enemy* left = Spawn("RAPID", 100, 200, 0, 20);
    // The first update draws the heading, and the next 60 move the ghost 1 pixel each, so x goes
    // from 100 to 160. The phase reaches 60 × 1.5 = 90 degrees, which puts the ghost at its crest
    // of 200 + 20.
    Step(left, 61);  // 60 frames in state 3: T = 60
    EXPECT_EQ(left->x, 160);
    EXPECT_EQ(left->y, ToInt32(200.0 + 20.0 * std::sin(90.0 * 0.01745329238474369)));
    Enemy* right = Spawn("RAPID", 300, 200, 1, 20);
    // From the right, 90 moving updates at 2 pixels each take x from 300 to 120. The phase reaches
    // 90 × 1 = 90 degrees, so y peaks at 200 + 3 × 20 = 260.
    Step(right, 91);
    EXPECT_EQ(right->x, 120);
    EXPECT_EQ(right->y, ToInt32(200.0 + 3.0 * 20.0 * std::sin(90.0 * 0.01745329238474369)));
    EXPECT_EQ(right->facing, 2);
}

TEST_F(Stage09EnemyTest, ShotDownEnemiesLeaveTheirItems)
{
    struct Case {
        const char* pattern;
        size_t items;
        int32_t kind;
    };
    const Case cases[] = {
        {"MIDDLE", 1, ItemKindConnect}, {"SEMIHOMING", 10, ItemKindScore}, {"SQUERE", 10, ItemKindScore},
        {"RAPID", 6, ItemKindScore},    {"KEDAMA", 5, ItemKindScore},      {"WINDER", 5, ItemKindScore},
    };
    for (const Case& c : cases) {
        ClearField(0);
        // One update first takes the enemy out of its first frame. Zeroing hp then makes the next
        // update kill it and make its drop. MIDDLE leaves a single connect item; the other enemies
        // leave score items.
        Enemy* e = Spawn(c.pattern, 200, 100, 0, 20);
        Step(e, 1);
        e->hp = 0;
        Step(e, 1);
        EXPECT_EQ(e->dead, 1) << c.pattern;
        const std::vector<Item*> items = Items();
        ASSERT_EQ(items.size(), c.items) << c.pattern;
        EXPECT_EQ(items[0]->kind, c.kind) << c.pattern;
    }
}

}  // namespace
