// Stage 13's bullet behaviours, one record at a time: shots that vanish,
// bursting shells and their falling sparks, the speed swing, the three
// wraps and the mirror flight.
#include "play/boss.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage13/stage13.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>

namespace {

class Stage13BulletTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 13;
        RegisterTestSounds();
        Reset(0);
    }

    static void Reset(uint8_t lapTwo)
    {
        gBulletManager.ClearAll();
        gBulletManager.nextId = 0;
        gStageState.lapTwo = lapTwo;
        for (double& v : gBoss.vars)
            v = 0.0;
    }

    static Bullet* SpawnKind(const char* kind, double x, double y, double speed, double angle, int32_t param = 0)
    {
        return SpawnBehaviour(BulletSpawn{}, kind, x, y, speed, angle, param);
    }

    static void Step(Bullet* b, int32_t frames) { StepBullet(Stage13UpdateBullet, b, frames); }

    static int32_t CountKind(const char* kind)
    {
        int32_t n = 0;
        for (const Bullet* b : Bullets())
            n += b->behaviour == kind;
        return n;
    }
};

TEST_F(Stage13BulletTest, NoOutBulletGoesAtItsAge)
{
    struct Case {
        int32_t param, frames;
        bool dead;
    };
    for (const Case c : {Case{1, 1, true}, Case{3, 2, false}, Case{3, 3, true}, Case{0, 50, false}}) {
        Reset(0);
        Bullet* b = SpawnKind("NOOUT", 200.0, 200.0, 2.0, 0.0, c.param);
        Step(b, c.frames);
        EXPECT_EQ(b->dead != 0, c.dead) << c.param << "/" << c.frames;
        EXPECT_EQ(b->x, 200.0 + 2.0 * c.frames) << c.param;
    }
}

// A shell bursts at age == param into three fans (LAP 2 more sparks), all
// from one drawn heading, and flies on; with param 0 it never bursts.
TEST_F(Stage13BulletTest, ShellBurstsIntoThreeFansOfSparks)
{
    struct Case {
        uint8_t lapTwo;
        int32_t param, frames, sparks;
    };
    for (const Case c : {Case{0, 5, 5, 19}, Case{1, 5, 5, 23}, Case{0, 5, 4, 0}, Case{0, 0, 200, 0}}) {
        Reset(c.lapTwo);
        const int32_t heading = Draws(11, 360)[0];
        const int32_t bans = Plays("BAN");
        Bullet* shell = SpawnKind("FIREWORKS", 200.0, 300.0, 3.0, 270.0, c.param);
        Step(shell, c.frames);
        ASSERT_EQ(CountKind("GRAVITY"), c.sparks) << c.lapTwo << "/" << c.frames;
        EXPECT_EQ(shell->dead, 0);
        EXPECT_NEAR(shell->y, 300.0 - 3.0 * c.frames, 1e-9);
        if (c.sparks == 0)
            continue;
        EXPECT_EQ(Plays("BAN"), bans + 1);
        const Bullet* first = Bullets()[1];
        EXPECT_NEAR(first->angle, Radians(heading), 1e-6);
        EXPECT_EQ(first->killOffscreen, 0);
        EXPECT_EQ(first->image, gImageRegistry.Get("SYOUDANR"));
        EXPECT_EQ(Bullets().back()->image, gImageRegistry.Get("OODAMAO"));
        EXPECT_EQ(Bullets().back()->speed, 1.0);
    }
}

// A spark slows to a stop while falling ever faster; it goes only below
// y 560, never on leaving the field otherwise.
TEST_F(Stage13BulletTest, SparkFallsAndGoesOnlyBelow560)
{
    Bullet* b = SpawnKind("GRAVITY", 200.0, 100.0, 0.0, 0.0);
    Step(b, 2);
    EXPECT_NEAR(b->y, 100.0125, 1e-5);  // 0, then 0.0125 (single precision)
    EXPECT_EQ(b->age, 1);
    b->y = 560.0;
    b->work[0] = 0.0;
    Step(b, 1);
    EXPECT_EQ(b->dead, 0);
    b->x = -900.0;
    Step(b, 1);
    EXPECT_EQ(b->dead, 1);
}

// The speed swings at param and 2 param frames with a sprite swap and a
// flash; param 0 never swings.
TEST_F(Stage13BulletTest, ReverseSwingsItsSpeedAndSprite)
{
    struct Case {
        int32_t param, frames;
        const char* image;
        double accel, limit;
        uint8_t appearing;
    };
    const Case cases[] = {
        {10, 9, "HANTENR", -0.1, 1.0, 0},
        {10, 10, "KOMEDANR", 0.1, 3.0, 1},
        {10, 20, "HANTENR", -0.1, 1.0, 1},
        {0, 40, "HANTENR", -0.1, 1.0, 0},
    };
    for (const Case& c : cases) {
        Reset(0);
        BulletSpawn s = Stage13Shot("HANTENR", 0, 3.0, 4.5, 0.0);
        s.behaviour = "REVERSE";
        s.speed = 3.0;
        s.speedLimit = 1.0;
        s.accel = -0.1;
        s.param = c.param;
        Bullet* b = SpawnShot(200.0, 200.0, s);
        b->appearing = 0;
        Step(b, c.frames);
        EXPECT_EQ(b->image, gImageRegistry.Get(c.image)) << c.param << "/" << c.frames;
        EXPECT_NEAR(b->accel, c.accel, 1e-12) << c.frames;
        EXPECT_EQ(b->speedLimit, c.limit) << c.frames;
        EXPECT_EQ(b->appearing, c.appearing) << c.frames;
    }
}

TEST_F(Stage13BulletTest, WrapsRoundTheField)
{
    struct Case {
        const char* kind;
        double x, y, angle;
        int32_t param;
        double wantX, wantY;
        int32_t wraps;
    };
    const Case cases[] = {
        // Left out at 432 with no second wrap in the same frame.
        {"LOOP", 15.0, 200.0, 180.0, 0, 431.0, 200.0, 0},
        {"LOOP", 433.0, 200.0, 0.0, 0, 17.0, 200.0, 0},
        // param 0: the top edge is not wrapped.
        {"LOOP", 200.0, -1.0, 270.0, 0, 200.0, -2.0, 0},
        {"LOOP", 200.0, -1.0, 270.0, 1, 200.0, 479.0, 1},
        {"LOOPAM", 15.0, 200.0, 180.0, 0, 399.0, 200.0, 0},
        {"LOOPAM", 200.0, -1.0, 270.0, 2, 200.0, 447.0, 1},
        // Two wraps in one frame: two counts, one recolour by the new count.
        {"LOOPAB", 15.0, -1.0, 180.0, 0, 398.5, 448.0, 2},
    };
    for (const Case& c : cases) {
        Reset(0);
        Bullet* b = SpawnKind(c.kind, c.x, c.y, 1.0, c.angle, c.param);
        Step(b, 1);
        EXPECT_NEAR(b->x, c.wantX, 1e-6) << c.kind << " " << c.x << "," << c.y;
        EXPECT_NEAR(b->y, c.wantY, 1e-6) << c.kind << " " << c.x << "," << c.y;
        EXPECT_EQ(b->work[0], c.wraps) << c.kind;
    }
    const Bullet* counted = Bullets()[0];
    EXPECT_EQ(counted->image, gImageRegistry.Get("YADANB"));
    EXPECT_EQ(counted->colour, 5);
    EXPECT_EQ(counted->speed, 1.5);
    EXPECT_EQ(counted->appearing, 1);
}

// After five counted wraps a LOOPAB bullet leaves the field like any other.
TEST_F(Stage13BulletTest, CountedWrapsStopAfterFive)
{
    Bullet* b = SpawnKind("LOOPAB", 15.0, 200.0, 1.0, 180.0);
    const char* images[] = {"YADANPU", "YADANB", "YADANG", "YADANY", "YADANY"};
    for (int32_t i = 0; i < 5; ++i) {
        b->x = 15.0;
        Step(b, 1);
        EXPECT_EQ(b->image, gImageRegistry.Get(images[i])) << i;
    }
    b->x = 15.0;
    Step(b, 1);
    EXPECT_EQ(b->work[0], 5.0);
    EXPECT_EQ(b->speed, 3.5);
    EXPECT_LT(b->x, 16.0);
}

// While the boss's mirror is on, a bullet flies in 90 frames to its mirror
// point through (224, 240), turning 180 degrees, and can be neither grazed
// nor hit; a mirror cut short leaves it half way.
TEST_F(Stage13BulletTest, MirrorFlightThroughTheCentre)
{
    struct Case {
        int32_t frames;
        double x, y;
    };
    for (const Case c : {Case{90, 348.0, 380.0}, Case{45, 224.0, 240.0}}) {
        Reset(0);
        Bullet* b = SpawnKind("HANTEN", 100.0, 100.0, 2.0, 0.0, 1);
        const double heading = b->angle;
        gBoss.vars[0] = 1.0;
        Step(b, c.frames);
        // Single precision: within a thousandth of a pixel.
        EXPECT_NEAR(b->x, c.x, 1e-3) << c.frames;
        EXPECT_NEAR(b->y, c.y, 1e-3) << c.frames;
        EXPECT_NEAR(b->angle, heading + c.frames * 0.03490658476948738, 1e-5) << c.frames;
        EXPECT_EQ(b->collidable, 0);
        EXPECT_EQ(b->alpha, 160);
        EXPECT_EQ(b->age, 1);
        // The flight's length, squares, sum and root each rounded to single
        // precision (a full-precision hypotenuse is 374.03743128...).
        EXPECT_EQ(b->work[3], 374.0374450683594);
        gBoss.vars[0] = 0.0;
        Step(b, 1);
        EXPECT_EQ(b->collidable, 1);
        EXPECT_EQ(b->alpha, 254);
        EXPECT_EQ(b->work[0], 0.0);
        EXPECT_EQ(b->age, 2);
    }
}

// Off the mirror, a HANTEN bullet with param set goes at age 540.
TEST_F(Stage13BulletTest, MirroredBulletLifetime)
{
    for (const int32_t param : {0, 1}) {
        Reset(0);
        Bullet* b = SpawnKind("HANTEN", 200.0, 200.0, 0.0, 0.0, param);
        Step(b, 539);
        EXPECT_EQ(b->dead, 0) << param;
        Step(b, 1);
        EXPECT_EQ(b->dead, param) << param;
    }
}

}  // namespace
