#include "play/movers.h"
#include "services/registries.h"
#include "services/rng.h"
#include "tests/play/player_fixture.h"

#include <cmath>
#include <vector>

namespace {

constexpr int32_t kSeed = 777;

class MoversTest : public PlayerTest {
protected:
    static Enemy& AddEnemy(int32_t x, int32_t y, int32_t hp = 10)
    {
        Enemy& e = *gEnemyManager.Spawn(x, y, "M", 0, 0, 0, 0, 0, 0);
        e.hp = hp;
        return e;
    }

    // Calls a mover until its move ends (at most `limit` calls); the count.
    template <class Step>
    static int32_t CallsUntilStill(const uint8_t& moving, Step step, int32_t limit = 1000)
    {
        int32_t calls = 0;
        do {
            step();
            ++calls;
        } while (moving != 0 && calls < limit);
        return calls;
    }
};

}  // namespace

// The share of the way grows by 1 / frames after each step: the running sum
// stays just below 1 for 60, 80, 100 and 120 frames, which take one step
// more. Counts below 1 move once and end.
TEST_F(MoversTest, MoveToStepCounts)
{
    struct Case {
        int32_t frames, steps;
    };
    const Case cases[] = {{1, 1},   {2, 2},   {3, 3},   {4, 4},     {10, 10},   {30, 30}, {45, 45},
                          {60, 61}, {65, 65}, {80, 81}, {90, 90},   {100, 101}, {120, 121},
                          {0, 1},   {-5, 1},  {INT32_MIN, 1}};
    for (const Case& c : cases) {
        Enemy& e = AddEnemy(0, 0);
        const int32_t calls = CallsUntilStill(e.moving, [&] { e.MoveTo(600.0, 0.0, c.frames); });
        EXPECT_EQ(calls, c.steps) << c.frames;
        EXPECT_EQ(e.facing, 0) << c.frames;
        EXPECT_GE(e.x, 0) << c.frames;
        EXPECT_LT(e.x, 600) << c.frames;
        gEnemyManager.Clear();
    }
    Enemy& e = AddEnemy(0, 0);
    for (int32_t i = 0; i < 61; ++i)
        e.MoveTo(600.0, 0.0, 60);
    EXPECT_EQ(e.x, 599);
}

// Four frames from x 0 to 100 visit 0, 25, 50 and 75; the facing follows the
// direction of the move and is cleared at its end.
TEST_F(MoversTest, MoveToPositionsAndFacing)
{
    Enemy& e = AddEnemy(0, 40);
    const int32_t xs[] = {0, 25, 50, 75};
    for (int32_t x : xs) {
        e.MoveTo(100.0, 40.0, 4);
        EXPECT_EQ(e.x, x);
        EXPECT_EQ(e.y, 40);
        EXPECT_EQ(e.facing, x < 75 ? 1 : 0);
    }
    EXPECT_EQ(e.moving, 0);
    struct Case {
        double tx;
        int32_t facing;
    };
    for (const Case& c : {Case{-10.0, 2}, Case{0.0, 0}, Case{0.5, 1}}) {
        Enemy& f = AddEnemy(0, 0);
        f.MoveTo(c.tx, 100.0, 10);
        EXPECT_EQ(f.facing, c.facing) << c.tx;
        f.MoveTo(300.0, 300.0, 10);  // ignored while the move runs
        EXPECT_EQ(f.moveTarget[0], c.tx);
    }
}

// Lost hit points end an enemy's MoveTo at once, in dialogue too, so an
// enemy without hit points never moves; the boss's move runs on while a
// dialogue runs.
TEST_F(MoversTest, HitPointsEndTheMove)
{
    struct Case {
        bool boss;
        int32_t hp;
        uint8_t talk;
        bool ends;
    };
    const Case cases[] = {{false, 0, 0, true},  {false, 0, 1, true},  {false, 1, 0, false},
                          {true, 0, 0, true},   {true, 0, 1, false},  {true, 1, 0, false}};
    gImageRegistry.Register("NARVDOT", 7601);
    for (const Case& c : cases) {
        gTalk.active = c.talk;
        Enemy& e = AddEnemy(100, 100, c.hp);
        gBoss.x = 100;
        gBoss.y = 100;
        gBoss.hp = c.hp;
        gBoss.moving = 0;
        for (int32_t i = 0; i < 3; ++i) {
            if (c.boss)
                gBoss.MoveTo(200.0, 100.0, 10);
            else
                e.MoveTo(200.0, 100.0, 10);
        }
        const int32_t x = c.boss ? gBoss.x : e.x;
        const uint8_t moving = c.boss ? gBoss.moving : e.moving;
        EXPECT_EQ(x, c.ends ? 100 : 120) << c.boss << " " << c.hp << " " << int(c.talk);
        EXPECT_EQ(moving, c.ends ? 0 : 1) << c.boss << " " << c.hp << " " << int(c.talk);
        gEnemyManager.Clear();
    }
}

// Speed 3 over 90 frames: 60 steps of 3, then 0.1 less on each step, the
// 90th at (nearly) 0; the move then ends with its values cleared.
TEST_F(MoversTest, MoveAtAngleSlowsDownInTheLastThird)
{
    Enemy& e = AddEnemy(100, 200);
    std::vector<double> used;
    for (int32_t step = 0; step < 90; ++step) {
        used.push_back(step == 0 ? 3.0 : e.moveSpeed);
        e.MoveAtAngle(3.0, 0.0, 90);
    }
    for (int32_t i = 0; i < 60; ++i)
        ASSERT_EQ(used[i], 3.0) << i;
    EXPECT_EQ(used[60], 2.9000000953674316);
    EXPECT_EQ(used[61], 2.8000001907348633);
    EXPECT_EQ(used[88], 0.10000061243772507);
    EXPECT_EQ(used[89], 6.109476089477539e-07);
    EXPECT_EQ(e.x, 310);
    EXPECT_EQ(e.y, 200);
    EXPECT_EQ(e.moving, 0);
    EXPECT_EQ(e.moveSpeed, 0.0);
    EXPECT_EQ(e.moveProgress, 0.0);
    EXPECT_EQ(e.moveAngle, 0.0);
    // A negative speed slows down the same way.
    Enemy& back = AddEnemy(300, 200);
    for (int32_t step = 0; step < 60; ++step)
        back.MoveAtAngle(-3.0, 0.0, 90);
    EXPECT_EQ(back.moveSpeed, -2.9000000953674316);
}

// Moves too short for thirds keep their speed; counts of 0 or less make one
// step instead of running for ever.
TEST_F(MoversTest, ShortMovesAtAnAngle)
{
    struct Case {
        int32_t frames, steps, wantX;
    };
    const Case cases[] = {{1, 1, 104}, {2, 2, 108}, {3, 3, 108}, {0, 1, 104}, {-3, 1, 104}};
    for (const Case& c : cases) {
        Enemy& e = AddEnemy(100, 200);
        const int32_t calls = CallsUntilStill(e.moving, [&] { e.MoveAtAngle(4.0, 0.0, c.frames); });
        EXPECT_EQ(calls, c.steps) << c.frames;
        EXPECT_EQ(e.x, c.wantX) << c.frames;
        EXPECT_EQ(e.y, 200) << c.frames;
        gEnemyManager.Clear();
    }
}

// Outside dialogue an enemy without hit points restarts its MoveAtAngle on
// every call and so moves on at a steady speed for ever; in dialogue the
// move runs its course.
TEST_F(MoversTest, MoveAtAngleWithoutHitPoints)
{
    Enemy& e = AddEnemy(100, 200, 0);
    for (int32_t i = 0; i < 10; ++i)
        e.MoveAtAngle(3.0, 0.0, 6);
    EXPECT_EQ(e.x, 130);
    EXPECT_EQ(e.moving, 0);
    gTalk.active = 1;
    for (int32_t i = 0; i < 3; ++i)
        e.MoveAtAngle(3.0, 0.0, 6);
    EXPECT_EQ(e.moving, 1);
}

TEST_F(MoversTest, FacingOfAHeading)
{
    struct Case {
        double angle;
        int32_t facing;
    };
    const Case cases[] = {{0.0, 1},   {89.5, 1},  {90.0, 0},   {90.5, 2},  {180.0, 2}, {270.0, 0},
                          {270.5, 1}, {360.0, 1}, {360.5, 2},  {-1.0, 2},  {-90.0, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(FacingForAngle(c.angle), c.facing) << c.angle;
}

// Frames + 1 steps round the centre, facing untouched.
TEST_F(MoversTest, MoveOnCircle)
{
    Enemy& e = AddEnemy(0, 0);
    e.facing = 3;
    const int32_t want[][2] = {{243, 225}, {238, 232}, {232, 238}, {225, 243}, {217, 246}, {208, 249},
                               {200, 250}, {191, 249}, {182, 246}, {175, 243}, {167, 238}};
    for (int32_t k = 0; k < 11; ++k) {
        ASSERT_TRUE(k == 0 || e.moving != 0) << k;
        e.MoveOnCircle(30.0, 200.0, 200.0, 50.0, 10.0, 10);
        EXPECT_EQ(e.x, want[k][0]) << k;
        EXPECT_EQ(e.y, want[k][1]) << k;
    }
    EXPECT_EQ(e.moving, 0);
    EXPECT_EQ(e.circleFrames, 11);
    EXPECT_EQ(e.facing, 3);
}

// A wander draws its heading by where it starts (one number per started
// move, none while it runs) and moves along it; the body faces left unless
// the heading drawn is exactly 0 or in the right half.
TEST_F(MoversTest, WanderHeadings)
{
    struct Case {
        int32_t x, y, n, offset;
    };
    const Case cases[] = {{100, 200, 90, -90}, {173, 150, 90, -90}, {173, 149, 90, 0},    {174, 200, 180, 180},
                          {274, 149, 180, 0},  {275, 150, 90, 180}, {275, 149, 90, 90}};
    for (const Case& c : cases) {
        RngSeed(kSeed);
        const double want = RngNextInt(c.n) + c.offset;
        const int32_t afterOne = RngNextInt(1 << 30);
        RngSeed(kSeed);
        Enemy& e = AddEnemy(c.x, c.y);
        for (int32_t i = 0; i < 5; ++i)
            e.Wander(2.0, 30);
        EXPECT_EQ(e.moveAngle, want) << c.x << "," << c.y;
        EXPECT_EQ(e.facing, FacingForAngle(want)) << c.x << "," << c.y;
        EXPECT_EQ(RngNextInt(1 << 30), afterOne) << c.x << "," << c.y;
        gEnemyManager.Clear();
    }
    // At (100, 200) the heading lies in -90..0 and faces left but for 0.
    for (int32_t seed = 1; seed < 40; ++seed) {
        RngSeed(seed);
        Enemy& e = AddEnemy(100, 200);
        e.Wander(2.0, 30);
        EXPECT_GE(e.moveAngle, -90.0);
        EXPECT_LE(e.moveAngle, 0.0);
        EXPECT_EQ(e.facing, e.moveAngle == 0.0 ? 1 : 2);
        gEnemyManager.Clear();
    }
}

// The boss's wander near the player: toward the player while it is more
// than 60 pixels away, and back inside x 174..274.
TEST_F(MoversTest, WanderNearThePlayer)
{
    struct Case {
        int32_t bossX;
        double playerX;
        int32_t row;
    };
    const Case cases[] = {{200, 300.0, 0}, {200, 260.5, 0}, {200, 260.0, 1}, {174, 100.0, 0}, {200, 100.0, 2},
                          {200, 139.5, 2}, {274, 400.0, 2}, {273, 250.0, 1}, {230, 230.0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(WanderRowNearPlayer(c.bossX, c.playerX), c.row) << c.bossX << " " << c.playerX;
    gImageRegistry.Register("NARVDOT", 7601);
    gBoss.spriteHandle = 5;
    gBoss.hp = 100;
    gBoss.x = 200;
    gBoss.y = 200;
    gPlayer.x = 100.0;
    RngSeed(kSeed);
    const double want = RngNextInt(90) + 180;
    RngSeed(kSeed);
    gBoss.WanderNearPlayer(2.0, 30);
    EXPECT_EQ(gBoss.moveAngle, want);
    EXPECT_EQ(gBoss.moving, 1);
}

// The boss with the "NARVDOT" sprite keeps its facing when a move starts.
TEST_F(MoversTest, TheNarvSpriteKeepsItsFacing)
{
    gImageRegistry.Register("NARVDOT", 7601);
    for (const int32_t sprite : {7601, 5}) {
        gBoss.spriteHandle = sprite;
        gBoss.hp = 100;
        gBoss.x = 200;
        gBoss.moving = 0;
        gBoss.facing = 4;
        gBoss.MoveTo(100.0, 0.0, 10);
        EXPECT_EQ(gBoss.facing, sprite == 7601 ? 4 : 2);
        gBoss.moving = 0;
        gBoss.facing = 4;
        gBoss.MoveAtAngle(1.0, 0.0, 10);
        EXPECT_EQ(gBoss.facing, sprite == 7601 ? 4 : 1);
    }
}

// While the game is paused or over nothing moves and nothing is drawn; only
// MoveTo's end test runs.
TEST_F(MoversTest, NothingMovesWhilePaused)
{
    Enemy& e = AddEnemy(100, 100);
    e.MoveAtAngle(3.0, 0.0, 30);
    gPauseMenu.gameOver = 1;
    RngSeed(kSeed);
    const int32_t first = RngNextInt(1 << 30);
    RngSeed(kSeed);
    e.MoveAtAngle(3.0, 0.0, 30);
    e.MoveOnCircle(0.0, 0.0, 0.0, 10.0, 1.0, 10);
    e.Wander(3.0, 30);
    Enemy& still = AddEnemy(50, 50);
    still.Wander(3.0, 30);
    EXPECT_EQ(e.x, 103);
    EXPECT_EQ(e.moveProgress, 1.0);
    EXPECT_EQ(still.moving, 0);
    EXPECT_EQ(RngNextInt(1 << 30), first);
    e.moveProgress = 1.0;
    e.MoveTo(300.0, 300.0, 30);
    EXPECT_EQ(e.moving, 0);
    EXPECT_EQ(e.facing, 0);
    EXPECT_EQ(e.x, 103);
}
