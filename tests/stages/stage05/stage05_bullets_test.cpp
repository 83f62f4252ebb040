// Stage 5's bullet and laser behaviours, one record at a time: the knives
// and their one bounce, the robots' shots bursting at the edge, the surging
// drops, the rising shells and their grains, the orbiting shells, the dive
// line, the sensor lines' trip and swell, and the cross lines' cycle.
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage05/stage05.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

double Degrees(double radians)
{
    return radians * kRadToDeg;
}

class Stage05BulletTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 5;
        RegisterTestSounds();
    }

    static void Reset(uint8_t lapTwo)
    {
        ClearField(lapTwo);
        for (double& v : gBoss.vars)
            v = 0.0;
        for (double& p : gStageState.param)
            p = 0.0;
    }

    static Bullet* SpawnKind(const char* kind, double x, double y, double speed, double angle, int32_t param = 0)
    {
        return SpawnBehaviour(Stage05Shot("KNIFEW", 9, 0.0, 3.0, 4.5), kind, x, y, speed, angle, param);
    }

    static void Step(Bullet* b, int32_t frames) { StepBullet(Stage05UpdateBullet, b, frames); }
};

// At age 30 a thrower inside the field releases its knives across its
// heading (LAP 1 two at +90 and +270, LAP 2 four from +45); outside, none.
TEST_F(Stage05BulletTest, KnifeThrowerReleasesKnivesAtAge30)
{
    struct Case {
        uint8_t lapTwo;
        double x;
        std::vector<double> headings;
        double speed;
    };
    const Case cases[] = {
        {0, 200.0, {100.0, 280.0}, 2.125},
        {1, 200.0, {55.0, 145.0, 235.0, 325.0}, 2.5},
        {0, 20.0, {}, 0.0},
    };
    for (const Case& c : cases) {
        Reset(c.lapTwo);
        Bullet* b = SpawnKind("RKNIFEP", c.x, 200.0, 0.0, 10.0);
        b->age = 1;
        Step(b, 29);
        EXPECT_EQ(gBulletManager.bulletCount, 1);
        Step(b, 1);
        std::vector<double> headings;
        for (Bullet* k : Bullets()) {
            if (k->behaviour != "RKNIFEC")
                continue;
            headings.push_back(std::round(Degrees(k->angle) * 1000.0) / 1000.0);
            EXPECT_EQ(k->speed, c.speed);
            EXPECT_EQ(k->image, gImageRegistry.Get("KNIFEPU"));
        }
        EXPECT_EQ(headings, c.headings) << c.x;
        EXPECT_EQ(b->age, 31);
    }
}

// A knife outside the field is mirrored back once (both walls at a
// corner, counting 2) and turns dark; a second exit is not reflected.
TEST_F(Stage05BulletTest, KnifeBouncesOnce)
{
    struct Case {
        double x, y, angle;   // a knife standing still here
        double wantX, wantY;  // after the frame
        double bounces;
    };
    const Case cases[] = {
        {30.0, 200.0, 180.0, 34.0, 200.0, 1},
        {420.0, 200.0, 0.0, 412.0, 200.0, 1},
        {30.0, 10.0, 225.0, 34.0, 22.0, 2},  // the corner
        {200.0, 470.0, 90.0, 200.0, 458.0, 1},
    };
    for (const Case& c : cases) {
        Reset(0);
        Bullet* b = SpawnKind("RKNIFEC", c.x, c.y, 0.0, c.angle);
        Step(b, 1);
        EXPECT_NEAR(b->x, c.wantX, 1e-3) << c.x << "," << c.y;
        EXPECT_NEAR(b->y, c.wantY, 1e-3) << c.x << "," << c.y;
        EXPECT_EQ(b->work[0], c.bounces);
        EXPECT_EQ(b->image, gImageRegistry.Get("KNIFEDB"));
        b->x = 20.0;
        Step(b, 1);
        EXPECT_EQ(b->x, 20.0) << "not reflected again";
    }
}

// A robot's shot is gone once outside 10..438 x -6..486 (though not killed
// off screen by the engine); on LAP 2 it bursts into 25 shots there first.
TEST_F(Stage05BulletTest, GunShotBurstsAtTheEdgeOnLapTwo)
{
    struct Case {
        uint8_t lapTwo;
        double x, y;
        int32_t left;  // bullets after the frame, the shot included while alive
    };
    for (const Case c : {Case{0, 9.0, 200.0, 0}, Case{1, 9.0, 200.0, 25}, Case{1, 439.0, 200.0, 25},
                         Case{1, 200.0, 487.0, 25}, Case{1, 10.0, -6.0, 1}, Case{0, 438.0, 486.0, 1}}) {
        Reset(c.lapTwo);
        SpawnKind("GUN", c.x, c.y, 0.0, 0.0);
        UpdateBullets();
        EXPECT_EQ(gBulletManager.bulletCount, c.left) << c.x << "," << c.y;
    }
}

// The drops stand still until their age passes param, surge to the limit,
// slow to a stop, rest (WAVE 240 / 150 frames, WAVE2 55 / 10) and go again.
TEST_F(Stage05BulletTest, SurgingDropsWaitSurgeAndRest)
{
    struct Case {
        const char* kind;
        uint8_t lapTwo;
        int32_t rest;
    };
    for (const Case c : {Case{"WAVE", 0, 240}, Case{"WAVE", 1, 150}, Case{"WAVE2", 0, 55}, Case{"WAVE2", 1, 10}}) {
        Reset(c.lapTwo);
        Bullet* b = SpawnKind(c.kind, 200.0, 100.0, 0.0, 90.0, 20);
        b->speedLimit = 1.5;
        b->accel = 0.5;
        b->age = 1;
        Step(b, 20);
        EXPECT_EQ(b->y, 100.0) << c.kind;
        Step(b, 3);  // 0.5, 1.0, 1.5 (the limit: the acceleration turns)
        EXPECT_EQ(b->speed, 1.5) << c.kind;
        EXPECT_EQ(b->accel, -0.5) << c.kind;
        Step(b, 3);  // 1.0, 0.5, 0.0: resting
        EXPECT_EQ(b->speed, 0.0) << c.kind;
        EXPECT_EQ(b->work[1], 1.0) << c.kind;
        const double y = b->y;
        Step(b, c.rest - 1);
        EXPECT_EQ(b->work[1], 1.0) << c.kind;
        Step(b, 1);
        EXPECT_EQ(b->work[1], 0.0) << c.kind;
        EXPECT_EQ(b->y, y) << c.kind;
        Step(b, 1);
        EXPECT_EQ(b->speed, 0.5) << c.kind;
    }
    // Only WAVE dies below 480.
    for (const char* kind : {"WAVE", "WAVE2"}) {
        Reset(0);
        Bullet* b = SpawnKind(kind, 200.0, 481.0, 0.0, 90.0);
        Step(b, 1);
        EXPECT_EQ(b->dead, std::string(kind) == "WAVE" ? 1 : 0) << kind;
    }
}

// A rising shell bounces off the side walls and at its line (128, or the
// dive line 240 - depth) leaves one grain heading 180 + a draw of 0..180.
TEST_F(Stage05BulletTest, RisingShellsLeaveAGrainAtTheirLine)
{
    struct Case {
        const char* kind;
        double depth;
        double y;         // just at the line
        const char* grain;
        uint8_t killOffscreen;
    };
    for (const Case c : {Case{"KIHOUDAN", 0.0, 128.0, "NORMAL", 1}, Case{"KIHOUDANOD", 0.0, 240.0, "NORMALOD", 0},
                         Case{"KIHOUDANOD", 300.0, -60.0, "NORMALOD", 0}}) {
        Reset(0);
        gBoss.vars[kStage05DiveDepthVar] = c.depth;
        Bullet* above = SpawnKind(c.kind, 200.0, c.y + 0.5, 1.0, 270.0);
        Step(above, 1);
        EXPECT_EQ(above->dead, 0) << c.kind << c.depth;
        const int32_t draw = Draws(7, 180).front();
        Step(above, 1);
        EXPECT_EQ(above->dead, 1) << c.kind << c.depth;
        const std::vector<Bullet*> all = Bullets();
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[1]->behaviour, c.grain);
        EXPECT_NEAR(Degrees(all[1]->angle), 180 + draw, 1e-4);
        EXPECT_EQ(all[1]->killOffscreen, c.killOffscreen);
    }
    Reset(0);
    Bullet* b = SpawnKind("KIHOUDAN", 30.0, 300.0, 0.0, 180.0);
    Step(b, 1);
    EXPECT_EQ(b->x, 34.0);
    EXPECT_NEAR(Degrees(b->angle), 0.0, 1e-4);
}

// The dive's grains die above 16 - depth.
TEST_F(Stage05BulletTest, DiveGrainsDieAtTheMovingTop)
{
    for (const double depth : {0.0, 500.0}) {
        Reset(0);
        gBoss.vars[kStage05DiveDepthVar] = depth;
        Bullet* b = SpawnKind("NORMALOD", 200.0, 16.5 - depth, 1.0, 270.0);
        Step(b, 1);
        EXPECT_EQ(b->dead, 1) << depth;
        Bullet* c = SpawnKind("NORMALOD", 200.0, 17.5 - depth, 1.0, 270.0);
        Step(c, 1);
        EXPECT_EQ(c->dead, 0) << depth;
    }
}

// The big shells orbit (224, 240) at half a degree a frame of age,
// clockwise on LAP 2, on a radius growing 0.75 a frame until past 150.
TEST_F(Stage05BulletTest, BigShellsOrbitTheCentre)
{
    struct Case {
        uint8_t lapTwo;
        int32_t frames;   // frames run after the first
        double radius;    // of the last position
    };
    for (const Case c : {Case{0, 100, 75.0}, Case{1, 100, 75.0}, Case{0, 400, 150.75}}) {
        Reset(c.lapTwo);
        Bullet* b = SpawnKind("BIGKIHOU", 0.0, 0.0, 0.0, 90.0);
        b->age = 1;
        Step(b, c.frames + 1);
        const double a = (90.0 + (c.lapTwo ? 0.5 : -0.5) * (c.frames + 1)) * kDegToRad;
        EXPECT_NEAR(b->work[0], std::min(c.radius + 0.75, 150.75), 1e-3);
        EXPECT_NEAR(b->x, 224.0 + c.radius * std::cos(a), 1e-2) << c.frames;
        EXPECT_NEAR(b->y, 240.0 + c.radius * std::sin(a), 1e-2) << c.frames;
    }
}

// ---- Lasers ---------------------------------------------------------------------

class Stage05LaserTest : public Stage05BulletTest {
protected:
    static Laser* Sensor(double x, double y, int32_t param)
    {
        return gBulletManager.SpawnLaser(Stage05ThinLine(x, y, param == 0 ? 270.0 : 180.0, "SLASERLB", 4, "SENSOR",
                                                         20, param));
    }

    static void Run(Laser* l, int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i)
            Stage05UpdateLaser(*l);
    }
};

// A vertical line sweeps 3.87 a frame for 120 frames; a player on it trips
// the flag only from age 121; the line then swells for 13 frames (deadly
// from its 9th), holds, shrinks and is thin and armed again after 91.
TEST_F(Stage05LaserTest, SensorTripsFromAge121AndSwells)
{
    Reset(0);
    gPlayer.x = 160.0;
    gPlayer.y = 400.0;
    Laser* l = Sensor(160.0, -2.0, 0);
    Run(l, 120);
    EXPECT_NEAR(l->Head()->y, -2.0 + 120 * 3.87, 1e-2);
    EXPECT_EQ(gStageState.GetParam(kStage05VerticalSensorFlag), 0.0);
    Run(l, 1);  // age 121: tripped, state 1
    EXPECT_EQ(gStageState.GetParam(kStage05VerticalSensorFlag), 1.0);
    EXPECT_EQ(l->work[7], 1.0);
    Run(l, 1);  // state 1: the sound
    EXPECT_EQ(Plays("LVUN"), 1);
    Run(l, 9);  // states 2..10: swelling from 3
    EXPECT_EQ(l->collidable, 0);
    EXPECT_NEAR(l->Head()->halfWidth, 2.0 + 8 * 0.94, 1e-4);
    Run(l, 1);
    EXPECT_EQ(l->collidable, 1);
    Run(l, 4);  // to state 16: full
    EXPECT_NEAR(l->Head()->halfWidth, 2.0 + 13 * 0.94, 1e-4);
    EXPECT_NEAR(l->Head()->grazeRadius, 13 * 2.15, 1e-4);
    Run(l, 70);  // to state 86
    EXPECT_EQ(l->collidable, 1);
    Run(l, 1);
    EXPECT_EQ(l->collidable, 0);
    Run(l, 4);  // state 91: thin and re-armed
    EXPECT_EQ(l->work[7], 0.0);
    EXPECT_EQ(l->Head()->halfWidth, 2.0);
    EXPECT_EQ(l->Head()->hitRadius, 0.0);
    EXPECT_EQ(gStageState.GetParam(kStage05VerticalSensorFlag), 0.0);
    gPlayer.x = 100.0;
    Run(l, 5);
    EXPECT_EQ(gStageState.GetParam(kStage05VerticalSensorFlag), 0.0);
}

// Lines of one orientation share the flag: a line that has not seen the
// player swells with the one that has, at most one frame behind; the other
// orientation stays armed. GetParam answers -1 outside 0..4.
TEST_F(Stage05LaserTest, SensorLinesShareTheirFlag)
{
    Reset(0);
    gPlayer.x = 288.0;
    gPlayer.y = 400.0;
    Laser* first = Sensor(160.0, -2.0, 0);
    Laser* second = Sensor(288.0, -2.0, 0);
    Laser* across = Sensor(32.0, 165.0, 1);
    for (int32_t i = 0; i < 140; ++i)
        UpdateLasers();
    EXPECT_EQ(gStageState.GetParam(kStage05VerticalSensorFlag), 1.0);
    EXPECT_EQ(gStageState.GetParam(kStage05HorizontalSensorFlag), 0.0);
    EXPECT_EQ(second->work[7] - first->work[7], 1.0);
    EXPECT_EQ(across->work[7], 0.0);
    EXPECT_GT(first->Head()->halfWidth, 2.0);
    for (const int32_t index : {-1, 5})
        EXPECT_EQ(gStageState.GetParam(index), -1.0);
}

// The cross lines' cycle: collidable from the table's age, half width 22.4
// at the top of the swell on both laps, and the age set back at the end.
TEST_F(Stage05LaserTest, CrossLinesCycle)
{
    struct Case {
        const char* kind;
        uint8_t lapTwo;
        int32_t onAge, fullAge, offAge, rewindAge, rewindTo;
    };
    const Case cases[] = {
        {"CROSSRED", 0, 165, 180, 345, 480, 121},
        {"CROSSRED", 1, 143, 150, 203, 240, 121},
        {"CROSSBLUE", 0, 345, 360, 525, 540, 181},
        {"CROSSBLUE", 1, 203, 210, 263, 270, 151},
    };
    for (const Case& c : cases) {
        Reset(c.lapTwo);
        Laser* l = gBulletManager.SpawnLaser(Stage05ThinLine(224.0, -2.0, 90.0, "SLASERR", 0, c.kind, 10, 0));
        l->age = 1;
        const std::string label = std::string(c.kind) + " lap " + std::to_string(c.lapTwo + 1);
        Run(l, c.onAge - 1);
        EXPECT_EQ(l->collidable, 0) << label;
        Run(l, 1);
        EXPECT_EQ(l->collidable, 1) << label;
        Run(l, c.fullAge - c.onAge);
        EXPECT_NEAR(l->Head()->halfWidth, 22.4, 1e-4) << label;
        Run(l, c.offAge - c.fullAge);
        EXPECT_EQ(l->collidable, 0) << label;
        Run(l, c.rewindAge - c.offAge);
        EXPECT_EQ(l->age, c.rewindTo + 1) << label;
        EXPECT_EQ(l->Head()->halfWidth, 2.0) << label;
    }
}

// A straight laser is gone above age 180.
TEST_F(Stage05LaserTest, StraightLaserLives180Frames)
{
    Reset(0);
    LaserArgs a;
    a.behaviour = "STRAIGHT";
    a.speed = 6.0;
    Laser* l = gBulletManager.SpawnLaser(a);
    l->age = 1;
    Run(l, 179);
    EXPECT_EQ(l->dead, 0);
    Run(l, 1);
    EXPECT_EQ(l->dead, 1);
}

}  // namespace
