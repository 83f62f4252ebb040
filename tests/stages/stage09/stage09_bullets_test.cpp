// Stage 9's bullet behaviours, one record at a time: the bouncing homing
// talismans, the talismans that change in the fire rings, the splits, the
// stones, the phoenix shots, the frogs, the fire walls and the thrown shots.
#include "play/boss.h"
#include "play/player.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "stages/stage09/stage09.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

class Stage09BulletTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 9;
        RegisterTestSounds();
        Release();
        int32_t handle = 901;
        for (const char* key : {"FUDAR", "KOUDANR", "SYOUDANR", "OODAMAR", "OODAMAPU", "TSUBUDANW"})
            gImageRegistry.Register(key, handle++);
    }

    static Bullet* SpawnKind(const char* kind, double x, double y, double speed, double angle, int32_t param)
    {
        return SpawnBehaviour(PlainShot("FUDAR", 0, 3.0, 4.5, 0.0), kind, x, y, speed, angle, param);
    }

    static void Step(Bullet* b, int32_t frames)
    {
        StepBullet(Stage09UpdateBullet, b, frames);
    }

    // The boss at (224, 136) with the two rings' radii.
    static void Rings(double ring0, double ring1)
    {
        gBoss.x = 224;
        gBoss.y = 136;
        gBoss.vars[0] = ring0;
        gBoss.vars[7] = ring1;
    }
};

// Each wall bounce aims at the player again; the limit is tested once, so
// a corner can bounce twice in one update.
TEST_F(Stage09BulletTest, HomingTalismansBounceUpToTheirParam)
{
    struct Case {
        double x, y;
        int32_t param;
        double wantBounces, wantX, wantY;
    };
    const Case cases[] = {
        {30.0, 100.0, 0, 0.0, 30.0, 100.0},   // no bounce allowed: stays outside
        {30.0, 100.0, 1, 1.0, 34.0, 100.0},   // left wall, mirrored in
        {420.0, 10.0, 1, 2.0, 412.0, 22.0},   // corner: both walls
        {200.0, 200.0, 1, 0.0, 200.0, 200.0}, // inside
    };
    gPlayer.x = 224.0;
    gPlayer.y = 400.0;
    for (const Case& c : cases) {
        ClearField(0);
        Bullet* b = SpawnKind("SEMIHOMING", c.x, c.y, 0.0, 0.0, c.param);
        Step(b, 1);
        const std::string label = std::to_string(c.x) + "," + std::to_string(c.y) + " p" + std::to_string(c.param);
        EXPECT_EQ(b->work[0], c.wantBounces) << label;
        EXPECT_DOUBLE_EQ(b->x, c.wantX) << label;
        EXPECT_DOUBLE_EQ(b->y, c.wantY) << label;
        EXPECT_DOUBLE_EQ(b->angle, std::atan2(400.0 - b->y, 224.0 - b->x)) << label;
    }
}

// A talisman inside ring 0 (and on LAP 2 then ring 1) changes once per
// ring: faster or slower about its limit, turning the other way, or stopped
// and turned to the player.
TEST_F(Stage09BulletTest, TalismansChangeOnceInEachRingTheLapLights)
{
    struct Case {
        const char* kind;
        uint8_t lapTwo;
        double ring0, ring1;
        double work1;  // rings crossed before
        double speed, wantSpeed, wantWork1;
        const char* wantImage;
    };
    const Case cases[] = {
        {"MFUDA1", 0, 100.0, 0.0, 0.0, 1.0, 4.0, 1.0, "KOUDANR"},
        {"MFUDA1", 0, 100.0, 0.0, 0.0, 4.0, 1.0, 1.0, "KOUDANR"},
        {"MFUDA1", 0, 0.0, 100.0, 1.0, 1.0, 1.0, 1.0, "FUDAR"},     // LAP 1: ring 1 cold
        {"MFUDA1", 0, 100.0, 0.0, 1.0, 1.0, 1.0, 1.0, "FUDAR"},     // crossed already
        {"MFUDA1", 1, 100.0, 0.0, 0.0, 1.0, 4.0, 1.0, "SYOUDANR"},
        {"MFUDA1", 1, 0.0, 100.0, 0.0, 1.0, 1.0, 0.0, "FUDAR"},     // ring 1 before ring 0
        {"MFUDA1", 1, 0.0, 100.0, 1.0, 4.0, 1.0, 2.0, "KOUDANR"},
        {"MFUDA1", 1, 100.0, 100.0, 0.0, 1.0, 1.0, 2.0, "KOUDANR"}, // both in one update
        {"MFUDA4", 0, 100.0, 0.0, 0.0, 2.0, 0.0, 1.0, "KOUDANR"},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.kind) + " lap " + std::to_string(c.lapTwo + 1) + " r" +
                                  std::to_string(c.ring0) + "/" + std::to_string(c.ring1) + " w" +
                                  std::to_string(c.work1) + " s" + std::to_string(c.speed);
        ClearField(c.lapTwo);
        Rings(c.ring0, c.ring1);
        Bullet* b = SpawnKind(c.kind, 224.0, 150.0, c.speed, 0.0, 0);
        b->speedLimit = 2.5;
        b->work[1] = c.work1;
        Step(b, 1);
        EXPECT_DOUBLE_EQ(b->speed, c.wantSpeed) << label;
        EXPECT_EQ(b->work[1], c.wantWork1) << label;
        EXPECT_EQ(b->image, gImageRegistry.Get(c.wantImage)) << label;
    }
}

TEST_F(Stage09BulletTest, TurningTalismanTurnsTheOtherWayInTheRing)
{
    ClearField(0);
    Rings(100.0, 0.0);
    Bullet* b = SpawnKind("MFUDA2", 224.0, 150.0, 1.0, 0.0, 0);
    b->turnRate = 0.01;
    Step(b, 1);
    EXPECT_EQ(b->turnRate, -0.01);
    EXPECT_NEAR(b->angle, -0.01, 1e-8);  // the sum rounds to single precision
    EXPECT_EQ(b->additive, 1);
    EXPECT_EQ(b->animated, 1);
}

// Ring 0 stops it and turns it to the player; on LAP 2 ring 1 turns it
// back to its first heading; each time it speeds up again to its limit.
TEST_F(Stage09BulletTest, StoppingTalismanTurnsToThePlayerThenBack)
{
    ClearField(1);
    gPlayer.x = 224.0;
    gPlayer.y = 400.0;
    Rings(100.0, 0.0);
    Bullet* b = SpawnKind("MFUDA4", 300.0, 150.0, 2.0, 45.0, 0);
    b->speedLimit = 2.0;
    b->accel = 0.5;
    const double first = b->angle;
    Step(b, 1);
    EXPECT_DOUBLE_EQ(b->angle, std::atan2(400.0 - 150.0, 224.0 - 300.0));
    EXPECT_EQ(b->speed, 0.5);
    Rings(0.0, 1000.0);
    Step(b, 1);
    EXPECT_EQ(b->angle, first);
    EXPECT_EQ(b->speed, 0.5);
    EXPECT_EQ(b->work[1], 2.0);
}

// The halves leave in opposite directions, the first +90 degrees from the
// heading for param 0 and -90 otherwise; the splitting talisman is gone.
TEST_F(Stage09BulletTest, SplittingTalismansSplitInTheirRing)
{
    struct Case {
        const char* kind;
        uint8_t lapTwo;
        int32_t param;
        double ring0, ring1;
        const char* wantKind;
        double wantFirstDegrees, wantLimit;
        int32_t wantParam;
    };
    const Case cases[] = {
        {"MFUDA3", 0, 0, 100.0, 0.0, "NORMAL", 90.0, 2.5, 0},
        {"MFUDA3", 0, 1, 100.0, 0.0, "NORMAL", -90.0, 2.5, 0},
        {"MFUDA3", 1, 0, 100.0, 0.0, "MCHILD", 90.0, 2.75, 0},
        {"MFUDA3", 1, 5, 100.0, 0.0, "MCHILD", -90.0, 2.75, 1},
        {"MCHILD", 1, 0, 0.0, 100.0, "NORMAL", 90.0, 1.5, 0},
        {"MCHILD", 1, 0, 100.0, 0.0, "", 0.0, 0.0, 0},  // ring 0 leaves a child alone
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.kind) + " lap " + std::to_string(c.lapTwo + 1) + " p" +
                                  std::to_string(c.param);
        ClearField(c.lapTwo);
        Rings(c.ring0, c.ring1);
        Bullet* b = SpawnKind(c.kind, 224.0, 150.0, 3.0, 0.0, c.param);
        Step(b, 1);
        const std::vector<Bullet*> all = Bullets();
        if (c.wantKind[0] == '\0') {
            EXPECT_EQ(all.size(), 1u) << label;
            EXPECT_EQ(b->dead, 0) << label;
            continue;
        }
        ASSERT_EQ(all.size(), 3u) << label;
        EXPECT_EQ(b->dead, 1) << label;
        const Bullet* first = all[1];
        const Bullet* second = all[2];
        EXPECT_EQ(first->behaviour, c.wantKind) << label;
        EXPECT_NEAR(first->angle, Radians(c.wantFirstDegrees), 1e-6) << label;
        EXPECT_NEAR(second->angle, Radians(c.wantFirstDegrees + 180.0), 1e-6) << label;
        EXPECT_EQ(first->speed, 0.0) << label;
        EXPECT_DOUBLE_EQ(first->speedLimit, c.wantLimit) << label;
        EXPECT_EQ(first->param, c.wantParam) << label;
        EXPECT_EQ(first->additive, 1) << label;
    }
}

TEST_F(Stage09BulletTest, StoneShootsBackOnceAtAgeSixty)
{
    ClearField(0);
    Bullet* b = SpawnKind("STONE", 200.0, 200.0, 2.0, 90.0, 0);
    Step(b, 59);  // ages 1 .. 59
    EXPECT_EQ(Bullets().size(), 1u);
    Step(b, 1);
    const std::vector<Bullet*> all = Bullets();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NEAR(all[1]->speed, 2.2, 1e-6);
    EXPECT_NEAR(all[1]->angle, Radians(270.0), 1e-5);
    EXPECT_EQ(all[1]->image, gImageRegistry.Get("TSUBUDANW"));
    Step(b, 100);
    EXPECT_EQ(Bullets().size(), 2u);
}

// The first big bullet just above sends it aside: away from the big one at
// 4 pixels a frame, the drift turning by 1/8 a frame until it is 1 the
// other way.
TEST_F(Stage09BulletTest, PhoenixFlowsRoundTheFirstBigBulletAbove)
{
    struct Case {
        uint8_t lapTwo;
        const char* big;
        double bigX;
        double wantDrift, wantDriftLater;
    };
    const Case cases[] = {
        {0, "OODAMAR", 230.0, -4.0 + 0.125, 1.0},   // big one to the right: drifts left
        {0, "OODAMAR", 170.0, 4.0 - 0.125, -1.0},   // to the left: drifts right
        {0, "OODAMAPU", 230.0, 0.0, 0.0},           // not this lap's big bullet
        {1, "OODAMAPU", 230.0, -4.0 + 0.125, 1.0},
        {0, "OODAMAR", 300.0, 0.0, 0.0},            // too far aside
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.big) + " at " + std::to_string(c.bigX);
        ClearField(c.lapTwo);
        BulletSpawn big = PlainShot(c.big, 0, 10.0, 15.0, 0.0);
        SpawnShot(c.bigX, 180.0, big);
        Bullet* b = SpawnKind("PHOENIX", 200.0, 200.0, 0.0, 90.0, 0);
        Step(b, 1);
        EXPECT_DOUBLE_EQ(b->work[1], c.wantDrift) << label;
        EXPECT_DOUBLE_EQ(b->x, 200.0 + c.wantDrift) << label;
        Step(b, 60);
        EXPECT_DOUBLE_EQ(b->work[1], c.wantDriftLater) << label;
    }
}

// 16 hops of every 76 frames (LAP 2: 46), 2 degrees round and 1/90 of the
// first radius in; gone once past the centre.
TEST_F(Stage09BulletTest, FrogsHopRoundToTheCentre)
{
    struct Case {
        uint8_t lapTwo;
        int32_t param;
        int32_t restFrames;
        double wantTurnDegrees;
    };
    const Case cases[] = {{0, 0, 59, 2.0}, {1, 1, 29, -2.0}};
    for (const Case& c : cases) {
        ClearField(c.lapTwo);
        Bullet* b = SpawnKind("FROG", 224.0 + 180.0, 240.0, 0.0, 0.0, c.param);
        Step(b, c.restFrames);
        EXPECT_EQ(b->x, 404.0);
        Step(b, 1);  // the first hop: the radius as it was
        EXPECT_DOUBLE_EQ(b->x, 404.0);
        Step(b, 1);
        EXPECT_NEAR(std::atan2(b->y - 240.0, b->x - 224.0), Radians(c.wantTurnDegrees), 1e-6);
        EXPECT_NEAR(std::hypot(b->x - 224.0, b->y - 240.0), 178.0, 1e-4);
        int32_t frames = 0;
        while (b->dead == 0 && frames < 1000) {
            Step(b, 1);
            ++frames;
        }
        // 180 pixels in at 2 a step: 91 steps to pass the centre.
        EXPECT_EQ(b->work[4], 91.0);
        EXPECT_LT(frames, 1000);
    }
}

TEST_F(Stage09BulletTest, FireWallsLightInLineWithThePlayerAndTurnDeadlyWhenOpaque)
{
    struct Case {
        uint8_t lapTwo;
        int32_t param;
        double x, y;
        int32_t wantFrames;  // to deadly, 0: never
    };
    gPlayer.x = 200.0;
    gPlayer.y = 300.0;
    const Case cases[] = {
        {0, 0, 205.0, 50.0, 128}, {1, 0, 195.0, 50.0, 64}, {0, 1, 100.0, 307.0, 128},
        {0, 0, 208.0, 50.0, 0},   {0, 1, 100.0, 292.0, 0},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.x) + "," + std::to_string(c.y);
        ClearField(c.lapTwo);
        Bullet* b = SpawnKind("FIREWALL", c.x, c.y, 0.0, 0.0, c.param);
        b->alpha = 0;
        b->collidable = 0;
        int32_t frames = 0;
        while (b->collidable == 0 && frames < 400) {
            Step(b, 1);
            ++frames;
        }
        EXPECT_EQ(frames, c.wantFrames == 0 ? 400 : c.wantFrames) << label;
        EXPECT_EQ(b->alpha >= 255, c.wantFrames != 0) << label;
        if (c.wantFrames == 0)
            EXPECT_EQ(b->alpha, 0) << label;
    }
}

TEST_F(Stage09BulletTest, ThrownShotsRiseStopAndFallNoFasterThanTheirCap)
{
    ClearField(0);
    Bullet* b = SpawnKind("GRAVITY", 200.0, 200.0, 3.0, 270.0, 0);
    const double angle = b->angle;
    Step(b, 1);
    EXPECT_DOUBLE_EQ(b->y, 200.0 + std::sin(angle) * 3.0);
    double lowest = b->y;
    for (int32_t i = 0; i < 200; ++i) {
        Step(b, 1);
        lowest = std::min(lowest, b->y);
    }
    EXPECT_LT(lowest, 160.0);
    EXPECT_GT(b->y, 200.0);
    EXPECT_LE(b->work[2], -4.5);
    EXPECT_GT(b->work[2], -4.5 - 0.098 - 1e-6);
    EXPECT_DOUBLE_EQ(b->work[1], 3.0);
}

}  // namespace
