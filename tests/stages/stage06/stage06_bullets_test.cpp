// Stage 6's bullet and laser behaviours, one record at a time.
#include "services/numeric.h"
#include "services/registries.h"
#include "stages/stage06/stage06.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>

namespace {

class Stage06BulletTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 6;
        RegisterTestSounds();
        Release();
    }

    static void Reset(uint8_t lapTwo)
    {
        ClearField(lapTwo);
    }

    static Bullet* SpawnKind(const char* kind, double x, double y, double speed, double angle, int32_t param)
    {
        return SpawnBehaviour(Stage06Shot("BSTARB", 5, 5.0, 7.5, 0.0), kind, x, y, speed, angle, param);
    }

    static void Step(Bullet* b, int32_t frames) { StepBullet(Stage06UpdateBullet, b, frames); }

    // The bullets spawned after the first one.
    static std::vector<Bullet*> Spawned()
    {
        std::vector<Bullet*> all = Bullets();
        all.erase(all.begin());
        return all;
    }
};

// The limit is tested once, before both walls, so a corner can bounce
// twice in one frame; a bullet at its limit passes through.
TEST_F(Stage06BulletTest, ReflectBouncesUpToItsParamAndTwiceInACorner)
{
    struct Case {
        double x, y, angle;
        int32_t param;
        double s0;
        double wantS0, wantX, wantY;
    };
    const Case cases[] = {
        {30.0, 100.0, 180.0, 2, 0.0, 1.0, 36.0, 100.0},   // left wall
        {420.0, 100.0, 0.0, 2, 0.0, 1.0, 410.0, 100.0},   // right wall
        {200.0, 470.0, 90.0, 2, 1.0, 2.0, 200.0, 456.0},  // bottom
        {30.0, 10.0, 225.0, 2, 1.0, 3.0, 35.4142, 23.4142},  // corner from 1
        {30.0, 100.0, 180.0, 2, 2.0, 2.0, 28.0, 100.0},   // used up
    };
    for (const Case& c : cases) {
        Reset(0);
        Bullet* b = SpawnKind("REFLECT", c.x, c.y, 2.0, c.angle, c.param);
        b->work[0] = c.s0;
        Step(b, 1);
        const std::string label = std::to_string(c.x) + "," + std::to_string(c.y);
        EXPECT_EQ(b->work[0], c.wantS0) << label;
        EXPECT_NEAR(b->x, c.wantX, 1e-3) << label;
        EXPECT_NEAR(b->y, c.wantY, 1e-3) << label;
        EXPECT_EQ(b->age, 2) << label;
    }
}

TEST_F(Stage06BulletTest, StopGoStandsUntilItsWaitIsOver)
{
    Reset(0);
    Bullet* b = SpawnKind("STOPGO", 200.0, 100.0, 2.0, 90.0, 5);
    Step(b, 5);
    EXPECT_EQ(b->y, 100.0);
    Step(b, 1);
    EXPECT_NEAR(b->y, 102.0, 1e-6);
}

// With turn rate 0 a warp jumps 15 pixels along its heading six times every
// 150 frames (the first cycle 151); a turn rate turns each jump on.
TEST_F(Stage06BulletTest, WarpWaitsThenJumpsSixTimes)
{
    struct Case {
        int32_t frames;
        double wantX;
    };
    Reset(0);
    Bullet* b = SpawnKind("WARP", 100.0, 200.0, 5.0, 0.0, 0);
    int32_t done = 0;
    for (const Case c : {Case{124, 100.0}, Case{125, 115.0}, Case{150, 190.0}, Case{274, 190.0},
                         Case{275, 205.0}, Case{300, 280.0}}) {
        Step(b, c.frames - done);
        done = c.frames;
        EXPECT_NEAR(b->x, c.wantX, 1e-3) << c.frames;
        EXPECT_EQ(b->y, 200.0) << c.frames;
    }
    Reset(0);
    Bullet* turning = SpawnKind("WARP", 100.0, 200.0, 5.0, 0.0, 0);
    turning->turnRate = Radians(90.0);
    Step(turning, 125);
    EXPECT_NEAR(turning->x, 100.0, 1e-3);  // the first jump already turned 90
    EXPECT_NEAR(turning->y, 215.0, 1e-3);
}

// A rabbit runs for the field's centre and, within its hit radius + 32 of
// it, rings and becomes a slowing light ray that turns.
TEST_F(Stage06BulletTest, RabbitTurnsIntoLightNearTheCentre)
{
    Reset(0);
    Bullet* b = SpawnKind("RABBIT", 224.0, 100.0, 0.0, 0.0, 0);
    b->speedLimit = 4.0;
    b->accel = 0.0125;
    b->turnRate = Radians(0.5);
    b->maxTurn = Radians(90.0);
    Step(b, 1);
    EXPECT_NEAR(b->angle, Radians(90.0), 1e-6);
    int32_t frames = 1;
    while (b->work[1] == 0.0 && frames < 2000) {
        Step(b, 1);
        ++frames;
    }
    EXPECT_EQ(Plays("BELL"), 1);
    EXPECT_EQ(b->image, gImageRegistry.Get("KOUDANR"));
    EXPECT_EQ(b->additive, 1);
    EXPECT_EQ(b->speedLimit, 1.25);
    EXPECT_LE(std::hypot(b->x - 224.0, b->y - 240.0), 37.0 + b->speed + 1e-6);
    EXPECT_NEAR(b->angle, Radians(90.5), 1e-6);  // it turns from that frame on
}

// A star passes walls within 60 frames of its spawn or last stop; later it
// bounces (or wraps), stops, and is restyled: yellow after the first.
TEST_F(Stage06BulletTest, StarsBounceOrWrapOnlyAfterSixtyFrames)
{
    struct Case {
        const char* kind;
        int32_t s1;
        double wantX;
        const char* wantImage;
    };
    for (const Case c : {Case{"STPOIFUL", 60, 29.0, "BSTARB"}, Case{"STPOIFUL", 61, 34.0, "BSTARY"},
                         Case{"LOPOIFUL", 60, 13.0, "BSTARB"}, Case{"LOPOIFUL", 61, 432.0, "BSTARY"}}) {
        Reset(0);
        const double startX = c.kind[0] == 'S' ? 30.0 : 14.0;
        Bullet* b = SpawnKind(c.kind, startX, 200.0, 1.0, 180.0, 1);
        b->work[1] = c.s1;
        Step(b, 1);
        const std::string label = std::string(c.kind) + " " + std::to_string(c.s1);
        EXPECT_NEAR(b->x, c.wantX, 1e-9) << label;
        EXPECT_EQ(b->image, gImageRegistry.Get(c.wantImage)) << label;
        if (c.s1 > 60) {
            EXPECT_EQ(b->speed, 0.0) << label;
            EXPECT_EQ(b->work[1], 1.0) << label;
            EXPECT_EQ(b->speedLimit, 1.25) << label;
        }
    }
}

// At a wall a bursting star leaves two sparks 90 degrees apart and is gone;
// a corner makes two bursts. The sparks' look follows the param, their
// speed limit the lap.
TEST_F(Stage06BulletTest, BurstingStarSparksAtEachWall)
{
    struct Case {
        uint8_t lapTwo;
        double x, y;
        int32_t param;
        size_t sparks;
        double firstHeading;
        const char* image;
        double limit;
    };
    for (const Case c : {Case{0, 30.0, 200.0, 0, 2, -45.0, "STARB", 0.75},
                         Case{1, 420.0, 200.0, 1, 2, 135.0, "STARY", 1.5},
                         Case{0, 30.0, 10.0, 7, 4, -45.0, "STARR", 0.75}, Case{0, 200.0, 200.0, 0, 0, 0.0, "", 0.0}}) {
        Reset(c.lapTwo);
        Bullet* b = SpawnKind("BUPOIFUL", c.x, c.y, 1.0, 0.0, c.param);
        Step(b, 1);
        const std::vector<Bullet*> sparks = Spawned();
        ASSERT_EQ(sparks.size(), c.sparks) << c.x << "," << c.y;
        EXPECT_EQ(b->dead, c.sparks > 0 ? 1 : 0);
        if (c.sparks == 0)
            continue;
        EXPECT_NEAR(sparks[0]->angle, Radians(c.firstHeading), 1e-6);
        EXPECT_NEAR(sparks[1]->angle, Radians(c.firstHeading + 90.0), 1e-6);
        EXPECT_EQ(sparks[0]->image, gImageRegistry.Get(c.image));
        EXPECT_EQ(sparks[0]->speedLimit, c.limit);
        EXPECT_EQ(sparks[0]->behaviour, "NORMAL");
    }
}

// A ball watching Left fires only after its age 120 and while Left is
// held: every 60 frames of the hold on LAP 1 (one shot), every 30 on LAP 2
// (a fan of three); letting go restarts the count.
TEST_F(Stage06BulletTest, BallsFireOnlyWhileTheirDirectionIsHeld)
{
    struct Case {
        uint8_t lapTwo;
        int32_t param;
        InputAction held;
        int32_t shots, sounds;
    };
    const Case cases[] = {
        {0, 3, InputAction::Left, 2, 2},   // hold frames 0 and 60 of 100
        {1, 3, InputAction::Left, 12, 4},  // 0, 30, 60, 90
        {0, 4, InputAction::Left, 0, 0},   // watches Right
        {0, 4, InputAction::Right, 2, 2},
        {0, 5, InputAction::Left, 0, 0},   // watches nothing
    };
    for (const Case& c : cases) {
        Reset(c.lapTwo);
        RegisterTestSounds();
        Bullet* b = SpawnKind("TOROI", 64.0, 100.0, 0.0, 0.0, c.param);
        Hold({c.held});
        Step(b, 120);  // too young to watch
        EXPECT_EQ(Spawned().size(), 0u);
        for (int32_t i = 0; i < 100; ++i) {
            Hold({c.held});
            Step(b, 1);
        }
        const std::string label = std::to_string(c.param) + " lap " + std::to_string(c.lapTwo + 1);
        EXPECT_EQ(static_cast<int32_t>(Spawned().size()), c.shots) << label;
        EXPECT_EQ(Plays("SHOT"), c.sounds) << label;
        if (c.shots > 0)
            EXPECT_EQ(b->image, gImageRegistry.Get("OODAMAR")) << label;
        Release();
        Step(b, 1);
        EXPECT_EQ(b->work[0], 0.0) << label;
    }
    // Let go and pressed again: the next press fires at once.
    Reset(0);
    Bullet* b = SpawnKind("TOROI", 64.0, 100.0, 0.0, 0.0, 3);
    Step(b, 121);
    Hold({InputAction::Left});
    Step(b, 5);
    Release();
    Step(b, 1);
    EXPECT_EQ(b->image, gImageRegistry.Get("OODAMAG"));
    Hold({InputAction::Left});
    Step(b, 1);
    EXPECT_EQ(Spawned().size(), 2u);
}

// Below the limit of bullets on the field the ball only plays its sound.
TEST_F(Stage06BulletTest, BallsHoldTheirFireAtTheBulletLimit)
{
    Reset(0);
    Bullet* b = SpawnKind("TOROI", 64.0, 100.0, 0.0, 0.0, 3);
    for (int32_t i = 1; i < 400; ++i)
        SpawnKind("NONE", 0.0, 0.0, 0.0, 0.0, 0);
    Step(b, 121);
    Hold({InputAction::Left});
    Step(b, 1);
    EXPECT_EQ(gBulletManager.bulletCount, 400);
    EXPECT_EQ(Plays("SHOT"), 1);
}

// Round the rectangle (64, 48)-(384, 432) clockwise at 2 a frame, each ball
// watching the direction of its edge.
TEST_F(Stage06BulletTest, CirclingBallsRunTheRectangleAndWatchTheirEdge)
{
    Reset(0);
    Bullet* b = SpawnKind("TOROI2", 64.0, 48.0, 0.0, 0.0, 1);
    struct Case {
        int32_t frames;
        double x, y;
        int32_t edge;
    };
    int32_t done = 0;
    for (const Case c : {Case{160, 384.0, 48.0, 1}, Case{161, 384.0, 48.0, 4}, Case{354, 384.0, 432.0, 2},
                         Case{515, 64.0, 432.0, 3}, Case{708, 64.0, 48.0, 1}}) {
        Step(b, c.frames - done);
        done = c.frames;
        EXPECT_EQ(b->x, c.x) << c.frames;
        EXPECT_EQ(b->y, c.y) << c.frames;
        EXPECT_EQ(b->param, c.edge) << c.frames;
    }
    Hold({InputAction::Left});
    Step(b, 1);
    EXPECT_EQ(Spawned().size(), 0u);  // on the top edge it watches Up
    Hold({InputAction::Up});
    Step(b, 1);
    ASSERT_EQ(Spawned().size(), 3u);
    EXPECT_EQ(Spawned()[0]->image, gImageRegistry.Get("HITOW"));
}

TEST_F(Stage06BulletTest, SpiralWidensRoundTheBossAndEndsAt464)
{
    Reset(0);
    gBoss.x = 224;
    gBoss.y = 136;
    Bullet* b = SpawnKind("HANDLE", 0.0, 0.0, 0.5, 0.0, 2);
    Step(b, 1);
    EXPECT_EQ(b->x, 224.0);  // radius 0 in the first frame
    Step(b, 1);
    EXPECT_NEAR(b->x, 226.0, 1e-9);
    EXPECT_NEAR(b->angle, 0.01 * std::sin(Radians(0.5)), 1e-9);
    Step(b, 229);
    EXPECT_EQ(b->dead, 0);
    Step(b, 1);
    EXPECT_EQ(b->dead, 1);  // radius 462 + 2
}

class Stage06LaserTest : public Stage06BulletTest {
protected:
    static Laser* SpawnSwaying(const char* kind, int32_t param)
    {
        LaserSpawn s;
        s.x = 80.0;
        s.y = -495.0;
        s.angle = 90.0;
        s.speedLimit = -1.0;
        s.halfWidth = 3.0;
        s.behaviour = kind;
        s.param = param;
        s.nodeCount = 210;
        s.imageWidth = 26;
        s.imageHeight = 256;
        return gBulletManager.SpawnLaser(s);
    }

    static void Step(Laser* l, int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i)
            Stage06UpdateLaser(*l);
    }
};

// Harmless until age 140; widened by 29 x 0.8 by age 149; then beads: in
// every 32 nodes nine stay, eight ramp up, eight stay wide, seven ramp down.
TEST_F(Stage06LaserTest, LasersArmThenSwellIntoBeads)
{
    gBulletManager.ClearAll();
    Laser* l = SpawnSwaying("DLASER", 0);
    Step(l, 139);
    EXPECT_EQ(l->collidable, 0);
    Step(l, 1);
    EXPECT_EQ(l->collidable, 1);
    Step(l, 9);
    EXPECT_NEAR(l->nodes[0].halfWidth, 3.0 + 29 * 0.8, 1e-4);
    Step(l, 120);  // to age 270
    struct Case {
        int32_t node;
        double grown;  // half width gained per bead frame
    };
    for (const Case c : {Case{0, 0.0}, Case{8, 0.0}, Case{9, 0.125}, Case{16, 1.0}, Case{20, 1.0}, Case{25, 0.875},
                         Case{31, 0.125}, Case{41, 0.125}, Case{209, 1.0}}) {
        EXPECT_NEAR(l->nodes[c.node].halfWidth, 3.0 + 29 * 0.8 + 59 * c.grown, 1e-3) << c.node;
        EXPECT_NEAR(l->nodes[c.node].hitRadius, 29 * 0.4 + 59 * c.grown / 2, 1e-3) << c.node;
    }
    EXPECT_EQ(Plays("SLASER"), 1);
    EXPECT_EQ(Plays("LVUN"), 1);
}

// From age 330 every node moves by the speed the frame before computed:
// "DLASER" along its heading (param 1 the other way), "DLASERY" slower and
// from side to side as well.
TEST_F(Stage06LaserTest, LasersSwayAlongTheirHeading)
{
    struct Case {
        const char* kind;
        int32_t param;
        double along, side;
    };
    for (const Case c : {Case{"DLASER", 0, 2.0, 0.0}, Case{"DLASER", 1, -2.0, 0.0}, Case{"DLASERY", 0, 1.25, -0.75}}) {
        gBulletManager.ClearAll();
        Laser* l = SpawnSwaying(c.kind, c.param);
        Step(l, 329);
        const double x0 = l->nodes[5].x;
        const double y0 = l->nodes[5].y;
        const int32_t frames = 181;
        Step(l, frames);
        // Frame n (from 0) moves by the speed of phase n - 1.
        double wantY = 0.0;
        double wantX = 0.0;
        for (int32_t n = 1; n < frames; ++n)
            wantY += c.along * std::sin(Radians(0.5 * (n - 1)));
        for (int32_t n = 1; n < frames; ++n)
            wantX += c.side * std::sin(Radians(0.5 * (n - 1)));
        EXPECT_NEAR(l->nodes[5].y - y0, wantY, 1e-2) << c.kind << c.param;
        EXPECT_NEAR(l->nodes[5].x - x0, wantX, 1e-2) << c.kind << c.param;
        EXPECT_EQ(l->dead, 0);
    }
}

}  // namespace
