#include "services/registries.h"
#include "stages/common/stage_common.h"
#include "tests/play/object_helpers.h"

#include <cmath>

namespace {

constexpr double kPlayerX = 200.0;
constexpr double kPlayerY = 300.0;

class BulletTest : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        RegisterTestSounds();
        gPlayer.SetTeam(0);
        gPlayer.Reset();
        gPlayer.x = kPlayerX;
        gPlayer.y = kPlayerY;
        gGameStatus.pointValue = 10000;
    }

    // Stage 1's bullet hook: the plain motion.
    static void UseNormalHook()
    {
        gStageState.stage = 1;
        gStageHooks[0].updateBullet = [](Bullet& b) { MoveNormalBullet(b); };
    }
};

BulletArgs At(double x, double y)
{
    BulletArgs a;
    a.x = x;
    a.y = y;
    return a;
}

}  // namespace

// The stored values: the three angles in radians (by the single-precision
// degree factor, the product rounded), the rest as given, the counters at
// their start.
TEST_F(BulletTest, SpawnStoresItsArguments)
{
    BulletArgs a = At(12.5, 40.25);
    a.speed = 2.5;
    a.speedLimit = 4.0;
    a.angle = 45.5;
    a.maxTurn = 90.0;
    a.turnRate = 210.0;
    a.accel = -0.25;
    a.spinSpeed = 7;
    a.param = 11;
    a.behaviour = "A-LONG-BEHAVIOUR-NAME";
    const Bullet* b = SpawnBullet(a);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->angle, 0.7941247820854187);
    EXPECT_EQ(b->maxTurn, 1.5707963705062866);
    EXPECT_EQ(b->turnRate, 3.665191411972046);
    EXPECT_EQ(b->speed, 2.5);
    EXPECT_EQ(b->accel, -0.25);
    EXPECT_EQ(b->spinSpeed, 7.0);
    EXPECT_EQ(b->behaviour, "A-LONG-BEHAVIOUR-NAME");
    EXPECT_EQ(b->param, 11);
    EXPECT_EQ(b->appearing, 1);
    EXPECT_EQ(b->age, 1);
    EXPECT_EQ(b->grazed, 0);
    EXPECT_EQ(b->turned, 0.0);
    EXPECT_EQ(b->id, 0);
    EXPECT_EQ(gBulletManager.nextId, 1);
    EXPECT_EQ(gBulletManager.bulletCount, 1);
}

// At 5000 bullets a spawn is dropped and takes no id; a fan started at 4995
// adds 5; a clear brings the ids back to 0.
TEST_F(BulletTest, TheCapDropsSpawnsOneByOne)
{
    for (int32_t i = 0; i < 4995; ++i)
        SpawnBullet(At(100.0, 100.0));
    SpawnBulletFan(At(100.0, 100.0), 10, 5);
    EXPECT_EQ(gBulletManager.bulletCount, kBulletCap);
    EXPECT_EQ(gBulletManager.nextId, 5000);
    EXPECT_EQ(gBulletManager.bullets[4999].id, 4999);
    EXPECT_EQ(SpawnBullet(At(1.0, 1.0)), nullptr);
    SpawnBulletRing(At(1.0, 1.0), 3, 10, 0.0, 5.0);
    EXPECT_EQ(gBulletManager.nextId, 5000);
    EXPECT_EQ(gBulletManager.bulletCount, kBulletCap);

    gBulletManager.ClearAll();
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_EQ(gBulletManager.nextId, 0);
    EXPECT_EQ(SpawnBullet(At(1.0, 1.0))->id, 0);
}

// A fan starts at the given angle (it is not centred); a ring also places
// bullet i on its circle at ringStart + i x step degrees.
TEST_F(BulletTest, FansAndRings)
{
    BulletArgs a = At(200.0, 100.0);
    a.angle = 90.0;
    SpawnBulletFan(a, 3, 120);
    ASSERT_EQ(gBulletManager.bulletCount, 3);
    EXPECT_EQ(gBulletManager.bullets[0].angle, 1.5707963705062866);
    EXPECT_EQ(gBulletManager.bullets[1].angle, 3.665191411972046);
    EXPECT_EQ(gBulletManager.bullets[2].angle, 5.759586334228516);

    SpawnBulletFan(a, 0, 10);
    SpawnBulletFan(a, -4, 10);
    EXPECT_EQ(gBulletManager.bulletCount, 3);

    gBulletManager.ClearAll();
    SpawnBulletRing(a, 4, 90, 10.0, 50.0);
    ASSERT_EQ(gBulletManager.bulletCount, 4);
    const double expected[4][2] = {{249.24038696289062, 108.68241119384766},
                                   {191.31759643554688, 149.24038696289062},
                                   {150.75961303710938, 91.31758880615234},
                                   {208.68240356445312, 50.759613037109375}};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(gBulletManager.bullets[i].x, expected[i][0]) << i;
        EXPECT_EQ(gBulletManager.bullets[i].y, expected[i][1]) << i;
    }
    EXPECT_EQ(gBulletManager.bullets[1].angle, 3.1415927410125732);

    gBulletManager.ClearAll();
    SpawnBulletRing(a, 5, 72, 33.0, 0.0);
    for (const Bullet& b : gBulletManager.bullets) {
        EXPECT_EQ(b.x, 200.0);
        EXPECT_EQ(b.y, 100.0);
    }
}

TEST_F(BulletTest, FindByIdGivesTheFirstMatchOrNone)
{
    SpawnBullet(At(1.0, 1.0));
    SpawnBullet(At(2.0, 1.0));
    gBulletManager.bullets[1].id = 0;
    EXPECT_EQ(gBulletManager.FindById(0), &gBulletManager.bullets[0]);
    EXPECT_EQ(gBulletManager.FindById(1), nullptr);
}

// "NORMAL" under the game's arithmetic: every step rounded to single
// precision. Turn and speed overshoot their limits by one step, since both
// tests look at the value before the step (3.2 <= 3.25 still speeds up).
TEST_F(BulletTest, NormalMotionPositionsAndOvershoot)
{
    BulletArgs a = At(100.0, 100.0);
    a.speed = 3.0;
    a.speedLimit = 3.25;
    a.accel = 0.1;
    a.angle = 30.0;
    a.turnRate = 1.5;
    a.maxTurn = 3.0;
    Bullet& b = *SpawnBullet(a);
    struct Step {
        double x, y, angle, speed;
    };
    const Step steps[] = {
        {102.64318084716797, 101.61974334716797, 0.5497786998748779, 3.0999999046325684},
        {105.3269271850586, 103.36258697509766, 0.5759586095809937, 3.1999998092651367},
        {108.04654693603516, 105.23172760009766, 0.6021385192871094, 3.299999713897705},
        {110.76616668701172, 107.10086822509766, 0.6021385192871094, 3.299999713897705},
    };
    for (const Step& s : steps) {
        b.MoveNormal();
        EXPECT_EQ(b.x, s.x);
        EXPECT_EQ(b.y, s.y);
        EXPECT_EQ(b.angle, s.angle);
        EXPECT_EQ(b.speed, s.speed);
    }
    EXPECT_EQ(b.age, 1);
}

// Whatever changes the heading between moves, a move takes the cosine and
// sine of the heading it finds, bit for bit: here the heading is written
// directly, goes back to an earlier value, and changes only the sign of 0
// (which shows in a position of -0).
TEST_F(BulletTest, AMoveFollowsEveryChangeOfTheHeading)
{
    Bullet& b = *SpawnBullet(At(0.0, 0.0));
    b.speed = 2.5;
    b.x = -0.0;
    b.y = -0.0;
    double x = b.x, y = b.y;
    for (double heading : {-0.0, 0.0, 0.0, 0.5, 0.5, 1.25, 0.5, -3.0, 0.0}) {
        b.angle = heading;
        b.Advance();
        x = x + std::cos(heading) * 2.5;
        y = y + std::sin(heading) * 2.5;
        EXPECT_EQ(b.x, x) << heading;
        EXPECT_EQ(b.y, y) << heading;
        EXPECT_EQ(std::signbit(b.y), std::signbit(y)) << heading;
    }
}

// A behaviour name reads and compares as its text in every form stage code
// writes it, and a copied bullet carries it.
TEST_F(BulletTest, BehaviourNamesCompareAsText)
{
    BulletArgs a = At(0.0, 0.0);
    a.behaviour = "FALL";
    Bullet& b = *SpawnBullet(a);
    const std::string& kind = b.behaviour;
    EXPECT_EQ(kind, "FALL");
    EXPECT_TRUE(b.behaviour == "FALL");
    EXPECT_TRUE(b.behaviour != "FALLS");
    EXPECT_TRUE(b.behaviour == std::string_view("FALL"));
    EXPECT_TRUE(b.behaviour == std::string("FALL"));
    EXPECT_TRUE(b.behaviour != kNormalBehaviour);
    const Bullet copy = b;
    EXPECT_TRUE(copy.behaviour == b.behaviour);
    b.behaviour = std::string("BR") + "AST";
    EXPECT_EQ(b.behaviour, "BRAST");
    EXPECT_EQ(copy.behaviour, "FALL");
    EXPECT_TRUE(Bullet{}.behaviour.empty());
}

// The overshoot rule in both directions; a maximum turn of 0 with a positive
// rate still turns once.
TEST_F(BulletTest, NormalTurnRule)
{
    struct Case {
        double maxTurn, turnRate;
        int32_t turns;
    };
    const Case cases[] = {{0.0, 1.0, 1}, {0.0, -1.0, 1}, {2.0, 1.0, 3}, {-2.0, -1.0, 3}, {-1.0, 1.0, 0},
                          {1.0, -1.0, 0}, {0.0, 0.0, 10}};
    for (const Case& c : cases) {
        BulletArgs a = At(200.0, 200.0);
        a.maxTurn = c.maxTurn;
        a.turnRate = c.turnRate;
        Bullet& b = *SpawnBullet(a);
        double turned = 0.0;
        for (int32_t i = 0; i < c.turns; ++i)
            turned = turned + b.turnRate;
        for (int32_t i = 0; i < 10; ++i)
            b.MoveNormal();
        EXPECT_EQ(b.turned, turned) << c.maxTurn << " " << c.turnRate;
        gBulletManager.ClearAll();
    }
}

// The graze and hit test against a team-0 player (graze 50, hit 0.3) at
// (200, 300): the 64-pixel box with its edges excluded, the large square
// bullets past it, the radii (scaled when the bullet is), strict distances.
// (Image 5 is an ordinary sheet; the other square keys are not registered
// here, so they stand for handle 0.)
TEST_F(BulletTest, GrazeAndHitBounds)
{
    gImageRegistry.Register("KAKUY", 321);
    struct Case {
        double dx, dy;
        double grazeRadius, hitRadius;
        uint8_t scaled;
        double scale;
        int32_t image;
        bool graze, hit;
    };
    const Case cases[] = {
        {31.0, 0.0, 5.0, 2.0, 0, 1.0, 5, true, false},
        {32.0, 0.0, 5.0, 2.0, 0, 1.0, 5, false, false},
        {0.0, -32.0, 5.0, 2.0, 0, 1.0, 5, false, false},
        {40.0, 0.0, 5.0, 2.0, 0, 1.0, 321, true, false},
        {40.0, 30.0, 0.0, 2.0, 0, 1.0, 321, false, false},    // 50 away: not below 50
        {40.0, 30.0, 1.0, 2.0, 0, 1.0, 321, true, false},
        {3.0, 4.0, 5.0, 4.7, 0, 1.0, 5, true, false},         // 4.7 + 0.3 is 5: not below
        {3.0, 4.0, 5.0, 4.8, 0, 1.0, 5, true, true},
        {3.0, 4.0, 5.0, 2.5, 0, 2.0, 5, true, false},          // the scale needs its flag
        {3.0, 4.0, 5.0, 2.5, 1, 2.0, 5, true, true},
    };
    for (const Case& c : cases) {
        BulletArgs a = At(kPlayerX + c.dx, kPlayerY + c.dy);
        a.grazeRadius = c.grazeRadius;
        a.hitRadius = c.hitRadius;
        a.scaled = c.scaled;
        a.scale = c.scale;
        a.image = c.image;
        Bullet& b = *SpawnReadyBullet(a);
        gGameStatus.graze = 0;
        gPlayer.hit = 0;
        b.CheckHit();
        EXPECT_EQ(gGameStatus.graze, c.graze ? 1 : 0) << c.dx << "," << c.dy << " " << c.hitRadius;
        EXPECT_EQ(gPlayer.hit, c.hit ? 1 : 0) << c.dx << "," << c.dy << " " << c.hitRadius;
        gBulletManager.ClearAll();
    }
}

// A graze: "GRAZE", the count, 20 on the point value up to 50000, 6 frames
// on a running connect bonus up to 1260, and the spark with the bullet's
// colour. The bullet never grazes again; a hit still counts each frame.
TEST_F(BulletTest, AGrazeHappensOncePerBullet)
{
    gImageRegistry.Register("GRAZEFIRE", 55);
    gGameStatus.pointValue = 49990;
    gGameStatus.connectActive = 1;
    gGameStatus.connectTimer = 1257;
    BulletArgs a = At(kPlayerX + 10.5, kPlayerY);
    a.colour = 7;
    Bullet& b = *SpawnReadyBullet(a);
    b.CheckHit();
    EXPECT_EQ(Plays("GRAZE"), 1);
    EXPECT_EQ(gGameStatus.graze, 1);
    EXPECT_EQ(gGameStatus.pointValue, 50000);
    EXPECT_EQ(gGameStatus.connectTimer, 1260);
    EXPECT_EQ(b.grazed, 1);
    const auto sparks = EffectsOfKind("GRAZEFIRE");
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0]->x, kPlayerX + 10.5);
    EXPECT_EQ(sparks[0]->image, 55);
    EXPECT_EQ(sparks[0]->layer, 0);
    EXPECT_EQ(sparks[0]->param, 7.0);

    b.x = kPlayerX + 20.0;
    b.CheckHit();
    b.x = kPlayerX + 1.0;
    b.CheckHit();
    EXPECT_EQ(gGameStatus.graze, 1);
    EXPECT_EQ(Plays("GRAZE"), 1);
    EXPECT_EQ(Plays("MISS"), 1);
    EXPECT_EQ(gPlayer.hit, 1);
}

// A player who is not vulnerable is grazed but not hit; one who is hit,
// dying, bombing or invincible is neither; nor does a bullet that is still
// appearing or not collidable touch. The off-screen rule runs regardless.
TEST_F(BulletTest, WhoTakesPartInTheTest)
{
    struct Case {
        const char* what;
        void (*set)(Bullet&);
        bool graze, hit;
    };
    const Case cases[] = {
        {"ready", [](Bullet&) {}, true, true},
        {"not vulnerable", [](Bullet&) { gPlayer.vulnerable = 0; }, true, false},
        {"already hit", [](Bullet&) { gPlayer.hit = 1; }, false, true},
        {"dying", [](Bullet&) { gPlayer.dying = 1; }, false, false},
        {"bombing", [](Bullet&) { gPlayer.bombing = 1; }, false, false},
        {"invincible", [](Bullet&) { gPlayer.invincible = 1; }, false, false},
        {"appearing", [](Bullet& b) { b.appearing = 1; }, false, false},
        {"not collidable", [](Bullet& b) { b.collidable = 0; }, false, false},
    };
    for (const Case& c : cases) {
        gPlayer.Reset();
        gPlayer.x = kPlayerX;
        gPlayer.y = kPlayerY;
        gGameStatus.graze = 0;
        Bullet& b = *SpawnReadyBullet(At(kPlayerX, kPlayerY));
        c.set(b);
        b.CheckHit();
        EXPECT_EQ(gGameStatus.graze, c.graze ? 1 : 0) << c.what;
        EXPECT_EQ(gPlayer.hit, c.hit ? 1 : 0) << c.what;

        b.y = -16.5;
        b.CheckHit();
        EXPECT_EQ(b.dead, 1) << c.what;
        gBulletManager.ClearAll();
    }
}

// The kill rectangle: 32 pixels around the field, its edges inside.
TEST_F(BulletTest, OffScreenKill)
{
    struct Case {
        double x, y;
        uint8_t killOffscreen;
        uint8_t dead;
    };
    const Case cases[] = {{0.0, -16.0, 1, 0}, {0.0, -16.5, 1, 1}, {448.0, 496.0, 1, 0}, {448.5, 200.0, 1, 1},
                          {-0.5, 200.0, 1, 1}, {200.0, 496.5, 1, 1}, {-500.0, 900.0, 0, 0}};
    for (const Case& c : cases) {
        BulletArgs a = At(c.x, c.y);
        a.killOffscreen = c.killOffscreen;
        Bullet& b = *SpawnBullet(a);
        b.CheckHit();
        EXPECT_EQ(b.dead, c.dead) << c.x << "," << c.y;
        gBulletManager.ClearAll();
    }
}

// The pass: the hook, then the hit test, then the removal of the dead;
// bullets spawned by hooks first move in the next frame.
TEST_F(BulletTest, ThePassMovesTestsAndRemoves)
{
    gStageState.stage = 1;
    gStageHooks[0].updateBullet = [](Bullet& b) {
        MoveNormalBullet(b);
        if (b.param == 1 && b.age++ == 1)
            SpawnBullet(At(10.0, 10.0));
    };
    BulletArgs a = At(100.0, 100.0);
    a.speed = 2.0;
    a.angle = 90.0;
    a.param = 1;
    SpawnBullet(a);
    SpawnBullet(At(100.0, -30.0));  // off screen: dies in its first test
    a.param = 0;
    SpawnBullet(a);
    gBulletManager.UpdateBullets();
    ASSERT_EQ(gBulletManager.bulletCount, 3);
    EXPECT_EQ(gBulletManager.bullets[0].y, 102.0);
    EXPECT_EQ(gBulletManager.bullets[1].y, 102.0);
    EXPECT_EQ(gBulletManager.bullets[2].x, 10.0);
    EXPECT_EQ(gBulletManager.bullets[2].id, 3);
    EXPECT_EQ(gBulletManager.bullets[2].y, 10.0);
}

// A hook that clears the field takes its own bullet with it: the bullet is
// not tested afterwards (it would graze here) and the pass ends.
TEST_F(BulletTest, AHookThatClearsEndsThePass)
{
    gStageState.stage = 1;
    gStageHooks[0].updateBullet = [](Bullet& b) {
        if (b.param == 1)
            gBulletManager.ClearAll();
        else
            ++b.age;
    };
    BulletArgs a = At(kPlayerX, kPlayerY);
    a.param = 1;
    SpawnReadyBullet(a);
    a.param = 0;
    SpawnReadyBullet(a);
    gBulletManager.UpdateBullets();
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_EQ(gGameStatus.graze, 0);
    EXPECT_EQ(gPlayer.hit, 0);
}

// During a team-0 bomb the pass cancels first; team 1 cancels only at the
// start of its guard.
TEST_F(BulletTest, ATeamZeroBombCancelsInThePass)
{
    SpawnBullet(At(100.0, 100.0));
    gPlayer.bombing = 1;
    gPlayer.team = 1;
    gBulletManager.UpdateBullets();
    EXPECT_EQ(gBulletManager.bulletCount, 1);
    gPlayer.team = 0;
    gBulletManager.UpdateBullets();
    EXPECT_EQ(gBulletManager.bulletCount, 0);
}
