// Stage 3's small enemies: their hit points, paths, volleys and drops, one
// enemy at a time.
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage03/stage03.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>

namespace {

class Stage03EnemyTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 3;
    }

    static Enemy* Spawn(const char* pattern, int32_t x, int32_t y, int32_t param1)
    {
        return SpawnEnemy(x, y, pattern, "HIMAWARI", 1, EnemyBreakYellow, param1, 0, 0);
    }

    static void Run(Enemy* e, int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i)
            Stage03UpdateZako(*e);
    }

    static std::vector<Bullet*> BulletsOf(const char* imageKey)
    {
        std::vector<Bullet*> out;
        for (Bullet* b : Bullets())
            if (b->image == gImageRegistry.Get(imageKey))
                out.push_back(b);
        return out;
    }
};

TEST_F(Stage03EnemyTest, HitPointsAndRadiiOnTheFirstFrame)
{
    struct Case {
        const char* pattern;
        int32_t y, hp;
        double body, shot;
    };
    const Case cases[] = {
        {"SHOTLITTLE", 0, 8, 8.0, 24.0}, {"CURTAIN", 239, 125, 16.0, 48.0}, {"CURTAIN", 240, 60, 16.0, 48.0},
        {"KEDAMA", 0, 6, 8.0, 24.0},     {"SHOTMIDDLE", 116, 40, 16.0, 48.0}, {"KARASU", 0, 3, 8.0, 24.0},
    };
    for (const Case& c : cases) {
        Enemy* e = Spawn(c.pattern, 100, c.y, 0);
        Run(e, 1);
        EXPECT_EQ(e->hp, c.hp) << c.pattern << c.y;
        EXPECT_EQ(e->maxHp, c.hp) << c.pattern;
        EXPECT_EQ(e->playerRadius, c.body) << c.pattern;
        EXPECT_EQ(e->shotRadius, c.shot) << c.pattern;
        EXPECT_EQ(e->initialised, 1) << c.pattern;
    }
    Enemy* stranger = Spawn("NOSHOT", 100, 100, 0);
    const int32_t hp = stranger->hp;
    Run(stranger, 5);
    EXPECT_EQ(stranger->initialised, 0);
    EXPECT_EQ(stranger->hp, hp);
    EXPECT_EQ(stranger->y, 100);
}

// Down, across, back up; the mirrored one crosses the other way. It is
// gone on its 151st frame.
TEST_F(Stage03EnemyTest, ShotLittleCrossesAndReturns)
{
    struct Point {
        int32_t frames, x, y, facing;
    };
    const Point right[] = {{31, 64, 120, 0}, {46, 94, 150, 1}, {106, 334, 150, 1}, {121, 364, 120, 1},
                           {150, 364, 4, 0}};
    for (const int32_t param1 : {0, 1}) {
        Enemy* e = Spawn("SHOTLITTLE", 64, 0, param1);
        int32_t done = 0;
        for (const Point& p : right) {
            Run(e, p.frames - done);
            done = p.frames;
            EXPECT_EQ(e->x, param1 == 0 ? p.x : 128 - p.x) << p.frames;
            EXPECT_EQ(e->y, p.y) << p.frames;
            EXPECT_EQ(e->facing, p.facing == 0 ? 0 : p.facing + param1) << p.frames;
            EXPECT_EQ(e->dead, 0) << p.frames;
        }
        Run(e, 1);
        EXPECT_EQ(e->dead, 1);
    }
}

// Two curling shots per volley, each heading drawn just before its shot:
// every 60 frames on LAP 1, every 5 on LAP 2 with wider turns.
TEST_F(Stage03EnemyTest, ShotLittleVolleysDrawEachHeading)
{
    struct Case {
        uint8_t lapTwo;
        int32_t frames, volleys;
        double speed, maxTurn;
    };
    for (const Case c : {Case{0, 122, 3, 1.5, 90.0}, Case{1, 12, 3, 2.0, 135.0}}) {
        gBulletManager.ClearAll();
        gStageState.lapTwo = c.lapTwo;
        const std::vector<int32_t> headings = Draws(31, 360, 2);
        Run(Spawn("SHOTLITTLE", 64, 0, 0), c.frames);
        const std::vector<Bullet*> shots = Bullets();
        ASSERT_EQ(shots.size(), 2u * c.volleys) << int(c.lapTwo);
        EXPECT_NEAR(shots[0]->angle * kRadToDeg, headings[0], 1e-4);
        EXPECT_NEAR(shots[1]->angle * kRadToDeg, headings[1], 1e-4);
        EXPECT_NEAR(shots[0]->maxTurn * kRadToDeg, -c.maxTurn, 1e-4);
        EXPECT_NEAR(shots[1]->turnRate * kRadToDeg, 0.7, 1e-5);
        EXPECT_EQ(shots[0]->speed, c.speed);
    }
}

// The flower's curtain: on LAP 1 a pair every 15 frames, sweeping back 36
// degrees a volley to -216, forward again, and 11.25 degrees on after
// twelve volleys.
TEST_F(Stage03EnemyTest, CurtainSweepsItsVolleys)
{
    Enemy* e = Spawn("CURTAIN", -6, 76, 0);
    Run(e, 56);
    EXPECT_GT(e->x, 200);
    EXPECT_EQ(e->state, 3);
    Run(e, 15 * 13);
    const std::vector<Bullet*> shots = BulletsOf("KOORIDANR");
    ASSERT_EQ(shots.size(), 26u);
    const double sweep[13] = {0, -36, -72, -108, -144, -180, -216, -180, -144, -108, -72, -36, 11.25};
    for (int32_t v = 0; v < 13; ++v) {
        EXPECT_NEAR(shots[2 * v]->angle * kRadToDeg, 150.0 + sweep[v], 1e-4) << v;
        EXPECT_EQ(shots[2 * v]->speed, 1.25);
        EXPECT_EQ(shots[2 * v + 1]->speed, 1.5);
    }
    gStageState.lapTwo = 1;
    Enemy* mirrored = Spawn("CURTAIN", 461, 136, 1);
    gBulletManager.ClearAll();
    Run(mirrored, 57);
    const std::vector<Bullet*> pairs = Bullets();
    ASSERT_EQ(pairs.size(), 6u);
    EXPECT_EQ(pairs[0]->image, gImageRegistry.Get("KOORIDANY"));
    EXPECT_NEAR(pairs[1]->angle * kRadToDeg, 330.0 - 120.0, 1e-4);
    EXPECT_EQ(pairs[4]->speed, 1.75);
}

// The fur ball's first pair leaves from its spawn point; then it jumps onto
// the spiral's right edge and winds in for 120 frames, out again after.
TEST_F(Stage03EnemyTest, KedamaSpiralsAboutTheCentre)
{
    gPlayer.x = 224.0;
    gPlayer.y = 400.0;
    Enemy* e = Spawn("KEDAMA", 224, 0, 0);
    Run(e, 2);
    const std::vector<Bullet*> first = Bullets();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->x, 224.0);
    EXPECT_EQ(first[0]->y, 0.0);
    EXPECT_NEAR(first[0]->angle * kRadToDeg, 60.0, 1e-4);
    EXPECT_NEAR(e->x, 224 + 240 * std::cos(2 * kDegToRad), 1.0);
    struct Point {
        int32_t t;
        double radius;
    };
    for (const Point p : {Point{45, 240 - 1.07 * 44}, Point{120, 240 - 1.07 * 119}, Point{200, 240 - 1.07 * 119 + 1.07 * 80}}) {
        Run(e, p.t - e->stateTimer);
        const double a = (p.t * 2.0) * kDegToRad;
        EXPECT_NEAR(e->x, 224 + p.radius * std::cos(a), 1.01) << p.t;
        EXPECT_NEAR(e->y, 240 + p.radius * std::sin(a), 1.01) << p.t;
    }
    Run(e, 240 - e->stateTimer);
    EXPECT_EQ(e->dead, 0);
    Run(e, 1);
    EXPECT_EQ(e->dead, 1);
}

// Four arrowheads of 55 shots; killing the thrower turns every bullet on
// the field, other enemies' too, into items after its score ring.
TEST_F(Stage03EnemyTest, ShotMiddleArrowheadsAndTheClearOnItsFall)
{
    gBulletManager.ClearAll();
    Enemy* e = Spawn("SHOTMIDDLE", 0, 116, 0);
    Run(e, 2);
    EXPECT_EQ(gBulletManager.bulletCount, 220);
    EXPECT_EQ(e->x, 2);
    const std::vector<Bullet*> shots = Bullets();
    EXPECT_EQ(shots[0]->speed, 1.5);
    EXPECT_EQ(shots.back()->red, 165);
    Run(Spawn("SHOTLITTLE", 300, 0, 0), 2);
    const int32_t before = gItemManager.itemCount;
    e->hp = 0;
    Run(e, 1);
    EXPECT_EQ(e->dead, 1);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_GT(gItemManager.itemCount, before + 15);
}

// The crow heads for a drawn height on its side and drops bullets that
// start at rest.
TEST_F(Stage03EnemyTest, KarasuDivesToADrawnHeight)
{
    struct Case {
        uint8_t lapTwo;
        int32_t param1, facing, firstShot;
        double accel;
    };
    for (const Case c : {Case{0, 0, 2, 46, 0.025}, Case{1, 1, 1, 16, 0.05}}) {
        gBulletManager.ClearAll();
        gStageState.lapTwo = c.lapTwo;
        const int32_t height = 360 + Draws(5, 216)[0];
        Enemy* e = Spawn("KARASU", 224, 0, c.param1);
        Run(e, 1);
        EXPECT_EQ(e->work[0], height);
        EXPECT_EQ(e->facing, c.facing);
        Run(e, c.firstShot - 2);
        EXPECT_EQ(gBulletManager.bulletCount, 0);
        Run(e, 1);
        ASSERT_EQ(gBulletManager.bulletCount, 1);
        EXPECT_EQ(Bullets()[0]->speed, 0.0);
        EXPECT_EQ(Bullets()[0]->accel, c.accel);
        Run(e, 136);
        // The mover's whole-pixel steps land within a few pixels.
        EXPECT_NEAR(e->x, c.param1 == 0 ? 0 : 448, 4);
        EXPECT_NEAR(e->y, height, 4);
    }
}

// Drops, with the scatter's y offset drawn before its x; an enemy shot down
// in the frame its time runs out still drops; LAP 2's last shots fly after
// a kill.
TEST_F(Stage03EnemyTest, DropsOnAKillOnly)
{
    struct Case {
        const char* pattern;
        uint8_t lapTwo;
        int32_t lifeFrames, items, bullets;
    };
    const Case cases[] = {
        {"SHOTLITTLE", 0, 151, 6, 0}, {"SHOTLITTLE", 1, 151, 6, 5}, {"KEDAMA", 1, 242, 4, 1},
        {"KARASU", 0, 242, 4, 0},     {"CURTAIN", 0, 627, 11, 0},
    };
    for (const Case& c : cases) {
        gStageState.lapTwo = c.lapTwo;
        gItemManager.Clear();
        Enemy* timedOut = Spawn(c.pattern, 200, 100, 0);
        Run(timedOut, c.lifeFrames);
        EXPECT_EQ(timedOut->dead, 1) << c.pattern;
        EXPECT_EQ(gItemManager.itemCount, 0) << c.pattern;
        gBulletManager.ClearAll();
        Enemy* e = Spawn(c.pattern, 200, 100, 0);
        Run(e, c.lifeFrames - 1);
        gBulletManager.ClearAll();
        e->hp = 0;
        const std::vector<int32_t> offsets = Draws(11, 30, 2);
        Run(e, 1);
        const int32_t x = e->x, y = e->y;
        EXPECT_EQ(gItemManager.itemCount, c.items) << c.pattern;
        EXPECT_GE(gBulletManager.bulletCount, c.bullets) << c.pattern;
        if (c.items == 4 || c.items == 6) {
            const Item* first = Items()[0];
            EXPECT_EQ(ToInt32(first->y), y + offsets[0] - 15) << c.pattern;
            EXPECT_EQ(ToInt32(first->x), x + offsets[1] - 15) << c.pattern;
        }
    }
}

}  // namespace
