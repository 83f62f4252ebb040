// Stage 4's bullet and laser behaviours, one record at a time.
#include "services/numeric.h"
#include "services/registries.h"
#include "stages/stage04/stage04.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>

namespace {

double Degrees(double radians)
{
    return radians * kRadToDeg;
}

class Stage04BulletTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 4;
        RegisterTestSounds();
    }

    static void Reset(uint8_t lapTwo)
    {
        gBulletManager.ClearAll();
        gStageState.lapTwo = lapTwo;
        for (double& v : gBoss.vars)
            v = 0.0;
    }

    // A stage-4 shot of a kind at (x, y).
    static Bullet* SpawnKind(const char* kind, double x, double y, double speed, double angle, int32_t param)
    {
        return SpawnBehaviour(Stage04Shot("YADANR", 0), kind, x, y, speed, angle, param);
    }

    static void Step(Bullet* b, int32_t frames) { StepBullet(Stage04UpdateBullet, b, frames); }
};

// The param's binary digits, highest first, pick the turns: 0 turns +45,
// 1 turns -45; a param beyond the digits never turns.
TEST_F(Stage04BulletTest, TreeTurnsByTheDigitsOfItsParam)
{
    struct Case {
        uint8_t lapTwo;
        int32_t param;
        double at60, at75, at91;  // heading in degrees after these ages
    };
    for (const Case c : {Case{0, 0, 45, 45, 90}, Case{0, 1, 45, 45, 0}, Case{0, 2, -45, -45, 0},
                         Case{0, 3, -45, -45, -90}, Case{0, 5, 0, 0, 0}, Case{1, 5, -45, 0, -45},
                         Case{1, 0, 45, 90, 135}, Case{1, 7, -45, -90, -135}}) {
        Reset(c.lapTwo);
        Bullet* b = SpawnKind("TREE", 200.0, 200.0, 1.0, 0.0, c.param);
        const std::string label = "lap " + std::to_string(c.lapTwo + 1) + " param " + std::to_string(c.param);
        Step(b, 59);
        EXPECT_NEAR(Degrees(b->angle), 0.0, 1e-4) << label;
        Step(b, 1);
        EXPECT_NEAR(Degrees(b->angle), c.at60, 1e-4) << label;
        Step(b, 15);
        EXPECT_NEAR(Degrees(b->angle), c.at75, 1e-4) << label;
        Step(b, 16);
        EXPECT_NEAR(Degrees(b->angle), c.at91, 1e-4) << label;
    }
}

// The frames spent sidestepping and the side of the first step; on LAP 1
// param 3's second step is one frame short.
TEST_F(Stage04BulletTest, SlideSidestepsByLapAndParam)
{
    struct Case {
        uint8_t lapTwo;
        int32_t param;
        int32_t sideFrames;
        double firstSide;  // heading in degrees during the first step
    };
    for (const Case c : {Case{0, 0, 20, 90}, Case{0, 2, 20, -90}, Case{0, 3, 19, -90}, Case{1, 5, 15, -90},
                         Case{1, 0, 15, 90}, Case{0, 9, 0, 0}}) {
        Reset(c.lapTwo);
        Bullet* b = SpawnKind("SLIDE", 200.0, 200.0, 2.0, 0.0, c.param);
        const std::string label = "lap " + std::to_string(c.lapTwo + 1) + " param " + std::to_string(c.param);
        int32_t sideFrames = 0;
        for (int32_t age = 1; age < 100; ++age) {
            Step(b, 1);
            if (b->speed > 2.0)
                ++sideFrames;
            if (age == 30) {
                EXPECT_NEAR(Degrees(b->angle), c.firstSide, 1e-4) << label;
            }
        }
        EXPECT_EQ(sideFrames, c.sideFrames) << label;
        EXPECT_NEAR(Degrees(b->angle), 0.0, 1e-4) << label;
        EXPECT_DOUBLE_EQ(b->speed, 2.0) << label;
    }
}

// Knives by image after the ball leaves the box; a corner gives rows and
// columns.
TEST_F(Stage04BulletTest, SprashBurstsIntoKnivesWhereItLeaves)
{
    struct Case {
        uint8_t lapTwo;
        double x, y, angle;
        int32_t rows, columns;  // KNIFEPI in rows, knives in columns
        double columnY;
    };
    for (const Case c : {Case{0, -30.0, 600.0, 180.0, 220, 150, 464.0}, Case{1, 478.0, 200.0, 0.0, 220, 0, 0.0},
                         Case{1, 200.0, -46.0, 270.0, 0, 220, 16.0}, Case{0, 200.0, -46.0, 270.0, 0, 150, 16.0},
                         Case{0, 200.0, 200.0, 0.0, 0, 0, 0.0}}) {
        Reset(c.lapTwo);
        const int32_t before = Plays("DON");
        Bullet* ball = SpawnKind("SPRASH", c.x, c.y, 3.0, c.angle, 0);
        Step(ball, 1);
        const bool burst = c.rows + c.columns > 0;
        EXPECT_EQ(ball->dead, burst ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(Plays("DON") - before, burst ? 1 : 0) << c.x << "," << c.y;
        int32_t rows = 0, columns = 0;
        for (const Bullet* b : Bullets()) {
            if (b == ball)
                continue;
            EXPECT_EQ(b->behaviour, "NORMAL");
            if (b->angle == 0.0 || std::abs(Degrees(b->angle) - 180.0) < 1e-3) {
                ++rows;
            } else {
                ++columns;
                EXPECT_EQ(b->y, c.columnY);
            }
        }
        EXPECT_EQ(rows, c.rows) << c.x << "," << c.y;
        EXPECT_EQ(columns, c.columns) << c.x << "," << c.y;
    }
    // LAP 1 columns: the last knife of the last column, green and fast.
    Reset(0);
    Step(SpawnKind("SPRASH", 200.0, 530.0, 0.0, 0.0, 0), 1);
    const Bullet* last = Bullets().back();
    EXPECT_EQ(last->x, 416.0);
    EXPECT_EQ(last->image, gImageRegistry.Get("KNIFEG"));
    EXPECT_NEAR(last->speed, 1.5 + 0.05 * 49, 1e-5);
}

// A hop: 30 frames of arc 60 high moving right, 30 standing, over again.
// Heading exactly right, the sprite angle gets 135 added (in radians).
TEST_F(Stage04BulletTest, JumpHopsAlongItsGroundLine)
{
    Bullet* b = SpawnKind("JUMP", 100.0, 300.0, 2.0, 0.0, 0);
    const auto arc = [](int32_t t) {
        const float a = static_cast<float>(6 * t * kDegToRad);
        return 300.0 - 60.0 * static_cast<float>(std::sin(a));
    };
    struct Point {
        int32_t frames;  // after this many frames
        double x, y;
    };
    int32_t done = 0;
    for (const Point p : {Point{1, 102.0, arc(1)}, Point{15, 130.0, 240.0}, Point{29, 158.0, arc(29)},
                          Point{59, 158.0, arc(29)}, Point{60, 160.0, 300.0}, Point{61, 162.0, arc(1)}}) {
        Step(b, p.frames - done);
        done = p.frames;
        EXPECT_EQ(b->x, p.x) << p.frames;
        EXPECT_NEAR(b->y, p.y, 1e-4) << p.frames;
    }
    EXPECT_EQ(b->angle, 135.0);
}

// A moon stops and bounces at each wall, publishes where it is and, on
// LAP 2 only, flips its toggle; the rabbits about it then turn round and
// change sprite.
TEST_F(Stage04BulletTest, MoonBouncesAndItsRabbitsTurnOnLapTwo)
{
    gImageRegistry.Register("USAGIW", 701);
    gImageRegistry.Register("USAGIW2", 702);
    for (const uint8_t lapTwo : {uint8_t{0}, uint8_t{1}}) {
        Reset(lapTwo);
        const int32_t bells = Plays("BELL");
        Bullet* moon = SpawnKind("REFLECTLUNA", 380.0, 200.0, 5.0, 0.0, 1);
        moon->accel = 1.0;
        moon->speedLimit = 5.0;
        BulletSpawn r = Stage04Shot("USAGIW", 0);
        r.behaviour = "RABBIT";
        r.scale = 1.0;  // moon 1
        r.param = 40;
        r.turnRate = 10.0;  // degrees
        Bullet* rabbit = SpawnShot(0.0, 0.0, r);
        Step(moon, 1);  // inside still
        Step(rabbit, 1);
        EXPECT_EQ(gBoss.vars[0], moon->x);
        EXPECT_NEAR(rabbit->x, moon->x + 40.0 * std::cos(Radians(-10.0)), 1e-4);
        Step(moon, 1);  // past 384: mirrored back, stopped, heading left
        EXPECT_EQ(Plays("BELL") - bells, 1);
        EXPECT_EQ(moon->speed, 1.0);  // stopped, then one step of speed
        EXPECT_LT(moon->x, 384.0);
        EXPECT_EQ(gBoss.vars[0], moon->x);
        EXPECT_EQ(gBoss.vars[1], moon->y);
        EXPECT_EQ(gBoss.vars[6], lapTwo ? 1.0 : 0.0);
        const double orbit = rabbit->work[1];
        Step(rabbit, 1);
        EXPECT_NEAR(rabbit->work[1] - orbit, Radians(lapTwo ? 10.0 : -10.0), 1e-6);
        EXPECT_EQ(rabbit->image, lapTwo ? 702 : 701);
        EXPECT_EQ(rabbit->age, 2);
    }
}

// The bounces allowed by param: the third wall is passed.
TEST_F(Stage04BulletTest, PoifulBouncesAsOftenAsItsParam)
{
    Bullet* b = SpawnKind("POIFUL", 30.0, 200.0, 10.0, 180.0, 2);
    Step(b, 1);  // past the left wall
    EXPECT_EQ(b->work[0], 1.0);
    b->x = 420.0;
    Step(b, 1);  // right wall
    EXPECT_EQ(b->work[0], 2.0);
    EXPECT_NEAR(Degrees(b->angle), 180.0, 1e-4);
    b->x = 20.0;
    Step(b, 1);
    EXPECT_EQ(b->work[0], 2.0);
    EXPECT_LT(b->x, 20.0);
}

// The ring's radius grows from the second frame for 59 frames of every 60,
// and the bullet is gone past 500.
TEST_F(Stage04BulletTest, MoonRingGrowsInSpurts)
{
    BulletSpawn s = Stage04Shot("YADANR", 0);
    s.behaviour = "MOON";
    s.scale = 10.0;
    s.accel = 1.0;
    Bullet* b = SpawnShot(0.0, 0.0, s);
    Step(b, 1);
    EXPECT_EQ(b->work[0], 0.0);
    EXPECT_EQ(b->x, 234.0);
    Step(b, 1);
    EXPECT_EQ(b->work[0], 1.0);
    Step(b, 57);  // the age comes round to 0 at the end of frame 59
    EXPECT_EQ(b->age, 0);
    EXPECT_EQ(b->work[1], 0.0);
    const double r = b->work[0];
    Step(b, 1);  // age 0: no growth
    EXPECT_EQ(b->work[0], r);
    while (!b->dead && b->age < 100000)
        Step(b, 1);
    EXPECT_GT(b->work[0], 500.0);
}

// With no bounce allowed the laser turns home at once; with one it turns
// only after the wall, and only once.
TEST_F(Stage04BulletTest, RabbitLaserBouncesThenHeadsForTheBoss)
{
    gBoss.x = 224;
    gBoss.y = 100;
    for (const int32_t param : {0, 1}) {
        gBulletManager.ClearAll();
        LaserArgs a;
        a.x = 400.0;
        a.y = 300.0;
        a.angle = 0.0;
        a.speed = 20.0;
        a.behaviour = "RABBITLASER";
        a.param = param;
        Laser* l = SpawnLaser(a);
        Stage04UpdateLaser(*l);
        LaserNode& head = *l->Head();
        if (param == 1) {
            EXPECT_EQ(l->work[5], 1.0);
            EXPECT_EQ(head.x, 412.0);  // 420 mirrored at 416
            EXPECT_EQ(l->work[6], 0.0);
            Stage04UpdateLaser(*l);
        }
        EXPECT_EQ(l->work[6], 1.0) << param;
        const double home = std::atan2(100.0 - head.y, 224.0 - head.x);
        EXPECT_EQ(head.angle, home) << param;
        Stage04UpdateLaser(*l);
        EXPECT_EQ(head.angle, home) << param;
    }
}

}  // namespace
