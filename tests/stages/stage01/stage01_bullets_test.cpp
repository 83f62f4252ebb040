// Stage 1's bullet and laser behaviours, one record at a time.
#include "services/numeric.h"
#include "services/rng.h"
#include "stages/stage01/stage01.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>

namespace {

constexpr double kNear = 1e-9;

double Degrees(double radians)
{
    return radians * kRadToDeg;
}

// A stage-1 shot of a kind at (200, 200), as the enemies and bosses fire them.
Bullet* SpawnKind(const char* kind, double speed, double speedLimit, double angle, double maxTurn,
                  double turnRate, double accel)
{
    BulletSpawn s = Stage01Shot("SYOUDANR", 0);
    s.behaviour = kind;
    s.speed = speed;
    s.speedLimit = speedLimit;
    s.angle = angle;
    s.maxTurn = maxTurn;
    s.turnRate = turnRate;
    s.accel = accel;
    return SpawnShot(200.0, 200.0, s);
}

void Step(Bullet* b, int32_t frames)
{
    for (int32_t i = 0; i < frames; ++i)
        Stage01UpdateBullet(*b);
}

using Stage01BulletTest = StageTest;

// The turn after each stop is chosen by the turn rate brought back to
// degrees; only the game's single-precision products give exactly 1 and 2
// (in full double precision no stopper would ever turn).
TEST_F(Stage01BulletTest, StopperTurnsAfterEachStopByItsTurnRate)
{
    struct Case {
        double turnRate;
        double headings[3];  // after the first three stops
    };
    for (const Case c : {Case{0.0, {0.0, 0.0, 0.0}}, Case{1.0, {45.0, 0.0, 45.0}}, Case{2.0, {-45.0, 0.0, -45.0}}}) {
        gBulletManager.ClearAll();
        Bullet* b = SpawnKind("STOPPER", 2.0, 2.0, 0.0, 15.0, c.turnRate, 0.5);
        std::vector<double> headings;
        for (int32_t frame = 0; frame < 30 && headings.size() < 3; ++frame) {
            const double state = b->work[0];
            Step(b, 1);
            if (state != 2.0 && b->work[0] == 2.0)
                headings.push_back(Degrees(b->angle));
        }
        ASSERT_EQ(headings.size(), 3u) << c.turnRate;
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_NEAR(headings[i], c.headings[i], 1e-4) << "rate " << c.turnRate << " stop " << i;
    }
}

// Speed 2 slowing by 0.5: it halts in the 4th frame. A stop of 15 or 45
// degrees is left in that same frame (speeding up at once), one of 60
// degrees a frame later.
TEST_F(Stage01BulletTest, StopperLeavesAShortStopInTheFrameItHalts)
{
    struct Case {
        double maxTurn;
        double speedAfter4, xAfter4, speedAfter5, xAfter5;
    };
    for (const Case c : {Case{15.0, 0.5, 203.5, 1.0, 204.5}, Case{45.0, 0.5, 203.5, 1.0, 204.5},
                         Case{60.0, 0.0, 203.0, 0.5, 203.5}}) {
        gBulletManager.ClearAll();
        Bullet* b = SpawnKind("STOPPER", 2.0, 2.0, 0.0, c.maxTurn, 0.0, 0.5);
        Step(b, 4);
        EXPECT_DOUBLE_EQ(b->speed, c.speedAfter4) << c.maxTurn;
        EXPECT_NEAR(b->x, c.xAfter4, kNear) << c.maxTurn;
        Step(b, 1);
        EXPECT_DOUBLE_EQ(b->speed, c.speedAfter5) << c.maxTurn;
        EXPECT_NEAR(b->x, c.xAfter5, kNear) << c.maxTurn;
        EXPECT_EQ(b->age, 6);
    }
}

// One random heading each, drawn on the first frame in list order; fans of
// grains on the lap's beat; off-screen kills only from age 180.
TEST_F(Stage01BulletTest, MiddleShotDrawsOnceThenFansOnTheLapsBeat)
{
    struct Case {
        uint8_t lapTwo;
        int32_t beat, count, step;
    };
    for (const Case c : {Case{0, 105, 3, 120}, Case{1, 75, 5, 72}}) {
        gBulletManager.ClearAll();
        gStageState.lapTwo = c.lapTwo;
        Bullet* first = SpawnKind("MIDDLESHOT", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
        Bullet* second = SpawnKind("MIDDLESHOT", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
        first->killOffscreen = second->killOffscreen = 0;
        const std::vector<int32_t> draws = Draws(77, 360, 2);
        UpdateBullets(1);
        EXPECT_EQ(first->work[0], draws[0]);
        EXPECT_EQ(second->work[0], draws[1]);
        UpdateBullets(c.beat - 2);
        EXPECT_EQ(gBulletManager.bulletCount, 2);
        Step(first, 1);
        ASSERT_EQ(gBulletManager.bulletCount, 2 + c.count);
        const std::vector<Bullet*> all = Bullets();
        for (int32_t i = 0; i < c.count; ++i) {
            EXPECT_EQ(all[2 + i]->angle, Radians(draws[0] + i * c.step)) << i;
            EXPECT_EQ(all[2 + i]->speed, 0.5);
        }
        EXPECT_EQ(first->work[1], 27.5);
        Step(first, 178 - c.beat);
        EXPECT_EQ(first->age, 179);
        EXPECT_EQ(first->killOffscreen, 0);
        Step(first, 1);
        EXPECT_EQ(first->killOffscreen, 1);
    }
}

// At rest for 90 frames, a bell, then speeding up; from age 121 its heading
// steps 30 degrees a frame and it drops a grain on the lap's beat.
TEST_F(Stage01BulletTest, BossShotRestsRingsAndEmitsOnTheLapsBeat)
{
    struct Case {
        uint8_t lapTwo;
        int32_t firstGrainAge;
        double grainHeading;
        int32_t grainsBy200;
    };
    for (const Case c : {Case{0, 135, 14 * 30.0, 2}, Case{1, 124, 3 * 30.0, 20}}) {
        gBulletManager.ClearAll();
        KitTraceClear();
        gStageState.lapTwo = c.lapTwo;
        Bullet* b = SpawnKind("BOSSSHOT", 0.0, 3.0, 0.0, 0.0, 0.0, 0.0);
        Step(b, 90);
        EXPECT_EQ(b->speed, 0.0);
        EXPECT_EQ(Plays("BELL"), 1);
        Step(b, 1);
        EXPECT_NEAR(b->speed, 0.05, kNear);
        Step(b, c.firstGrainAge - 92);
        EXPECT_EQ(gBulletManager.bulletCount, 1);
        Step(b, 1);
        ASSERT_EQ(gBulletManager.bulletCount, 2);
        EXPECT_EQ(Bullets()[1]->angle, Radians(c.grainHeading));
        Step(b, 200 - c.firstGrainAge);
        EXPECT_EQ(gBulletManager.bulletCount - 1, c.grainsBy200);
        EXPECT_EQ(Plays("BELL"), 1);
    }
}

// The turret fires on its beat only while the player is near the point the
// boss marks (in OVERDRIVE also inside a search light); far off (999, 999)
// it stays silent.
TEST_F(Stage01BulletTest, ShooterFiresOnItsBeatNearTheMarkedPoint)
{
    struct Case {
        const char* name;
        uint8_t lapTwo, overdrive;
        double markX, light;
        int32_t bullets;
        double speeds[3];
    };
    const Case cases[] = {
        {"LAP 1 near", 0, 0, 224.0, 0.0, 6, {1.0, 1.5, 2.0}},
        {"LAP 2 near", 1, 0, 224.0, 0.0, 12, {1.0, 2.0, 3.0}},
        {"mark far off", 1, 0, 999.0, 0.0, 0, {}},
        {"light off the mark", 1, 0, 999.0, 1.0, 0, {}},
        {"OVERDRIVE in a light", 1, 1, 999.0, 1.0, 4 * 35, {1.0, 2.0, 3.0}},
    };
    for (const Case& c : cases) {
        gBulletManager.ClearAll();
        KitTraceClear();
        gStageState.lapTwo = c.lapTwo;
        gStageState.overdrive = c.overdrive;
        gBoss.vars[0] = c.markX;
        gBoss.vars[1] = c.markX == 999.0 ? 999.0 : 400.0;
        gBoss.vars[7] = c.light;
        Bullet* turret = SpawnKind("SHOOTER", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
        Step(turret, 120);
        EXPECT_EQ(turret->x, 200.0) << c.name;
        EXPECT_EQ(gBulletManager.bulletCount - 1, c.bullets) << c.name;
        EXPECT_EQ(Plays("SHOT"), c.bullets == 0 ? 0 : 120 / (c.lapTwo ? 30 : 60)) << c.name;
        if (c.bullets == 0)
            continue;
        const std::vector<Bullet*> all = Bullets();
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(all[1 + i]->speed, c.speeds[i]) << c.name << " " << i;
    }
}

TEST_F(Stage01BulletTest, BugsHeadForTheBossesPointWhileItIsMarked)
{
    Bullet* b = SpawnKind("BUGS", 2.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    gBoss.vars[0] = 1.0;
    gBoss.vars[1] = 200.0;
    gBoss.vars[2] = 300.0;
    Step(b, 1);
    EXPECT_NEAR(b->x, 200.0, 1e-6);
    EXPECT_NEAR(b->y, 202.0, 1e-6);
    gBoss.vars[0] = 0.0;
    gBoss.vars[1] = 0.0;
    Step(b, 1);
    EXPECT_NEAR(b->y, 204.0, 1e-6);
    EXPECT_EQ(b->age, 3);
}

// A wire laid at the bottom trips when the player passes its x: it sounds on
// its second frame, swells over the next 13, is dangerous from its 12th to
// its 86th frame, shrinks back and is armed again after its 91st, firing
// at once again while the player stays.
TEST_F(Stage01BulletTest, SensorWireTripsSwellsAndRearms)
{
    gPlayer.x = 203.0;
    LaserArgs a;
    a.behaviour = "SENSOR";
    a.y = 470.0;
    a.halfWidth = 2.0;
    a.hitRadius = 0.0;
    a.grazeRadius = 0.0;
    a.collidable = 0;
    Laser* l = SpawnLaser(a);
    std::vector<int32_t> collidableFrames;
    std::vector<int32_t> soundFrames;
    int32_t sounds = 0;
    for (int32_t frame = 1; frame <= 182; ++frame) {
        Stage01UpdateLaser(*l);
        if (l->collidable)
            collidableFrames.push_back(frame);
        if (Plays("LVUN") != sounds) {
            sounds = Plays("LVUN");
            soundFrames.push_back(frame);
        }
        if (frame == 16) {
            EXPECT_NEAR(l->nodes[9].halfWidth, 14.22, 1e-5);
        }
        if (frame == 91) {
            EXPECT_EQ(l->nodes[9].halfWidth, 2.0);
        }
    }
    EXPECT_EQ(l->trimEnds, 0);
    EXPECT_EQ(soundFrames, (std::vector<int32_t>{2, 93}));
    ASSERT_EQ(collidableFrames.size(), 2u * 75u);
    EXPECT_EQ(collidableFrames.front(), 12);
    EXPECT_EQ(collidableFrames[74], 86);
    EXPECT_EQ(collidableFrames[75], 91 + 12);
}

TEST_F(Stage01BulletTest, SensorWireFallsAndWaitsForThePlayer)
{
    gPlayer.x = 300.0;
    LaserArgs a;
    a.behaviour = "SENSOR";
    a.y = 440.0;
    a.speed = 10.0;
    Laser* l = SpawnLaser(a);
    for (int32_t frame = 0; frame < 40; ++frame)
        Stage01UpdateLaser(*l);
    EXPECT_NEAR(l->Head()->y, 470.0, 1e-6);
    EXPECT_EQ(l->work[5], 37.0);
    EXPECT_EQ(Plays("LVUN"), 0);
    EXPECT_EQ(l->work[7], 0.0);
}

// The aim is compared with the heading without wrapping: across the -pi/pi
// seam the laser turns the long way round.
TEST_F(Stage01BulletTest, HomingLaserTurnsWithoutWrapping)
{
    struct Case {
        double playerY;
        double heading;
    };
    for (const Case c : {Case{239.0, 165.0}, Case{241.0, 175.0}}) {
        gBulletManager.ClearAll();
        gPlayer.x = 0.0;
        gPlayer.y = c.playerY;
        LaserArgs a;
        a.behaviour = "HOMING";
        a.x = 100.0;
        a.y = 240.0;
        a.angle = 170.0;
        Laser* l = SpawnLaser(a);
        Stage01UpdateLaser(*l);
        EXPECT_NEAR(Degrees(l->Head()->angle), c.heading, 1e-4) << c.playerY;
        EXPECT_NEAR(l->Head()->speed, -0.1, 1e-8);
    }
}

TEST_F(Stage01BulletTest, HomingLaserSlowsThenSpeedsUpAndDiesOffTheField)
{
    LaserArgs a;
    a.behaviour = "HOMING";
    a.x = 200.0;
    a.y = 200.0;
    Laser* l = SpawnLaser(a);
    for (int32_t i = 0; i < 46; ++i)
        Stage01UpdateLaser(*l);
    EXPECT_NEAR(l->Head()->speed, -4.4 + 2 * 0.075, 1e-5);
    EXPECT_EQ(l->dead, 0);
    l->Head()->x = 577.0;
    Stage01UpdateLaser(*l);
    EXPECT_EQ(l->dead, 1);
}

}  // namespace
