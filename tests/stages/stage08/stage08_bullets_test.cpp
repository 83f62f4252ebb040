// Stage 8's bullet behaviours, one record at a time: the flowers and their
// petals, the halting rings, the ice shots, and the boss's bullets that wait
// for her signals.
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage08/stage08.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>

namespace {

class Stage08BulletTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 8;
        RegisterTestSounds();
    }

    static void Reset(uint8_t lapTwo)
    {
        gBulletManager.ClearAll();
        gBulletManager.nextId = 0;
        gStageState.lapTwo = lapTwo;
        for (double& v : gBoss.vars)
            v = 0.0;
    }

    static Bullet* SpawnKind(const char* kind, double speed, double angle, int32_t param = 0)
    {
        BulletSpawn s;
        s.behaviour = kind;
        s.speed = speed;
        s.angle = angle;
        s.param = param;
        s.killOffscreen = 0;
        return SpawnShot(200.0, 200.0, s);
    }

    static void Step(Bullet* b, int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i)
            Stage08UpdateBullet(*b);
    }

    static int32_t CountKind(const char* kind)
    {
        int32_t n = 0;
        for (const Bullet* b : Bullets())
            n += b->behaviour == kind;
        return n;
    }
};

// A flower opens into 5 petals (LAP 2: 8) on its first update; each petal
// circles, 16 pixels out and a degree further each frame, a centre that
// goes on along the flower's course at its speed.
TEST_F(Stage08BulletTest, FlowerPetalsCircleATravellingCentre)
{
    struct Case {
        uint8_t lapTwo;
        int32_t petals;
        const char* image;
    };
    for (const Case c : {Case{0, 5, "KOMEDANPI"}, Case{1, 8, "KOMEDANLB"}}) {
        Reset(c.lapTwo);
        Bullet* flower = SpawnKind("FLOWERP", 2.0, 30.0);
        Step(flower, 1);
        ASSERT_EQ(CountKind("FLOWERC"), c.petals);
        Bullet* petal = Bullets()[1];
        EXPECT_EQ(petal->image, gImageRegistry.Get(c.image));
        EXPECT_EQ(petal->speedLimit, 200.0);
        const double start = petal->angle;
        const int32_t frames = 40;
        Step(petal, frames);
        // The centre: one step ahead at the first update, then one a frame.
        const double heading = Radians(30.0);
        const double cx = 200.0 + (frames + 1) * 2.0 * std::cos(heading);
        const double cy = 200.0 + (frames + 1) * 2.0 * std::sin(heading);
        const double t = start + Radians(frames);
        const std::string lap = "LAP " + std::to_string(c.lapTwo + 1);
        EXPECT_NEAR(petal->x, cx + 16 * std::cos(t), 1e-3) << lap;
        EXPECT_NEAR(petal->y, cy + 16 * std::sin(t), 1e-3) << lap;
        EXPECT_NEAR(petal->angle, std::remainder(t, 2 * M_PI), 1e-4) << lap;
        // The flower itself flies on.
        EXPECT_NEAR(flower->x, 200.0 + 2.0 * std::cos(heading), 1e-4) << lap;
    }
}

// Halting rings slow for 90 frames, stand until 210 and set off in violet
// at 2 (LAP 2: 4); only a bullet with param 1 rings the bell.
TEST_F(Stage08BulletTest, HaltingShotStandsThenSetsOff)
{
    struct Case {
        uint8_t lapTwo;
        int32_t param;
        double speed;
        int32_t bells;
    };
    for (const Case c : {Case{0, 1, 2.0, 1}, Case{1, 0, 4.0, 0}}) {
        Reset(c.lapTwo);
        Bullet* b = SpawnKind("HOKANL", 4.0, 0.0, c.param);
        b->accel = -0.075;
        b->speedLimit = 0.0;
        const int32_t bells = Plays("BELL");
        Step(b, 89);
        const double haltX = b->x;
        Step(b, 120);  // ages 90 .. 209
        EXPECT_EQ(b->x, haltX);
        EXPECT_EQ(b->image, 0);
        Step(b, 1);
        EXPECT_EQ(b->image, gImageRegistry.Get("TYOUDANPU"));
        EXPECT_EQ(b->colour, 7);
        EXPECT_EQ(b->speed, c.speed);
        EXPECT_EQ(b->x, haltX + c.speed);
        EXPECT_EQ(Plays("BELL") - bells, c.bells);
    }
}

// Ice shots turn straight down at 60, whatever their param; the bell is
// param 1's.
TEST_F(Stage08BulletTest, WideShotTurnsDownAtSixty)
{
    for (const int32_t param : {0, 1}) {
        Reset(0);
        Bullet* b = SpawnKind("WIDE", 1.5, 0.0, param);
        const int32_t bells = Plays("BELL");
        Step(b, 59);
        EXPECT_EQ(b->angle, 0.0);
        EXPECT_EQ(b->y, 200.0);
        Step(b, 1);
        EXPECT_EQ(b->angle, 1.5707963705062866);
        EXPECT_EQ(Plays("BELL") - bells, param);
    }
}

// While the boss holds var 2, blood drops stay at age 1 and redden; once
// it lifts they go on reddening to age 60 and turn on the player at 30.
TEST_F(Stage08BulletTest, BloodReddensDuringTheSignalAndAimsThirtyFramesAfter)
{
    Reset(0);
    Bullet* b = SpawnKind("BLOOD", 0.0, 0.0);
    b->accel = 0.1;
    b->speedLimit = 3.0;
    gBoss.vars[2] = 1.0;
    Step(b, 3);
    EXPECT_EQ(b->age, 1);
    EXPECT_EQ(b->green, 243);  // 255 - 3.2, cut, three times
    EXPECT_EQ(b->speed, 0.0);
    gBoss.vars[2] = 0.0;
    Step(b, 29);  // ages 1 .. 29
    EXPECT_EQ(b->angle, 0.0);
    EXPECT_EQ(b->speed, 0.0);
    Step(b, 1);
    EXPECT_NEAR(b->angle, std::atan2(gPlayer.y - 200.0, gPlayer.x - 200.0), 1e-6);
    EXPECT_EQ(b->colour, 0);
    Step(b, 40);  // speeds up from age 31, stops reddening at 60
    EXPECT_GT(b->speed, 2.9);
    EXPECT_EQ(b->green, 243 - 4 * 59);  // 3.2 off and cut: 4 a frame
    EXPECT_EQ(b->blue, b->green);
}

// A carrier leaves a set of charms every 10 frames to 110, stops at 120 and
// waits; charms hang still and ageless until the boss sets var 0 to 1.
TEST_F(Stage08BulletTest, CarrierLeavesCharmsThatWaitForTheRelease)
{
    struct Case {
        uint8_t lapTwo;
        int32_t charms;
        double turnAt60;  // degrees added to the heading at 60
    };
    for (const Case c : {Case{0, 11 * 4, 90.0}, Case{1, 11 * 8, -90.0}}) {
        Reset(c.lapTwo);
        Bullet* carrier = SpawnKind("MANJILP", 2.0, 0.0);
        Step(carrier, 125);
        const std::string lap = "LAP " + std::to_string(c.lapTwo + 1);
        EXPECT_EQ(CountKind("MANJILC"), c.charms) << lap;
        EXPECT_EQ(carrier->speed, 0.0) << lap;
        EXPECT_NEAR(carrier->angle, Radians(c.turnAt60), 1e-6) << lap;
        Bullet* charm = Bullets()[1];
        const double x = charm->x;
        Stage08UpdateBullet(*charm);
        EXPECT_EQ(charm->x, x) << lap;
        EXPECT_EQ(charm->age, 1) << lap;
        gBoss.vars[0] = 1.0;
        Stage08UpdateBullet(*charm);
        EXPECT_EQ(charm->speed, c.lapTwo ? 0.25 : 0.125) << lap;
        EXPECT_NEAR(charm->turned, Radians(1.0), 1e-7) << lap;
        // The release is kept once seen.
        gBoss.vars[0] = 0.0;
        Stage08UpdateBullet(*charm);
        EXPECT_EQ(charm->speed, c.lapTwo ? 0.5 : 0.25) << lap;
    }
}

// The stone flies while var 0 is 0; above it stands and fires by level, a
// level of exactly 600, 1200 or 2400 firing as the higher one. Ages 1..120.
TEST_F(Stage08BulletTest, StoneFiresByTheBossesLevel)
{
    struct Case {
        double level;
        uint8_t lapTwo;
        int32_t bullets, draws, shots, bells;
    };
    const Case cases[] = {
        {0.0, 0, 0, 0, 0, 0},
        {599.0, 0, 4, 4, 0, 0},            // every 30
        {600.0, 0, 8, 8, 0, 0},            // every 15
        {1200.0, 0, 8 + 8, 8 + 1, 1, 0},   // and a fan of 8 at 120
        {2400.0, 0, 16 + 3, 9 + 6, 1, 3},  // and aimed shots at 60, 80, 100
        {2400.0, 1, 16 + 6, 9 + 12, 1, 6}, // LAP 2: at 60, 70 .. 110
    };
    for (const Case& c : cases) {
        Reset(c.lapTwo);
        Bullet* stone = SpawnKind("STONE", 1.0, 0.0);
        gBoss.vars[0] = c.level;
        const int32_t shots = Plays("SHOT");
        const int32_t bells = Plays("BELL");
        const int32_t draws = RandomDrawsMadeBy([&] { Step(stone, 120); });
        const std::string name = std::to_string(c.level) + " LAP " + std::to_string(c.lapTwo + 1);
        EXPECT_EQ(gBulletManager.bulletCount - 1, c.bullets) << name;
        EXPECT_EQ(draws, c.draws) << name;
        EXPECT_EQ(Plays("SHOT") - shots, c.shots) << name;
        EXPECT_EQ(Plays("BELL") - bells, c.bells) << name;
        EXPECT_EQ(stone->x, c.level == 0.0 ? 320.0 : 200.0) << name;
    }
}

// At age 60 on the top level: the single shot's heading, then the aimed
// shot's offset angle, then its distance.
TEST_F(Stage08BulletTest, StoneDrawsSingleThenOffsetAngleThenDistance)
{
    Reset(0);
    RngSeed(31);
    const int32_t single = RngNextInt(360);
    const int32_t angle = RngNextInt(360);
    const int32_t distance = RngNextInt(45);
    RngSeed(31);
    Bullet* stone = SpawnKind("STONE", 1.0, 0.0);
    stone->age = 60;
    gBoss.vars[0] = 2400.0;
    Step(stone, 1);
    ASSERT_EQ(gBulletManager.bulletCount, 3);
    EXPECT_NEAR(Bullets()[1]->angle, Radians(single), 1e-6);
    const Bullet* aimed = Bullets()[2];
    EXPECT_NEAR(aimed->x, 200.0 + std::cos(Radians(angle)) * distance, 1e-3);
    EXPECT_NEAR(aimed->y, 200.0 + std::sin(Radians(angle)) * distance, 1e-3);
    EXPECT_NEAR(aimed->angle, std::atan2(gPlayer.y - 200.0, gPlayer.x - 200.0), 1e-5);
}

}  // namespace
