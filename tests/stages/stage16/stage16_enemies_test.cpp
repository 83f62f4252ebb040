// Stage 16's robots, charms and ghosts, one at a time: the materialising
// entry, the volleys on both laps, positions after given frames, ways out,
// drops and the random draws of each pattern.
#include "play/item.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage16/stage16.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>

namespace {

class Stage16EnemyTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 16;
        RegisterTestSounds();
        gSoundManager.effects.Register("SHOT", 7200);
        gSoundManager.effects.Register("WATER", 7201);
        ClearField(0);
        gPlayer.x = 224.0;
        gPlayer.y = 440.0;
    }

    // Robots and charms come from the hidden spawn point, ghosts from where
    // they are spawned.
    static Enemy* Spawn(const char* pattern, int32_t p1, int32_t p2, int32_t p3 = 0)
    {
        const bool ghost = std::string(pattern) == "ONRYOU";
        return SpawnEnemy(ghost ? p1 : 9999, ghost ? p2 : 9999, pattern, "MROBO", 7, EnemyBreakExplosion, p1, p2,
                          p3);
    }

    static void Step(Enemy* e, int32_t frames)
    {
        for (int32_t i = 0; i < frames && e->dead == 0; ++i)
            Stage16UpdateZako(*e);
    }

    static int32_t Life(Enemy* e)
    {
        int32_t frames = 0;
        while (e->dead == 0 && frames < 3000) {
            Stage16UpdateZako(*e);
            ++frames;
        }
        return frames;
    }
};

struct EntryCase {
    const char* pattern;
    int32_t frames, hp;
    double playerRadius, shotRadius;
    int32_t step, brightness;  // per frame, and at the end
};

const EntryCase kEntries[] = {
    {"MROBOH", 90, 150, 16.0, 48.0, 2, 182}, {"MROBOK", 90, 150, 16.0, 48.0, 2, 182},
    {"LROBO", 60, 5, 8.0, 24.0, 4, 244},     {"ONMYOUS", 60, 10, 8.0, 24.0, 4, 244},
    {"ONMYOUR", 60, 10, 8.0, 24.0, 4, 244},
};

// They appear at (224, 136) unlit and unsized, cannot be hit while they
// glide to their target, and take their radii after N + 1 frames.
TEST_F(Stage16EnemyTest, RobotsAndCharmsMaterialiseAtTheCentreAndGlideToTheirTargets)
{
    for (const EntryCase& c : kEntries) {
        ClearField(0);
        Enemy* e = Spawn(c.pattern, 320, 106, 1);
        Step(e, 1);
        EXPECT_EQ(e->x, 224) << c.pattern;
        EXPECT_EQ(e->y, 136) << c.pattern;
        EXPECT_EQ(e->hp, c.hp) << c.pattern;
        EXPECT_EQ(e->maxHp, c.hp) << c.pattern;
        EXPECT_EQ(e->brightness[2], c.step) << c.pattern;
        EXPECT_NEAR(e->scale, 1.0 / c.frames, 1e-7) << c.pattern;
        EXPECT_EQ(UpdatesToMainState(Stage16UpdateZako, e), c.frames) << c.pattern;
        // The mover's last step falls a pixel or two short of the target.
        EXPECT_NEAR(e->x, 320, 2) << c.pattern;
        EXPECT_NEAR(e->y, 106, 1) << c.pattern;
        EXPECT_EQ(e->brightness[0], c.brightness) << c.pattern;
        EXPECT_NEAR(e->scale, (c.frames + 1.0) / c.frames, 1e-5) << c.pattern;
        EXPECT_EQ(e->playerRadius, c.playerRadius) << c.pattern;
        EXPECT_EQ(e->shotRadius, c.shotRadius) << c.pattern;
        EXPECT_EQ(e->stateTimer, 0) << c.pattern;
        EXPECT_EQ(e->moving, 0) << c.pattern;
    }
}

TEST_F(Stage16EnemyTest, EntryIsUnhittableUntilItEnds)
{
    Enemy* e = Spawn("LROBO", 100, 100);
    for (int32_t i = 0; i < 60; ++i) {
        Step(e, 1);
        ASSERT_EQ(e->shotRadius, 0.0) << i;
        ASSERT_EQ(e->playerRadius, 0.0) << i;
    }
    Step(e, 1);
    EXPECT_EQ(e->shotRadius, 24.0);
}

TEST_F(Stage16EnemyTest, GhostIsSetUpOnItsFirstFrameWhereItWasSpawned)
{
    Enemy* e = Spawn("ONRYOU", 80, 61);
    Step(e, 1);
    ExpectSetUp(*e, {10, 0.0, 24.0, 3, 2}, "ONRYOU");
    EXPECT_EQ(e->x, 80);
    EXPECT_EQ(e->y, 61);
    EXPECT_EQ(e->work[0], 80.0);
    EXPECT_EQ(Plays("WATER"), 1);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
}

// What each pattern fires over its whole life on each lap, the random
// numbers it draws, and how long it lives (entry included).
TEST_F(Stage16EnemyTest, VolleysDrawsAndLivesByLap)
{
    struct Case {
        const char* pattern;
        int32_t p3;
        int32_t bullets[2], draws[2], life[2];
    };
    const Case cases[] = {
        // 21 wheels of 20 points x 2 bases; LAP 2: 43 wheels x 3 bases.
        {"MROBOK", 0, {840, 2580}, {0, 0}, {91 + 601, 91 + 601}},
        // Five volleys of ten fans of 5 (LAP 2: 10), a draw each.
        {"ONMYOUS", 0, {250, 500}, {5, 5}, {61 + 421, 61 + 421}},
        // 59 shots on even t from 62 to 178; LAP 2 119, from 61 to 179. It
        // rises from t = 241 and is gone above the top 241 frames later.
        {"ONRYOU", 0, {59, 119}, {59, 119}, {1 + 241 + 241, 1 + 241 + 241}},
        // 48 volleys of 2 (LAP 2: of 4 and 2); the heading drawn at the end
        // of the entry. It flies off along its aim line within 241 frames.
        {"LROBO", 0, {96, 288}, {1, 1}, {61 + 241, 61 + 241}},
    };
    for (const Case& c : cases) {
        for (const uint8_t lap : {0, 1}) {
            const std::string label = std::string(c.pattern) + " lap " + std::to_string(lap + 1);
            ClearField(lap);
            gPlayer.x = 224.0;
            gPlayer.y = 600.0;
            Enemy* e = Spawn(c.pattern, 224, 240, c.p3);
            int32_t life = 0;
            const int32_t draws = RandomDrawsMadeBy([&] { life = Life(e); });
            EXPECT_EQ(gBulletManager.bulletCount, c.bullets[lap]) << label;
            EXPECT_EQ(draws, c.draws[lap]) << label;
            EXPECT_EQ(life, c.life[lap]) << label;
            EXPECT_GT(e->hp, 0) << label;
            EXPECT_TRUE(Items().empty()) << label << ": leaving drops nothing";
        }
    }
}

// The wheel robot is at the bottom edge when it is removed (the mover's
// last step a little short of it, as ever); the ring
// robot sinks half a pixel a frame, firing swinging rings that alternate
// only on LAP 2.
TEST_F(Stage16EnemyTest, MediumRobotsWayOutAndRings)
{
    Enemy* wheel = Spawn("MROBOK", 128, 106);
    Step(wheel, 91 + 600);
    EXPECT_EQ(wheel->dead, 0);
    Step(wheel, 1);
    EXPECT_EQ(wheel->dead, 1);
    EXPECT_NEAR(wheel->x, 224, 2);
    EXPECT_NEAR(wheel->y, 496, 4);

    for (const uint8_t lap : {0, 1}) {
        ClearField(lap);
        Enemy* e = Spawn("MROBOH", 320, 106);
        Step(e, 91);
        const double start = e->work[0];
        const int32_t firstRing = lap ? 50 : 60;
        Step(e, firstRing + 1);
        ASSERT_EQ(gBulletManager.bulletCount, 12) << int(lap) << ": the first ring";
        const Bullet* b = Bullets()[0];
        EXPECT_EQ(b->behaviour, "WAVE");
        EXPECT_EQ(b->param, 30);
        EXPECT_NEAR(b->angle, Radians(start), 1e-6);
        EXPECT_NEAR(std::hypot(b->x - e->x, b->y - e->y), 30.0, 1e-3);
        EXPECT_EQ(e->y, 106 + (firstRing + 1) / 2) << "sinking half a pixel a frame";
        Step(e, lap ? 10 : 20);
        ASSERT_EQ(gBulletManager.bulletCount, 24) << int(lap);
        const Bullet* second = Bullets()[12];
        EXPECT_NEAR(second->angle, Radians(start - 5.0), 1e-6);
        EXPECT_NEAR(second->turnRate, Radians(lap ? -2.0 : 2.0), 1e-9) << "alternating on LAP 2 only";
    }
}

// The wheel's first volley: its points stand 100 px round the robot, and a
// point's bases follow its quarter.
TEST_F(Stage16EnemyTest, WheelPointsAndTheirBaseHeadings)
{
    Enemy* e = Spawn("MROBOK", 224, 200);
    Step(e, 91 + 61);
    ASSERT_EQ(gBulletManager.bulletCount, 40);
    struct Point {
        int32_t index;     // the point's number (0..19)
        double a;          // its angle
        double first, second;
    };
    for (const Point p : {Point{0, 45.0, 270.0, 180.0}, Point{3, 99.0, 270.0, 0.0}, Point{8, 189.0, 90.0, 0.0},
                          Point{13, 279.0, 90.0, 180.0}}) {
        const Bullet* a = Bullets()[2 * p.index];
        const Bullet* b = Bullets()[2 * p.index + 1];
        EXPECT_NEAR(a->x, e->x + 100.0 * std::cos(Radians(p.a)), 1e-3) << p.index;
        EXPECT_NEAR(a->y, e->y + 100.0 * std::sin(Radians(p.a)), 1e-3) << p.index;
        EXPECT_NEAR(a->angle, Radians(p.first), 1e-6) << p.index;
        EXPECT_NEAR(b->angle, Radians(p.second), 1e-6) << p.index;
        EXPECT_EQ(a->speedLimit, 3.5);
    }
    gBulletManager.ClearAll();
    Step(e, 20);
    ASSERT_EQ(gBulletManager.bulletCount, 40);
    EXPECT_NEAR(Bullets()[0]->x, e->x + 100.0 * std::cos(Radians(40.0)), 1e-3) << "the wheel turns back 5 degrees";
    EXPECT_NEAR(Bullets()[0]->angle, Radians(280.0), 1e-6) << "while the headings turn on 10";
}

// The red charm traces its figure eight round where it came in, the green
// one circles out on a widening spiral, and a green charm turning the
// other way mirrors it.
TEST_F(Stage16EnemyTest, CharmsPathsAfterGivenFrames)
{
    Enemy* red = Spawn("ONMYOUS", 200, 200);
    Step(red, 61 + 31);
    EXPECT_NEAR(red->x, red->work[0] + 15, 1);
    EXPECT_NEAR(red->y, red->work[1] + 26, 1);
    Step(red, 360);
    EXPECT_LT(red->y, 150) << "leaving upwards";

    int32_t xs[2] = {};
    double headings[2] = {};
    for (const int32_t turn : {1, -1}) {
        ClearField(0);
        RngSeed(4);
        Enemy* green = Spawn("ONMYOUR", 200, 200, turn);
        Step(green, 61 + 20);
        ASSERT_EQ(gBulletManager.bulletCount, 10) << turn;
        const double cx = green->work[0];
        const double cy = green->work[1];
        EXPECT_NEAR(std::hypot(green->x - cx, green->y - cy), 9.5, 1.5) << turn;
        EXPECT_EQ(green->y, ToInt32(cy + std::sin((38.0 + green->work[3]) * turn * kDegToRad) * 9.5));
        xs[turn == 1 ? 0 : 1] = green->x;
        headings[turn == 1 ? 0 : 1] = Bullets()[0]->angle;
        EXPECT_NEAR(Bullets()[9]->speed, 2.85, 1e-6);
    }
    EXPECT_EQ(xs[0], xs[1]);
    EXPECT_NEAR(headings[0], -headings[1], 1e-6);
}

// Shot down: the wheel robot turns the field's bullets into items and
// drops two Connect items 128 px apart; the ring robot drops the pair and
// leaves the bullets; a small robot scatters four Score items with eight
// draws; the charms and ghosts leave five Score items on a circle.
TEST_F(Stage16EnemyTest, DropsWhenShotDown)
{
    struct Case {
        const char* pattern;
        int32_t entry;
        int32_t connects, scores, draws;
        bool clears;
        double firstAt;  // degrees of the first Score item on the circle, or -1
    };
    const Case cases[] = {
        {"MROBOK", 91 + 61, 2, 0, 0, true, -1.0}, {"MROBOH", 91 + 61, 2, 0, 0, false, -1.0},
        {"LROBO", 61 + 5, 0, 4, 8, false, -1.0},  {"ONMYOUS", 61 + 60, 0, 5, 0, false, 0.0},
        {"ONRYOU", 1 + 69, 0, 5, 0, false, 90.0}, {"ONMYOUR", 61 + 20, 0, 5, 0, false, 45.0},
    };
    for (const Case& c : cases) {
        ClearField(0);
        Enemy* e = Spawn(c.pattern, 200, 200, 1);
        Step(e, c.entry);
        const int32_t bullets = gBulletManager.bulletCount;
        ASSERT_GT(bullets, 0) << c.pattern;
        e->hp = 0;
        const int32_t draws = RandomDrawsMadeBy([&] { Step(e, 1); });
        EXPECT_EQ(e->dead, 1) << c.pattern;
        EXPECT_EQ(draws, c.draws) << c.pattern;
        int32_t connects = 0, scores = 0, shotScores = 0;
        for (const Item* i : Items()) {
            connects += i->kind == ItemKindConnect ? 1 : 0;
            scores += i->kind == ItemKindScore ? 1 : 0;
            shotScores += i->kind == ItemKindShotScore ? 1 : 0;
            if (i->kind == ItemKindConnect)
                EXPECT_TRUE(i->x == e->x - 64 || i->x == e->x + 64) << c.pattern;
        }
        EXPECT_EQ(connects, c.connects) << c.pattern;
        EXPECT_EQ(scores, c.scores) << c.pattern;
        EXPECT_EQ(gBulletManager.bulletCount, c.clears ? 0 : bullets) << c.pattern;
        EXPECT_EQ(shotScores > 0, c.clears) << c.pattern;
        if (c.firstAt >= 0.0) {
            const Item* first = Items()[0];
            EXPECT_EQ(first->x, ToInt32(e->x + 30.0 * std::cos(Radians(c.firstAt)))) << c.pattern;
            EXPECT_EQ(first->y, ToInt32(e->y - 15 + 30.0 * std::sin(Radians(c.firstAt)))) << c.pattern;
        }
    }
}

// The small robot's heading: the aim less 10 plus one draw of 0..10.
TEST_F(Stage16EnemyTest, SmallRobotDrawsItsHeadingAtTheEndOfItsEntry)
{
    gPlayer.x = 100.0;
    gPlayer.y = 100.0;
    Enemy* e = Spawn("LROBO", 200, 100);
    Step(e, 60);
    const std::vector<int32_t> draw = Draws(8, 10);
    Step(e, 1);
    EXPECT_EQ(e->work[0], 180.0 - 10.0 + draw[0]);
    Step(e, 5);
    ASSERT_EQ(gBulletManager.bulletCount, 2);
    EXPECT_NEAR(Bullets()[0]->angle, Radians(e->work[0] - 90.0), 1e-6);
    EXPECT_LT(e->x, 200) << "flying off towards where the player was";
}

}  // namespace
