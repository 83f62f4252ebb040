// Stage 7's bullet and laser behaviours, one record at a time.
#include "play/effect.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage07/stage07.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>

namespace {

class Stage07BulletTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 7;
        RegisterTestSounds();
        gImageRegistry.Register("TYOUDANPU", 811);
        gImageRegistry.Register("OODAMAG", 812);
        Reset(0);
    }

    static void Reset(uint8_t lapTwo)
    {
        gBulletManager.ClearAll();
        gEffectManager.Clear();
        gStageState.lapTwo = lapTwo;
        for (double& v : gBoss.vars)
            v = 0.0;
    }

    // A shot of a kind at (x, y), speed and heading in degrees.
    static Bullet* SpawnKind(const char* kind, double x, double y, double speed, double angle, int32_t param = 0)
    {
        return SpawnBehaviour(Stage07Shot("ZAKORED", 0, 0.0, 3.0, 4.5), kind, x, y, speed, angle, param);
    }

    static void Step(Bullet* b, int32_t frames) { StepBullet(Stage07UpdateBullet, b, frames); }
};

// Slows for 89 frames, stands from age 90 to 209 whatever it did before,
// then sets off violet at 2 (LAP 2: 4); the bullet of param 1 rings.
TEST_F(Stage07BulletTest, StopAndGoStandsStillThenSetsOff)
{
    struct Case {
        uint8_t lapTwo;
        int32_t param;
        double speedAfter;
        int32_t bells;
    };
    for (const Case c : {Case{0, 1, 2.0, 1}, Case{0, 0, 2.0, 0}, Case{1, 1, 4.0, 1}}) {
        Reset(c.lapTwo);
        Bullet* b = SpawnKind("HOKANL", 200.0, 200.0, 4.0, 0.0, c.param);
        b->accel = -0.075;
        const int32_t bells = Plays("BELL");
        Step(b, 89);
        const double x = b->x;
        EXPECT_LT(b->speed, 0.0);  // the last speed step overshoots the limit 0
        Step(b, 120);
        EXPECT_EQ(b->x, x);
        EXPECT_EQ(b->age, 210);
        EXPECT_EQ(Plays("BELL"), bells);
        Step(b, 1);
        EXPECT_EQ(b->image, 811);
        EXPECT_EQ(b->colour, 7);
        EXPECT_EQ(b->speed, c.speedAfter);
        EXPECT_DOUBLE_EQ(b->x, x + c.speedAfter);
        Step(b, 5);
        EXPECT_EQ(Plays("BELL") - bells, c.bells);
    }
}

// Positions after given frames of the plain-moving kinds.
TEST_F(Stage07BulletTest, TurningKindsMoveOnTheirCourse)
{
    struct Case {
        const char* kind;
        int32_t param, frames;
        double x, y, degrees;  // after the frames
        int32_t bells;
    };
    const Case cases[] = {
        // Right at 1 for 59 frames, then straight down from age 60.
        {"WIDE", 1, 61, 259.0, 202.0, 90.0, 1},
        {"WIDE", 0, 59, 259.0, 200.0, 0.0, 0},
        // Straight on until 180, then turning 0.5 degrees a frame.
        {"ZOMBIE", 1, 180, 380.0, 200.0, 0.0, 1},
    };
    for (const Case& c : cases) {
        Reset(0);
        Bullet* b = SpawnKind(c.kind, 200.0, 200.0, 1.0, 0.0, c.param);
        b->turnRate = Radians(0.5);
        b->maxTurn = Radians(90.0);
        const int32_t bells = Plays("BELL");
        Step(b, c.frames);
        EXPECT_NEAR(b->x, c.x, 1e-3) << c.kind << " " << c.param;
        EXPECT_NEAR(b->y, c.y, 1e-3) << c.kind << " " << c.param;
        EXPECT_NEAR(b->angle * kRadToDeg, c.degrees, 1e-3) << c.kind << " " << c.param;
        EXPECT_EQ(Plays("BELL") - bells, c.bells) << c.kind << " " << c.param;
    }
    Reset(0);
    Bullet* zombie = SpawnKind("ZOMBIE", 200.0, 200.0, 1.0, 0.0, 0);
    zombie->turnRate = Radians(0.5);
    zombie->maxTurn = Radians(90.0);
    Step(zombie, 181);
    EXPECT_NEAR(zombie->angle * kRadToDeg, 0.5, 1e-4);
}

// A flower opens at age 1 into petals that carry its place and heading; each
// petal circles a centre that travels on along the flower's old course.
TEST_F(Stage07BulletTest, FlowerOpensIntoPetalsCirclingItsCourse)
{
    struct Case {
        uint8_t lapTwo;
        int32_t petals;
    };
    for (const Case c : {Case{0, 5}, Case{1, 8}}) {
        Reset(c.lapTwo);
        Bullet* flower = SpawnKind("FLOWERP", 200.0, 100.0, 2.0, 90.0);
        Step(flower, 1);
        EXPECT_DOUBLE_EQ(flower->y, 102.0);
        ASSERT_EQ(gBulletManager.bulletCount, 1 + c.petals);
        for (Bullet* petal : Bullets()) {
            if (petal == flower)
                continue;
            EXPECT_EQ(petal->behaviour, "FLOWERC");
            EXPECT_EQ(petal->speedLimit, 200.0);
            EXPECT_EQ(petal->accel, 100.0);
            EXPECT_EQ(petal->scale, flower->angle);
            EXPECT_EQ(petal->scaled, 0);
            for (int32_t frame = 1; frame <= 30; ++frame) {
                Stage07UpdateBullet(*petal);
                // The centre has travelled frame + 1 steps of 2 down.
                const double cy = 100.0 + 2.0 * (frame + 1);
                const double dx = petal->x - 200.0;
                const double dy = petal->y - cy;
                EXPECT_NEAR(dx * dx + dy * dy, 256.0, 1e-2) << frame;
            }
        }
    }
}

// Between the lines A = 150 and B = 300 a bullet keeps to the zone it was
// in when it last took its zone, reflecting at the lines; var 5 at 1.0
// makes it take its zone again.
TEST_F(Stage07BulletTest, NotesBetweenLinesKeepTheirZone)
{
    struct Case {
        double y, degrees;
        int32_t zone;
        double minY, maxY;
    };
    for (const Case c : {Case{100.0, 90.0, 0, -1e9, 150.0}, Case{200.0, 90.0, 1, 150.0, 300.0},
                         Case{200.0, 270.0, 1, 150.0, 300.0}, Case{350.0, 270.0, 2, 300.0, 1e9}}) {
        Reset(0);
        gBoss.vars[0] = 150.9;
        gBoss.vars[1] = 300.2;
        Bullet* b = SpawnKind("MUSICM", 224.0, c.y, 3.0, c.degrees);
        Step(b, 1);
        EXPECT_EQ(b->work[0], c.zone) << c.y;
        for (int32_t i = 0; i < 200; ++i) {
            Step(b, 1);
            EXPECT_GE(b->y, c.minY - 3.0) << c.y;
            EXPECT_LE(b->y, c.maxY + 3.0) << c.y;
        }
    }
    Reset(0);
    gBoss.vars[0] = 150.0;
    gBoss.vars[1] = 300.0;
    Bullet* b = SpawnKind("MUSICM", 224.0, 200.0, 0.0, 90.0);
    Step(b, 1);
    gBoss.vars[0] = 250.0;
    gBoss.vars[5] = 1.0;
    Step(b, 1);
    EXPECT_EQ(b->work[0], 0.0);
    EXPECT_EQ(b->work[1], 1.0);
}

// The box of half height 100 and half width 80 is x 134..314, y 160..310.
TEST_F(Stage07BulletTest, NotesRoundTheBoxStayOnTheirSide)
{
    struct Case {
        double x, y, degrees;
        int32_t cls;
    };
    const Case cases[] = {
        {224.0, 240.0, 0.0, 1},  {224.0, 240.0, 100.0, 1}, {100.0, 240.0, 0.0, 2},  {350.0, 240.0, 180.0, 3},
        {224.0, 100.0, 90.0, 4}, {224.0, 400.0, 270.0, 5}, {100.0, 100.0, 45.0, 2},
    };
    for (const Case& c : cases) {
        Reset(0);
        gBoss.vars[0] = 100.0;
        gBoss.vars[1] = 80.0;
        Bullet* b = SpawnKind("MUSIC", c.x, c.y, 2.0, c.degrees);
        Step(b, 1);
        EXPECT_EQ(b->work[2], c.cls) << c.x << "," << c.y;
        for (int32_t i = 0; i < 300; ++i) {
            Step(b, 1);
            const bool inside = 134 < b->x && b->x < 314 && 160 < b->y && b->y < 310;
            if (c.cls == 1)
                EXPECT_TRUE(134 - 3 < b->x && b->x < 314 + 3 && 160 - 3 < b->y && b->y < 310 + 3)
                    << c.x << "," << c.y << " frame " << i;
            else
                EXPECT_FALSE(inside && b->x > 137 && b->x < 311 && b->y > 163 && b->y < 307)
                    << c.x << "," << c.y << " frame " << i;
        }
        EXPECT_GT(b->work[0], 0.0) << c.x << "," << c.y;
    }
}

// A bullet above the box that reaches the top's height beside the box is
// sent along the side it is on; at the left wall it is repelled leftwards
// at 2.5.
TEST_F(Stage07BulletTest, NoteBesideTheBoxTakesTheSideClass)
{
    gBoss.vars[0] = 100.0;
    gBoss.vars[1] = 80.0;
    Bullet* b = SpawnKind("MUSIC", 150.0, 100.0, 2.0, 135.0);
    Step(b, 1);
    EXPECT_EQ(b->work[2], 4.0);
    Step(b, 45);
    EXPECT_EQ(b->work[2], 2.0);
    EXPECT_EQ(b->work[0], 0.0);
    b->angle = 0.0;
    Step(b, 40);
    EXPECT_EQ(b->work[0], 1.0);
    EXPECT_EQ(b->speed, 2.5);
    EXPECT_NEAR(b->angle, 3.1415927410125732, 1e-9);
    EXPECT_LE(b->x, 134.0);
}

// With both box sizes at 9999 an outside bullet is thrown thousands of
// pixels off; an inside one flies on, bouncing once off the field's edge.
TEST_F(Stage07BulletTest, HugeBoxThrowsOutsideNotesAway)
{
    Bullet* outside = SpawnKind("MUSIC", 100.0, 240.0, 2.0, 0.0);
    Bullet* inside = SpawnKind("MUSIC", 224.0, 240.0, 4.0, 0.0);
    gBoss.vars[0] = 50.0;
    gBoss.vars[1] = 50.0;
    Step(outside, 1);
    Step(inside, 1);
    gBoss.vars[0] = 9999.0;
    gBoss.vars[1] = 9999.0;
    Step(outside, 1);
    EXPECT_GT(std::abs(outside->x), 9000.0);
    for (int32_t i = 0; i < 200; ++i)
        Step(inside, 1);
    EXPECT_EQ(inside->work[4], 1.0);
    EXPECT_LT(inside->x, 0.0);  // back off the right edge and out at the left
}

// The wall fades by 9 a frame near the boss (8.5 cut toward zero) and
// stops hitting once it has been below 192; away from the boss it comes
// back by 8 a frame and hits again once it has been above 192.
TEST_F(Stage07BulletTest, WallFadesNearTheBoss)
{
    gBoss.x = 224;
    gBoss.y = 240;
    Bullet* b = SpawnKind("WALL", 224.0, 200.0, 0.0, 0.0);
    b->alpha = 255;
    Step(b, 8);
    EXPECT_EQ(b->alpha, 183);
    EXPECT_EQ(b->collidable, 1);
    Step(b, 1);
    EXPECT_EQ(b->alpha, 174);
    EXPECT_EQ(b->collidable, 0);
    Step(b, 30);
    EXPECT_EQ(b->alpha, -5);  // passes 0 by one step
    b->y = 400.0;
    Step(b, 1);
    EXPECT_EQ(b->alpha, 3);
    Step(b, 24);
    EXPECT_EQ(b->alpha, 195);
    EXPECT_EQ(b->collidable, 0);
    Step(b, 1);
    EXPECT_EQ(b->collidable, 1);
    Step(b, 10);
    EXPECT_EQ(b->alpha, 259);  // passes 255 by one step
}

// An echo of param p grows at its first bounce and dies at bounce p + 1;
// it only bounces once 60 frames have passed since the last.
TEST_F(Stage07BulletTest, EchoBouncesFarOutsideAndDiesByItsCount)
{
    struct Case {
        int32_t param;
        int32_t bounces;
    };
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}}) {
        Reset(0);
        Bullet* b = SpawnKind("ECHO", 224.0, 240.0, 8.0, 0.0, c.param);
        int32_t frames = 0;
        while (!b->dead && frames < 2000) {
            Step(b, 1);
            ++frames;
            if (b->work[0] == 1.0) {
                EXPECT_EQ(b->image, 812);
                EXPECT_EQ(b->hitRadius, 11.25);
                EXPECT_EQ(b->additive, 1);
            }
        }
        EXPECT_EQ(b->dead, 1) << c.param;
        EXPECT_EQ(b->work[0], c.bounces) << c.param;
    }
}

// The aura ring once, a spark every sixth age; the aim and its spread are
// drawn at the sixteenth frame at rest, param 1 keeping its heading.
TEST_F(Stage07BulletTest, AuraStopsThenChasesThePlayer)
{
    struct Case {
        int32_t param;
        bool turns;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        Reset(0);
        gPlayer.x = 224.0;
        gPlayer.y = 400.0;
        Bullet* b = SpawnKind("AULA", 224.0, 100.0, 0.5, 0.0, c.param);
        b->accel = -0.25;
        Step(b, 2);
        EXPECT_EQ(b->speed, 0.0);
        EXPECT_EQ(b->work[0], 1.0);
        EXPECT_EQ(EffectsOfKind("AURAWAKU").size(), 1u);
        EXPECT_EQ(EffectsOfKind("AURAWAKU")[0]->param, b->id);
        EXPECT_EQ(b->scaled, 1);
        const std::vector<int32_t> spread = Draws(7, 30);
        EXPECT_EQ(RandomDrawsMadeBy([&] { Step(b, 14); }), 0);
        EXPECT_EQ(RandomDrawsMadeBy([&] { Step(b, 1); }), 1);
        RngSeed(7);
        b->work[1] = 15.0;
        Step(b, 1);
        EXPECT_NEAR(b->work[2], 90.0, 0.1);
        EXPECT_EQ(b->work[3], spread[0]);
        const double expected = c.turns ? (b->work[2] - 15 + spread[0]) : 0.0;
        EXPECT_NEAR(b->angle * kRadToDeg, expected, 1e-4) << c.param;
        EXPECT_GT(b->speed, 0.0);
        EXPECT_EQ(EffectsOfKind("AURAWAKU").size(), 1u);
        EXPECT_EQ(EffectsOfKind("AURASPARK").size(), static_cast<size_t>((b->age - 1) / 6));
        EXPECT_NEAR(b->scale, 0.875, 0.075 + 1e-6);
    }
}

// The laser's head steers like a plain shot; the laser (age 1 at spawn) is
// gone in its 180th frame.
TEST_F(Stage07BulletTest, TaoLaserSteersAndEndsAfterThreeSeconds)
{
    LaserArgs a;
    a.behaviour = "TAO";
    a.speed = 1.0;
    a.speedLimit = 3.0;
    a.accel = 0.5;
    a.angle = 0.0;
    a.turnRate = 1.0;  // degrees at spawn
    a.maxTurn = 2.0;
    Laser* l = SpawnLaser(a);
    ASSERT_NE(l, nullptr);
    for (int32_t i = 0; i < 5; ++i)
        Stage07UpdateLaser(*l);
    const LaserNode& head = *l->Head();
    EXPECT_NEAR(head.angle * kRadToDeg, 3.0, 1e-4);  // the last turn overshoots 2
    EXPECT_DOUBLE_EQ(head.speed, 3.5);
    for (int32_t i = 5; i < 179; ++i)
        Stage07UpdateLaser(*l);
    EXPECT_EQ(l->dead, 0);
    Stage07UpdateLaser(*l);
    EXPECT_EQ(l->dead, 1);
}

}  // namespace
