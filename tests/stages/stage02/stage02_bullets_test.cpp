// Stage 2's bullet behaviours, one record at a time, and the anchors with
// the water and wall waves they throw up.
#include "services/numeric.h"
#include "stages/stage02/stage02.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>

namespace {

// A stage-2 bullet of a kind at (x, y).
Bullet* SpawnKind(const char* kind, double x, double y, BulletSpawn s = Stage02Shot("MIZUDANLB", 4, 3.0))
{
    s.behaviour = kind;
    return SpawnShot(x, y, s);
}

void Step(Bullet* b, int32_t frames)
{
    for (int32_t i = 0; i < frames; ++i)
        Stage02UpdateBullet(*b);
}

// The frame of its own updates in which a bullet first changes its speed.
int32_t FirstSpeedChange(Bullet* b)
{
    const double start = b->speed;
    for (int32_t frame = 1; frame <= 400; ++frame) {
        Step(b, 1);
        if (b->speed != start)
            return frame;
    }
    return -1;
}

class Stage02BulletTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 2;
        gBoss = Boss();
    }
};

// Flowers hang still for 240 - param frames; braking shots speed up only
// from the age their turn rate gives back in degrees (a hair above a whole
// rate, so one frame later).
TEST_F(Stage02BulletTest, FlowersAndBrakingShotsStartOnTime)
{
    struct Case {
        const char* kind;
        int32_t param;
        double turnRate;  // degrees, as the spawn takes it
        int32_t firstFrame;
    };
    const Case cases[] = {
        {"FLOWER", 0, 0.0, 241},
        {"FLOWER", 240, 0.0, 1},
        {"FLOWER", 100, 0.0, 141},
        {"WSHOT", 0, 30.0, 31},
        {"WSHOT", 0, 9.5, 10},
        {"WSHOT", 0, 0.0, 1},
    };
    for (const Case& c : cases) {
        gBulletManager.ClearAll();
        BulletSpawn s = Stage02Shot("KOORIDANPI", 8, 3.0);
        s.param = c.param;
        s.turnRate = c.turnRate;
        s.speedLimit = 3.0;
        s.accel = 0.025;
        Bullet* b = SpawnKind(c.kind, 200.0, 200.0, s);
        const std::string name = std::string(c.kind) + " " + std::to_string(c.param) + " " + std::to_string(c.turnRate);
        EXPECT_EQ(FirstSpeedChange(b), c.firstFrame) << name;
        EXPECT_EQ(b->angle, 0.0) << name;  // neither kind ever turns
    }
}

// Whirlpool bullets close on the middle at the lap's pace and die in the
// 30 x 30 box round it; the age stands.
TEST_F(Stage02BulletTest, WhirlpoolClosesAtTheLapsPaceAndDiesInTheMiddle)
{
    struct Case {
        const char* kind;
        uint8_t lapTwo;
        double vars4;
        double closing, shrink;
    };
    for (const Case c : {Case{"UZU", 0, 0.0, 1.25, 0.0083}, Case{"UZU", 1, 0.0, 2.5, 0.0166},
                         Case{"UZUO", 0, 3.0, 2.5, 0.0166}}) {
        gBulletManager.ClearAll();
        gStageState.lapTwo = c.lapTwo;
        gBoss.vars[4] = c.vars4;
        BulletSpawn s = Stage02Shot("MIZUDANLB", 4, 3.0);
        s.param = 200;
        s.turnRate = 2.0;
        s.scaled = 1;
        s.scale = 1.0;
        Bullet* b = SpawnKind(c.kind, 0.0, 0.0, s);
        const double rate = b->turnRate;
        Step(b, 2);
        const std::string name = std::string(c.kind) + " LAP " + std::to_string(c.lapTwo + 1);
        const double turn = c.kind == std::string("UZUO") ? c.vars4 * kDegToRad : (c.lapTwo ? rate : rate * 0.5);
        const double distance = 200.0 - c.closing;
        EXPECT_NEAR(b->angle, 2.0 * turn, 1e-12) << name;
        EXPECT_NEAR(b->x, 224.0 + std::cos(b->angle) * distance, 1e-9) << name;
        EXPECT_NEAR(b->y, 240.0 + std::sin(b->angle) * distance, 1e-9) << name;
        EXPECT_NEAR(b->scale, 1.0 - 2.0 * c.shrink, 1e-12) << name;
        EXPECT_EQ(b->age, 1) << name;
    }
    // Under 15 pixels out: gone on the first update.
    gBulletManager.ClearAll();
    BulletSpawn s = Stage02Shot("MIZUDANLB", 4, 3.0);
    s.param = 14;
    Bullet* b = SpawnKind("UZU", 0.0, 0.0, s);
    Step(b, 1);
    EXPECT_EQ(b->dead, 1);
}

// Water turns sideways at the line, counts itself once, and bounces along
// it between the walls; in flood mode it leaves through the side and takes
// one off the boss's count.
TEST_F(Stage02BulletTest, WaterRunsAlongItsLineAndFloods)
{
    gBoss.vars[0] = 300.0;
    struct Case {
        double x, maxTurn;
        double heading;  // after reaching the line
    };
    for (const Case c : {Case{100.0, 0.0, 0.0}, Case{300.0, 0.0, 180.0}, Case{100.0, -1.0, 180.0},
                         Case{300.0, -1.0, 0.0}}) {
        gBulletManager.ClearAll();
        gBoss.vars[1] = 0.0;
        BulletSpawn s = Stage02Shot("MIZUDANLB", 4, 3.0);
        s.speed = 3.0;
        s.angle = 90.0;
        s.maxTurn = c.maxTurn;
        Bullet* b = SpawnKind("WATER", c.x, 298.0, s);
        Step(b, 2);
        EXPECT_NEAR(b->angle * kRadToDeg, c.heading, 1e-5) << c.x << " " << c.maxTurn;
        Step(b, 400);
        EXPECT_EQ(gBoss.vars[1], 1.0);
        EXPECT_EQ(b->dead, 0);
        EXPECT_GE(b->x, 32.0 - 3.0);
        EXPECT_LE(b->x, 416.0 + 3.0);
        EXPECT_NEAR(b->y, 301.0, 1e-3);  // stays on the line
    }
    gBoss.vars[3] = 1.0;
    gBoss.vars[2] = 10.0;
    gBulletManager.ClearAll();
    BulletSpawn s = Stage02Shot("MIZUDANLB", 4, 3.0);
    s.speed = 3.0;
    Bullet* b = SpawnKind("WATER", 400.0, 470.0, s);  // below the field: no bounce
    b->work[1] = 1.0;
    b->work[0] = 1.0;
    for (int32_t i = 0; i < 20 && b->dead == 0; ++i)
        Step(b, 1);
    EXPECT_EQ(b->dead, 1);
    EXPECT_EQ(gBoss.vars[2], 9.0);
}

// An anchor that leaves through a corner makes the left wall's wave only:
// ten wall bullets, the still pair first; the wave is passed on by the
// fast ones in their fifth frame, one moving child and four on top of it.
TEST_F(Stage02BulletTest, CornerAnchorMakesTheLeftWallsWave)
{
    BulletSpawn s = Stage02Shot("MIZUDANLB", 4, 3.0);
    s.killOffscreen = 0;
    Bullet* anchor = SpawnKind("CAnchor", 30.0, 14.0, s);
    Step(anchor, 1);
    std::vector<Bullet*> wave = Bullets();
    ASSERT_EQ(wave.size(), 11u);
    struct Want {
        double y, speed, limit;
        int32_t param;
    };
    const Want want[] = {{-36.0, 1.5, 0.0, 0}, {64.0, 1.5, 0.0, 1}, {-36.0, 2.0, 1.0, 0}, {64.0, 2.0, 1.0, 1},
                         {-36.0, 3.5, 1.0, 0}, {64.0, 3.5, 1.0, 1}};
    const int32_t index[] = {1, 2, 3, 4, 9, 10};
    for (int32_t i = 0; i < 6; ++i) {
        const Bullet* w = wave[index[i]];
        EXPECT_EQ(w->behaviour, "AncWave") << i;
        EXPECT_EQ(w->x, 16.0) << i;
        EXPECT_EQ(w->y, want[i].y) << i;
        EXPECT_EQ(w->speed, want[i].speed) << i;
        EXPECT_EQ(w->speedLimit, want[i].limit) << i;
        EXPECT_EQ(w->param, want[i].param) << i;
        EXPECT_EQ(w->uncancellable, 1) << i;
        EXPECT_NEAR(w->angle * kRadToDeg, 180.0, 1e-5) << i;
    }
    // A fast downward wave bullet passes the wave on at its age 5.
    gBulletManager.ClearAll();
    s.behaviour = "AncWave";
    s.speed = 2.0;
    s.speedLimit = 1.0;
    s.angle = 180.0;
    s.accel = -0.06;
    s.param = 1;
    Bullet* runner = SpawnShot(16.0, 200.0, s);
    Step(runner, 4);
    EXPECT_EQ(Bullets().size(), 1u);
    Step(runner, 1);
    const std::vector<Bullet*> children = Bullets();
    ASSERT_EQ(children.size(), 6u);
    for (int32_t i = 1; i < 6; ++i) {
        EXPECT_EQ(children[i]->x, 16.0) << i;
        EXPECT_NEAR(children[i]->y, 215.0, 1e-5) << i;
        EXPECT_NEAR(children[i]->speed, 2.0 - 0.075, 1e-6) << i;
        EXPECT_EQ(children[i]->speedLimit, i == 1 ? 1.0 : 0.0) << i;
        EXPECT_EQ(children[i]->param, 1) << i;
    }
    // The still ones on top never pass it on.
    Step(children[2], 10);
    EXPECT_EQ(Bullets().size(), 6u);
}

// The anchor sits in the wall 149 frames, flies back and breaks into four
// shots near the boss; water pairs fall from it every 13th age.
TEST_F(Stage02BulletTest, ReturningAnchorComesBackToTheBoss)
{
    gBoss.x = 224.0;
    gBoss.y = 100.0;
    BulletSpawn s = Stage02Shot("MIZUDANLB", 4, 3.0);
    s.killOffscreen = 0;
    s.speed = -4.0;  // moved backwards: a negative speed heads along the angle
    s.angle = 180.0;
    Bullet* anchor = SpawnKind("CAnchor", 224.0, 100.0, s);
    int32_t waterPairs = 0;
    int32_t frames = 0;
    for (; frames < 600 && !anchor->dead; ++frames) {
        const int32_t before = gBulletManager.bulletCount;
        Step(anchor, 1);
        if (anchor->work[0] == 0.0 && gBulletManager.bulletCount == before + 6)
            ++waterPairs;
    }
    EXPECT_EQ(anchor->dead, 1);
    EXPECT_EQ(anchor->work[0], 150.0);
    EXPECT_EQ(anchor->work[1], 1.0);
    EXPECT_GT(waterPairs, 0);
    int32_t burst = 0;
    for (const Bullet* b : Bullets())
        burst += b->colour == 5 && b->appearFrames == 30.0 ? 1 : 0;
    EXPECT_EQ(burst, 4);
}

}  // namespace
