// Stage 11's small enemies: their setup, fire over a life, paths, random
// draws and drops, and the figure that follows Nolve's dialogue.
#include "play/talk.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage11/stage11.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_zako_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using Spawn = ZakoSpawn;

class Stage11EnemyTest : public StageZakoTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 11;
        RegisterTestSounds();
        int32_t key = 820;
        for (const char* image : {"TYUUDANW", "OODAMAW", "SWORDY", "SWORDR", "SYOUDANG", "SHINREIW", "HLASERB"})
            gImageRegistry.Register(image, key++);
        Reset(0);
    }

    static void Reset(uint8_t lapTwo)
    {
        ClearField(lapTwo);
        gEffectManager.Clear();
        gTalk.active = 0;
        gTalk.lineIndex = 0;
    }

    static Enemy* SpawnAt(const Spawn& s) { return SpawnZako(s, EnemyBreakBlue); }

    // The enemy's frames, one at a time, with the number of bullets it
    // fired (or lasers, when lasers is set) in each.
    static std::vector<int32_t> FireByFrame(int32_t frames, bool lasers = false)
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < frames; ++i) {
            const int32_t before = lasers ? gBulletManager.laserCount : gBulletManager.bulletCount;
            UpdateEnemies(1);
            out.push_back((lasers ? gBulletManager.laserCount : gBulletManager.bulletCount) - before);
        }
        return out;
    }

    // The frames (counted from 1) in which something was fired.
    static std::vector<int32_t> FiringFrames(const std::vector<int32_t>& fire)
    {
        std::vector<int32_t> out;
        for (size_t i = 0; i < fire.size(); ++i)
            if (fire[i] != 0)
                out.push_back(static_cast<int32_t>(i) + 1);
        return out;
    }
};

TEST_F(Stage11EnemyTest, EachPatternSetsItselfUpOnItsFirstFrame)
{
    struct Case {
        Spawn spawn;
        int32_t hp;
        double playerRadius, shotRadius;
    };
    const Case cases[] = {
        {{"ROUND", 128, -16, 0}, 200, 16.0, 48.0},   {{"LITTLE", 0, 32, 0}, 5, 8.0, 24.0},
        {{"GATTAI", 320, 0, 0}, 5, 8.0, 24.0},       {{"MAKERING", 448, 120, 1}, 40, 16.0, 48.0},
        {{"LASER", 448, 0, 1}, 10, 8.0, 24.0},       {{"LUSAVI", 224, -150, 0}, 5000, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        Reset(0);
        Enemy* e = SpawnAt(c.spawn);
        UpdateEnemies(1);
        EXPECT_EQ(e->hp, c.hp) << c.spawn.pattern;
        EXPECT_EQ(e->maxHp, c.hp) << c.spawn.pattern;
        EXPECT_EQ(e->playerRadius, c.playerRadius) << c.spawn.pattern;
        EXPECT_EQ(e->shotRadius, c.shotRadius) << c.spawn.pattern;
    }
}

// Each pattern's volleys by the frame of its life (counted from 1, the
// entry included) and what one volley holds.
TEST_F(Stage11EnemyTest, VolleysComeOnTheirFrames)
{
    struct Case {
        Spawn spawn;
        uint8_t lapTwo;
        int32_t frames;
        bool lasers;
        std::vector<int32_t> firing;
        int32_t perVolley;
    };
    const Case cases[] = {
        // Entry of 61 frames, one ring at state frame 30.
        {{"ROUND", 128, -16, 0}, 0, 200, false, {92}, 360},
        // Entry of 31 frames, then state frames 0, 60, 120 (LAP 2 every 30).
        {{"LITTLE", 0, 32, 0}, 0, 200, false, {32, 92, 152}, 30},
        {{"LITTLE", 0, 32, 0}, 1, 200, false, {32, 62, 92, 122, 152}, 30},
        // One setup frame, then a ring every 30 frames.
        {{"GATTAI", 320, 0, 0}, 0, 100, false, {2, 32, 62, 92}, 10},
        {{"GATTAI", 320, 0, 0}, 1, 100, false, {2, 32, 62, 92}, 20},
        // Fires while x > 32 and y < 416: from x 100 going left, the
        // volleys of state frames 0 and 30 only.
        {{"MAKERING", 100, 120, 1}, 0, 100, false, {2, 32}, 1},
        {{"MAKERING", 100, 120, 1}, 1, 100, false, {2, 32}, 2},
        // From y 0 at 2 px a frame, first above y 16 at state frame 9.
        {{"LASER", 448, 0, 1}, 0, 200, true, {62, 122}, 4},
        {{"LASER", 448, 0, 1}, 1, 200, true, {47, 92, 137}, 4},
    };
    for (const Case& c : cases) {
        Reset(c.lapTwo);
        SpawnAt(c.spawn);
        const std::vector<int32_t> fire = FireByFrame(c.frames, c.lasers);
        const std::string name = std::string(c.spawn.pattern) + " LAP " + std::to_string(c.lapTwo + 1);
        EXPECT_EQ(FiringFrames(fire), c.firing) << name;
        EXPECT_EQ(fire[c.firing[0] - 1], c.perVolley) << name;
    }
}

// The sunflower's ring starts at a drawn heading; the merging ring draws
// its heading and on LAP 2 then its acceleration, which sets the sense of
// the turn limit.
TEST_F(Stage11EnemyTest, RingsTakeTheirDrawsInOrder)
{
    struct Case {
        Spawn spawn;
        uint8_t lapTwo;
        int32_t frames;
        double speed;
    };
    for (const Case c : {Case{{"ROUND", 128, -16, 0}, 0, 92, 0.75}, Case{{"ROUND", 128, -16, 0}, 1, 92, 1.25},
                         Case{{"GATTAI", 320, 0, 0}, 0, 2, 1.0}, Case{{"GATTAI", 320, 0, 0}, 1, 2, 1.0}}) {
        Reset(c.lapTwo);
        SpawnAt(c.spawn);
        UpdateEnemies(c.frames - 1);
        const std::vector<int32_t> heading = SeededDraws(11, 360, 1);
        RngSeed(11);
        RngNextInt(360);
        const int32_t accel = RngNextInt(20);
        RngSeed(11);
        UpdateEnemies(1);
        const std::string name = std::string(c.spawn.pattern) + " LAP " + std::to_string(c.lapTwo + 1);
        ASSERT_GT(gBulletManager.bulletCount, 0) << name;
        const Bullet& first = gBulletManager.bullets[0];
        EXPECT_NEAR(first.angle, Radians(heading[0]), 1e-6) << name;
        EXPECT_EQ(first.speed, c.speed) << name;
        if (std::string(c.spawn.pattern) == "GATTAI") {
            EXPECT_EQ(first.param, 99) << name;
            EXPECT_EQ(first.behaviour, "GATTAI") << name;
            const double want = c.lapTwo ? accel * 0.1 - 1.0 : 0.0;
            EXPECT_EQ(first.accel, want) << name;
            if (c.lapTwo) {
                EXPECT_EQ(first.maxTurn > 0, want > 0) << name;
            }
        }
    }
}

// A LAP 2 snake fan curves one way, the next the other way.
TEST_F(Stage11EnemyTest, LapTwoSnakeFansCurveInTurn)
{
    Reset(1);
    SpawnAt({"LASER", 448, 0, 1});
    std::vector<double> turns;
    for (int32_t i = 0; i < 150 && turns.size() < 3; ++i) {
        const int32_t before = gBulletManager.laserCount;
        UpdateEnemies(1);
        if (gBulletManager.laserCount > before)
            turns.push_back(gBulletManager.lasers[before].Head()->turnRate);
    }
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_NEAR(turns[0], Radians(1.5), 1e-6);
    EXPECT_NEAR(turns[1], Radians(-1.5), 1e-6);
    EXPECT_NEAR(turns[2], Radians(1.5), 1e-6);
}

// The first LAP 2 volley of a ring shedder puts both shots on one heading,
// away from the player; the next ones spread apart.
TEST_F(Stage11EnemyTest, RingShedderVolleysSpreadFromAwayFromThePlayer)
{
    Reset(1);
    Enemy* e = SpawnAt({"MAKERING", 400, 120, 0});
    UpdateEnemies(2);
    ASSERT_EQ(gBulletManager.bulletCount, 2);
    const double away = e->work[0];
    EXPECT_NEAR(away, AimAtPlayer(400, 120) + 180.0, 1e-9);
    EXPECT_EQ(gBulletManager.bullets[0].angle, gBulletManager.bullets[1].angle);
    EXPECT_EQ(gBulletManager.bullets[0].behaviour, "MAKERING");
    UpdateEnemies(30);
    ASSERT_EQ(gBulletManager.bulletCount, 4);
    EXPECT_NEAR(gBulletManager.bullets[2].angle - gBulletManager.bullets[3].angle, Radians(60.0), 1e-5);
}

// The paths: entries, exits and the frames on which each pattern leaves.
TEST_F(Stage11EnemyTest, PatternsLeaveOnTheirFrames)
{
    struct Case {
        Spawn spawn;
        int32_t lastFrame;  // the enemy is gone after this update
    };
    const Case cases[] = {
        // 31 entry frames; removed at state frame 151.
        {{"LITTLE", 0, 32, 0}, 31 + 152},
        // One setup frame, then 3 px a frame from y 0 until past 500.
        {{"GATTAI", 64, 0, 0}, 1 + 167},
        // One setup frame, then 2 px a frame from x 448 until past 480.
        {{"MAKERING", 448, 120, 0}, 1 + 17},
        {{"MAKERING", 10, 120, 1}, 1 + 22},
        {{"LASER", 0, 0, 0}, 1 + 152},
    };
    for (const Case& c : cases) {
        Reset(0);
        SpawnAt(c.spawn);
        UpdateEnemies(c.lastFrame - 1);
        EXPECT_EQ(gEnemyManager.enemyCount, 1) << c.spawn.pattern << " " << c.spawn.p1;
        UpdateEnemies(1);
        EXPECT_EQ(gEnemyManager.enemyCount, 0) << c.spawn.pattern << " " << c.spawn.p1;
    }
}

// A surviving sunflower starts rising at state frame 481, a pixel a frame
// while its rising speed is below 1.
TEST_F(Stage11EnemyTest, SunflowerRisesAfterItsRing)
{
    Enemy* e = SpawnAt({"ROUND", 128, -16, 0});
    UpdateEnemies(61);
    EXPECT_EQ(e->state, 3);
    const int32_t y = e->y;
    EXPECT_GT(y, 100);
    UpdateEnemies(481);
    EXPECT_EQ(e->y, y);
    UpdateEnemies(1);
    EXPECT_EQ(e->y, y - 1);
    UpdateEnemies(1);
    EXPECT_EQ(e->y, y - 2);
    EXPECT_NEAR(e->work[0], 0.5 * 1.1 * 1.1, 1e-6);
}

// Shot down (also during its entry) the sunflower turns every shot into
// items and drops two Connect items; the others drop Score items where the
// Part places them, their draws in order.
TEST_F(Stage11EnemyTest, DeathDropsAndTheirDraws)
{
    struct Case {
        Spawn spawn;
        int32_t framesBefore;
        int32_t items;
        int32_t draws;
    };
    const Case cases[] = {
        {{"ROUND", 128, 100, 0}, 3, 2, 0},       {{"LITTLE", 100, 100, 0}, 40, 5, 10},
        {{"GATTAI", 100, 100, 0}, 3, 5, 0},      {{"MAKERING", 300, 100, 1}, 3, 25, 1},
        {{"LASER", 100, 100, 0}, 3, 8, 1},
    };
    for (const Case& c : cases) {
        Reset(0);
        Enemy* e = SpawnAt(c.spawn);
        UpdateEnemies(c.framesBefore);
        SpawnShot(300.0, 300.0, Stage11::Shot("SWORDY", 2, 0.0, 1.0, 1.0));
        const int32_t bullets = gBulletManager.bulletCount;
        gItemManager.Clear();
        e->hp = 0;
        const int32_t drawn = RandomDrawsMadeBy([] { UpdateEnemies(1); });
        EXPECT_EQ(gEnemyManager.enemyCount, 0) << c.spawn.pattern;
        EXPECT_EQ(drawn, c.draws) << c.spawn.pattern;
        const std::vector<Item*> items = Items();
        if (std::string(c.spawn.pattern) == "ROUND") {
            EXPECT_EQ(gBulletManager.bulletCount, 0);
            ASSERT_GE(items.size(), 2u);
            const Item& right = *items.back();
            const Item& left = *items[items.size() - 2];
            EXPECT_EQ(left.kind, ItemKindConnect);
            EXPECT_EQ(right.kind, ItemKindConnect);
            EXPECT_EQ(right.x - left.x, 128.0);
            EXPECT_GT(items.size(), 2u);  // the cleared shots left items too
            continue;
        }
        EXPECT_EQ(gBulletManager.bulletCount, bullets) << c.spawn.pattern;
        ASSERT_EQ(items.size(), static_cast<size_t>(c.items)) << c.spawn.pattern;
        for (const Item* it : items)
            EXPECT_EQ(it->kind, ItemKindScore) << c.spawn.pattern;
    }
}

// The merging fairy's five items stand 30 pixels round a point 15 above it.
TEST_F(Stage11EnemyTest, MergingFairyDropsAFiveItemCircle)
{
    Enemy* e = SpawnAt({"GATTAI", 100, 100, 0});
    UpdateEnemies(1);
    e->hp = 0;
    const int32_t x = e->x;
    const int32_t y = e->y;
    UpdateEnemies(1);
    const std::vector<Item*> items = Items();
    ASSERT_EQ(items.size(), 5u);
    for (size_t i = 0; i < items.size(); ++i) {
        const double a = Radians(72.0 * i);
        EXPECT_EQ(items[i]->x, static_cast<int32_t>(x + 30 * std::cos(a))) << i;
        EXPECT_EQ(items[i]->y, static_cast<int32_t>((y + 3 - 15) + 30 * std::sin(a))) << i;
    }
}

// The dialogue figure comes down once the dialogue is past line 2, steps
// aside from line 12 and leaves from line 23 or when the dialogue ends,
// gone 120 frames later; it cannot be hit.
TEST_F(Stage11EnemyTest, DialogueFigureFollowsTheDialogue)
{
    gTalk.active = 1;
    gTalk.lineIndex = 1;
    Enemy* e = SpawnAt({"LUSAVI", 224, -150, 0});
    UpdateEnemies(10);
    EXPECT_EQ(e->y, -150);
    gTalk.lineIndex = 3;
    UpdateEnemies(91);
    EXPECT_EQ(e->work[0], 1.0);
    const int32_t downY = e->y;
    EXPECT_GT(downY, 100);
    UpdateEnemies(20);
    EXPECT_EQ(e->y, downY);
    gTalk.lineIndex = 12;
    UpdateEnemies(31);
    EXPECT_LT(e->x, 224);
    EXPECT_LT(e->y, downY);
    EXPECT_EQ(e->shotRadius, 0.0);
    gTalk.active = 0;
    UpdateEnemies(119);
    EXPECT_EQ(gEnemyManager.enemyCount, 1);
    UpdateEnemies(1);
    EXPECT_EQ(gEnemyManager.enemyCount, 0);
    EXPECT_EQ(Items().size(), 0u);
}

}  // namespace
