// Stage 10's bullets and lasers: the spirals and pulsing orbits about the
// field's centre, the moving beams' turns, the beams that go dark on marker
// bullets or turn at the bands, the standing beams' bursts, and the lattice
// that spreads bar by bar to the field's edges.
#include "play/boss.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "stages/stage10/stage10.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kYellowBeam = 901;   // HOUTOUY
constexpr int32_t kYellowBar = 902;    // SLASERY
constexpr int32_t kPinkBar = 903;      // SLASERPI

class Stage10BulletTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 10;
        RegisterTestSounds();
        gImageRegistry.Register("HOUTOUY", kYellowBeam);
        gImageRegistry.Register("SLASERY", kYellowBar);
        gImageRegistry.Register("SLASERPI", kPinkBar);
        ClearField(0);
    }

    static Bullet* SpawnKind(const char* kind, double speed, double accel, double angle, int32_t param)
    {
        BulletArgs a;
        a.behaviour = kind;
        a.speed = speed;
        a.accel = accel;
        a.speedLimit = accel < 0 ? -10.0 : 10.0;
        a.angle = angle;
        a.param = param;
        a.killOffscreen = 0;
        return gBulletManager.Spawn(a);
    }

    static void Step(Bullet* b, int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i)
            Stage10UpdateBullet(*b);
    }

    static Laser* SpawnBeam(const char* kind, double x, double y, double angle, int32_t param, int32_t nodes,
                            int32_t image = 0)
    {
        LaserSpawn s;
        s.x = x;
        s.y = y;
        s.angle = angle;
        s.behaviour = kind;
        s.param = param;
        s.nodeCount = nodes;
        s.image = image;
        s.imageWidth = 26;
        s.imageHeight = 256;
        return gBulletManager.SpawnLaser(s);
    }

    static void Step(Laser* l, int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i)
            Stage10UpdateLaser(*l);
    }

    static std::vector<Laser*> LasersOf(const std::string& kind)
    {
        std::vector<Laser*> out;
        for (Laser& l : gBulletManager.lasers)
            if (l.behaviour == kind)
                out.push_back(&l);
        return out;
    }
};

// One degree a frame about (224, 240), the radius growing by the speed;
// a slowing spiral keeps its radius once its speed is 0.
TEST_F(Stage10BulletTest, SpiralsTurnAboutTheCentreWhileTheirRadiusGrows)
{
    struct Case {
        double speed, accel;
        int32_t param;
        int32_t frames;
        double radius, turned;  // degrees turned in the last frame's position
    };
    const Case cases[] = {
        {2.0, 0.0, 0, 10, 20.0, 10.0},
        {2.0, 0.0, 1, 10, 20.0, -10.0},
        {1.0, -0.25, 0, 20, 1.5, 20.0},  // 0.75 + 0.5 + 0.25, then it stands
    };
    for (const Case& c : cases) {
        gBulletManager.ClearAll();
        Bullet* b = SpawnKind("KOUTEN", c.speed, c.accel, 0.0, c.param);
        Step(b, c.frames);
        EXPECT_NEAR(b->work[0], c.radius, 1e-6) << c.frames;
        EXPECT_GE(b->speed, 0.0);
        EXPECT_EQ(b->angle, 0.0);
        // The position was taken with the radius before the last growth.
        const double r = c.radius - b->speed;
        const double a = c.turned * kDegToRad;
        EXPECT_NEAR(b->x, 224.0 + std::cos(a) * r, 1e-4) << c.frames;
        EXPECT_NEAR(b->y, 240.0 + std::sin(a) * r, 1e-4) << c.frames;
    }
}

// The orbit's size is the boss's variable, read by every orb every frame.
TEST_F(Stage10BulletTest, OrbitsPulseWithTheBossVariable)
{
    gBoss.vars[0] = 100.0;
    BulletArgs a;
    a.behaviour = "SPHERE";
    a.angle = 90.0;
    a.killOffscreen = 0;
    Bullet* b = gBulletManager.Spawn(a);
    b->age = 360;  // sin(90 degrees): the full radius
    Stage10UpdateBullet(*b);
    EXPECT_NEAR(b->x, 224.0, 1e-4);
    EXPECT_NEAR(b->y, 340.0, 1e-3);
    gBoss.vars[0] = 0.0;
    Stage10UpdateBullet(*b);
    EXPECT_EQ(b->x, 224.0);
    EXPECT_EQ(b->y, 240.0);
    EXPECT_EQ(b->age, 362);
}

// Every moving beam's life in frames.
TEST_F(Stage10BulletTest, MovingBeamsDieAfterTheirLifetimes)
{
    struct Case {
        const char* kind;
        int32_t life;
    };
    const Case cases[] = {{"BOSSN1", 180}, {"BOSSN1-2", 180}, {"BOSSN2", 240}, {"BOSSN3", 180},
                          {"TIGER", 180},  {"TRAY", 120},     {"WRAY", 120}};
    for (const Case& c : cases) {
        gBulletManager.ClearAll();
        Laser* l = SpawnBeam(c.kind, 200.0, 200.0, 90.0, 0, 10);
        Step(l, c.life - 1);
        EXPECT_EQ(l->dead, 0) << c.kind;
        Step(l, 1);
        EXPECT_EQ(l->dead, 1) << c.kind;
    }
}

// Each node touching a marker bullet (colour 9) goes dark and leaves a star
// on a heading of its own draw; other colours are left alone.
TEST_F(Stage10BulletTest, RayGoesDarkWhereItTouchesMarkers)
{
    Laser* l = SpawnBeam("TRAY", 100.0, 100.0, 0.0, 0, 5);
    for (LaserNode& n : l->nodes)
        n.x = 100.0 + 10 * n.index;
    BulletArgs marker;
    marker.colour = 9;
    marker.killOffscreen = 0;
    // The nodes shift one place before the test: node k stands at
    // 100 + 10 (k - 1).
    marker.x = 111.0;  // beside node 2
    marker.y = 100.0;
    gBulletManager.Spawn(marker);
    marker.x = 131.0;  // beside node 4
    gBulletManager.Spawn(marker);
    marker.colour = 8;
    marker.x = 121.0;  // beside node 3, not a marker
    gBulletManager.Spawn(marker);
    const std::vector<int32_t> draws = Draws(7, 360, 2);
    Stage10UpdateLaser(*l);
    std::vector<uint8_t> dark;
    for (const LaserNode& n : l->nodes)
        dark.push_back(n.inactive);
    EXPECT_EQ(dark, (std::vector<uint8_t>{0, 0, 1, 0, 1}));
    ASSERT_EQ(gBulletManager.bulletCount, 5);
    EXPECT_EQ(gBulletManager.bullets[3].colour, 2);
    EXPECT_NEAR(gBulletManager.bullets[3].angle, Radians(draws[0]), 1e-9);
    EXPECT_NEAR(gBulletManager.bullets[4].angle, Radians(draws[1]), 1e-9);
    EXPECT_EQ(gBulletManager.bullets[4].x, 131.0);
    EXPECT_EQ(Plays("BELL"), 2);
}

// Three turns, each at most once, at the bands v about 128 and 352; never
// outside x 32..416.
TEST_F(Stage10BulletTest, BandRayTurnsOnceAtEachBand)
{
    struct Case {
        double x, y, v;
        double turned;  // degrees
        int32_t sounds;
    };
    const Case cases[] = {
        {200.0, 240.0, 0.0, 0.0, 0},
        {200.0, 120.0, 0.0, -45.0, 3},  // +45, -45, and -45 after the first
        {200.0, 150.0, 30.0, 45.0, 1},  // inside the wide band only
        {200.0, 90.0, 30.0, -45.0, 3},
        {20.0, 120.0, 0.0, 0.0, 0},     // left of the field
        {200.0, 360.0, 10.0, 0.0, 2},   // +45, then -45 at 352
    };
    for (const Case& c : cases) {
        gBulletManager.ClearAll();
        KitTraceClear();
        gBoss.vars[2] = c.v;
        Laser* l = SpawnBeam("WRAY", c.x, c.y, 0.0, 0, 3);
        Stage10UpdateLaser(*l);
        Stage10UpdateLaser(*l);
        EXPECT_NEAR(l->Head()->angle, Radians(c.turned), 1e-6) << c.x << "," << c.y << " v " << c.v;
        EXPECT_EQ(Plays("LVUN"), c.sounds) << c.x << "," << c.y << " v " << c.v;
    }
    gBoss.vars[2] = 0.0;
}

// Degrees and eighth turns are the game's single-precision values: the
// spiral and the orbit stand where those put them, and a ray turned out
// and back at the bands runs exactly as straight as before.
TEST_F(Stage10BulletTest, TurnsTakeTheGamesDegreeAndEighthTurn)
{
    struct Orbit {
        const char* kind;
        int32_t age;
        double x;
    };
    for (const Orbit c : {Orbit{"KOUTEN", 25, 314.63076782226562}, Orbit{"SPHERE", 96, 264.67367553710938}}) {
        gBulletManager.ClearAll();
        gBoss.vars[0] = 100.0;  // the orbit's size
        Bullet* b = SpawnKind(c.kind, 0.0, 0.0, 0.0, 0);
        b->age = c.age;
        b->work[0] = 100.0;  // the spiral's radius
        Stage10UpdateBullet(*b);
        EXPECT_EQ(b->x, c.x) << c.kind;
    }
    gBoss.vars[0] = 0.0;
    struct Ray {
        double heading, y, v;
        double angle;  // radians after the turns
    };
    const Ray rays[] = {
        {0.0, 360.0, 10.0, 0.0},                   // +45, -45
        {2.0, 150.0, 30.0, 0.8203047513961792},    // +45
        {2.0, 120.0, 0.0, -0.75049161911010742},  // +45, -45, -45
    };
    for (const Ray& c : rays) {
        gBulletManager.ClearAll();
        gBoss.vars[2] = c.v;
        Laser* l = SpawnBeam("WRAY", 200.0, c.y, c.heading, 0, 3);
        Step(l, 2);
        EXPECT_EQ(l->Head()->angle, c.angle) << c.heading << " at " << c.y;
    }
    gBoss.vars[2] = 0.0;
}

// The standing beam bursts at age 210: a bullet on every 9th node (LAP 2:
// every 4th), 17.5 degrees apart from one drawn heading, red turning back.
TEST_F(Stage10BulletTest, StandingBeamBurstsByLap)
{
    struct Case {
        uint8_t lapTwo;
        int32_t param;
        size_t bullets;
        double second;  // the second bullet's heading from the draw
    };
    for (const Case c : {Case{0, 0, 4, 17.5}, Case{1, 0, 8, 17.5}, Case{0, 1, 4, -17.5}}) {
        ClearField(c.lapTwo);
        Laser* l = SpawnBeam("HOUTOUL", 200.0, 100.0, 90.0, c.param, 30);
        Step(l, 209);
        EXPECT_EQ(l->collidable, 1);
        EXPECT_EQ(gBulletManager.bulletCount, 0);
        const int32_t draw = Draws(11, 360)[0];
        Step(l, 1);
        EXPECT_EQ(l->dead, 1);
        const std::vector<Bullet*> shots = Bullets();
        ASSERT_EQ(shots.size(), c.bullets) << int(c.lapTwo);
        EXPECT_NEAR(shots[1]->angle, Radians(draw + c.second), 1e-6);
        EXPECT_EQ(shots[0]->colour, c.param != 0 ? 0 : 5);
    }
}

// From (224, 240) the bars spread to the edges: upright bars to x 32 and
// 416, lying bars to y 16 and 464; faster and shorter-lived with
// OVERDRIVE. Each bar bursts on every 8th node (OVERDRIVE: every 10th).
TEST_F(Stage10BulletTest, LatticeSpreadsToTheFieldEdgesThenBursts)
{
    struct Case {
        uint8_t overdrive;
        int32_t param;
        int32_t image;
        size_t bars;
        int32_t barImage, barColour;
        int32_t spreadAt;
        int32_t burstBullets;  // all bars together
    };
    const Case cases[] = {
        {0, 0, kYellowBeam, 12, kYellowBar, 2, 120, 120},
        {0, 1, kYellowBeam, 14, kYellowBar, 2, 120, 2 * 8 + 12 * 10},  // the first two have 60 nodes
        {1, 0, 0, 12, kPinkBar, 8, 60, 96},
    };
    for (const Case& c : cases) {
        ClearField(0);
        gStageState.overdrive = c.overdrive;
        SpawnBeam("HOUTOUL2", 224.0, 240.0, 90.0, c.param, 40, c.image);
        UpdateLasers(c.spreadAt - 1);
        EXPECT_TRUE(LasersOf("HCHILD").empty());
        UpdateLasers(1);
        ASSERT_EQ(LasersOf("HCHILD").size(), 2u);
        EXPECT_EQ(LasersOf("HCHILD")[0]->nodeCount, c.param != 0 ? 60 : 80);
        UpdateLasers(40);
        std::set<std::pair<double, double>> places;
        for (Laser* bar : LasersOf("HCHILD")) {
            places.emplace(bar->origin[0], bar->origin[1]);
            EXPECT_EQ(bar->nodes[0].colour, c.barColour);
            EXPECT_EQ(bar->image, c.barImage);
        }
        EXPECT_EQ(places.size(), c.bars);
        const std::pair<double, double> far = c.param != 0 ? std::pair(224.0, 16.0) : std::pair(32.0, 240.0);
        EXPECT_EQ(places.count(far), 1u);
        // Every bar bursts once and is gone.
        const int32_t before = gBulletManager.bulletCount;
        UpdateLasers(100);
        EXPECT_TRUE(LasersOf("HCHILD").empty());
        EXPECT_EQ(gBulletManager.bulletCount - before, c.burstBullets);
    }
    gStageState.overdrive = 0;
}

}  // namespace
