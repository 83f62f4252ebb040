// Stage 14's search heads: where they fly, how their lights fill the
// detection gauge and end the play when it is full, what empties it, the
// order of their random draws, their lasers, the shots they stop and their
// end with the spell card.
#include "play/boss.h"
#include "play/bullet.h"
#include "play/pause_menu.h"
#include "play/player.h"
#include "play/player_shot.h"
#include "play/stage_state.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "tests/play/effect_kind_fixture.h"
#include "tests/play/object_helpers.h"

#include <cmath>
#include <vector>

namespace {

constexpr int32_t kHeadLayer = 7;
constexpr double kDeg = 0.01745329238474369;

class Stage14HeadTest : public EffectKindTest {
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        RegisterTestSounds();
        Reset(false);
    }

    static void Reset(bool lapTwo)
    {
        gBulletManager.ClearAll();
        gPlayerShotManager.shots.Clear();
        gEffectManager.Clear();
        gStageState.lapTwo = lapTwo ? 1 : 0;
        gStageState.overdrive = 0;
        gBoss.spellActive = 1;
        gBoss.vars[0] = 0.0;
        gPauseMenu.paused = 0;
        gPauseMenu.gameOver = 0;
        gPlayer.x = 224.0;
        gPlayer.y = 400.0;
        gPlayer.hit = gPlayer.dying = gPlayer.bombing = gPlayer.invincible = 0;
    }

    static Effect* SpawnHead(const char* kind, double x, double y, double param = 0.0)
    {
        Spawn(kind, kHeadLayer, param, 0, x, y);
        return &gEffectManager.effects[gEffectManager.effects.Size() - 1];
    }

    // Runs the head's layer until the head has run frame f - 1, so that the
    // next run is its frame f.
    static void RunTo(int32_t f)
    {
        for (int32_t guard = 0; guard < 5000 && !gEffectManager.effects.Empty() && gEffectManager.effects[0].frame < f;
             ++guard)
            Run(kHeadLayer);
        ASSERT_EQ(gEffectManager.effects.Empty() ? -1 : gEffectManager.effects[0].frame, f);
    }

    static Effect& Head() { return gEffectManager.effects[0]; }

    static int32_t LiveBullets(std::string_view behaviour)
    {
        int32_t n = 0;
        for (const Bullet& b : gBulletManager.bullets)
            n += b.behaviour == behaviour ? 1 : 0;
        return n;
    }
};

// Each head rises 60 pixels; the orbiting ones then fly out along their
// angle 178.5 pixels, slowing from 4.45 to 1.5 a frame.
TEST_F(Stage14HeadTest, HeadsRiseThenTheOrbitingOnesFlyOut)
{
    struct Case {
        const char* kind;
        double param;
        int32_t frames;
        double x, y;
    };
    const double out = 178.5;
    const Case cases[] = {
        {"HEAD1", 0.0, 60, 224, 140},       {"HEAD4", 0.0, 60, 224, 140},
        {"HEAD2", 0.0, 60, 224, 140},       {"HEAD2", 0.0, 180, 224 + out, 140},
        {"HEAD3", 90 * kDeg, 180, 224, 140 + out}, {"HEAD3", 180 * kDeg, 200, 224 - out, 140},
    };
    for (const Case& c : cases) {
        Reset(false);
        SpawnHead(c.kind, 224, 200, c.param);
        Run(kHeadLayer, c.frames);
        EXPECT_NEAR(Head().x, c.x, 1e-3) << c.kind << " " << c.frames;
        EXPECT_NEAR(Head().y, c.y, 1e-3) << c.kind << " " << c.frames;
    }
}

// The player kept 60 pixels below the head, in its cone: 0.3 a frame from
// frame 121 fills the gauge in its 334th frame, which ends the play with a
// bang and paints the field red; from then on the head stands still.
TEST_F(Stage14HeadTest, ConeFillsTheGaugeIn334FramesAndEndsThePlay)
{
    SpawnHead("HEAD1", 224, 200);
    auto keepBelow = [] {
        gPlayer.x = Head().x;
        gPlayer.y = Head().y + 60;
    };
    while (Head().frame < 121 + 333) {
        keepBelow();
        Run(kHeadLayer);
    }
    EXPECT_LT(Head().scratch[3], 100.0);
    EXPECT_EQ(Head().scratch[5], 1.0);
    EXPECT_EQ(gPauseMenu.gameOver, 0);
    KitTraceClear();
    keepBelow();
    Run(kHeadLayer);
    EXPECT_EQ(Head().scratch[3], 100.0);
    EXPECT_EQ(gPauseMenu.gameOver, 1);
    EXPECT_EQ(Plays("BAN"), 1);
    bool redField = false;
    for (const TraceRecord& r : Calls(KitOp::GfxDrawBox))
        redField = redField || (r.IntArg(0) == 32 && r.IntArg(1) == 16 && r.IntArg(2) == 416 && r.IntArg(3) == 464);
    EXPECT_TRUE(redField);
    const int32_t frame = Head().frame;
    Run(kHeadLayer, 5);
    EXPECT_EQ(Head().frame, frame);
}

// Hit, dying, bombing or invincible: the gauge of each head empties.
TEST_F(Stage14HeadTest, SparedPlayerEmptiesEveryGauge)
{
    struct Case {
        const char* kind;
        uint8_t Player::*flag;
    };
    const Case cases[] = {
        {"HEAD1", &Player::hit},   {"HEAD1", &Player::dying}, {"HEAD1", &Player::bombing},
        {"HEAD4", &Player::invincible}, {"HEAD3", &Player::bombing},
    };
    for (const Case& c : cases) {
        Reset(false);
        SpawnHead(c.kind, 224, 200);
        RunTo(250);
        double& gauge = c.kind[4] == '3' ? gBoss.vars[0] : Head().scratch[3];
        gauge = 50.0;
        gPlayer.x = 40.0;  // out of every light
        gPlayer.y = 20.0;
        gPlayer.*c.flag = 1;
        Run(kHeadLayer);
        EXPECT_EQ(gauge, 0.0) << c.kind;
    }
}

// Outside the light the gauge falls by the lap's loss, never below 0.
TEST_F(Stage14HeadTest, GaugeDrainsByTheLapsLossOutsideTheLight)
{
    struct Case {
        const char* kind;
        bool lapTwo;
        double from, to;
    };
    const Case cases[] = {
        {"HEAD1", false, 50.0, 49.9}, {"HEAD4", true, 50.0, 49.9}, {"HEAD4", false, 0.05, 0.0},
        {"HEAD3", false, 50.0, 49.984}, {"HEAD3", true, 50.0, 49.9875},
    };
    for (const Case& c : cases) {
        Reset(c.lapTwo);
        SpawnHead(c.kind, 224, 200);
        RunTo(250);
        gPlayer.x = Head().x > 224 ? 40.0 : 400.0;  // far from the head
        gPlayer.y = 20.0;
        const bool shared = c.kind[4] == '3';
        double& gauge = shared ? gBoss.vars[0] : Head().scratch[3];
        gauge = c.from;
        Run(kHeadLayer);
        EXPECT_NEAR(gauge, c.to, 1e-5) << c.kind << " " << c.lapTwo;
        EXPECT_EQ(Head().scratch[5], 0.0) << c.kind;
    }
}

// The sweeping cone turns a degree a frame (LAP 2 one and a half), is put
// back into 0..2 pi by a full turn and reaches 45 degrees either side, each
// by the single-precision value the game holds. The headings lie next to a
// rounding tie, where a constant typed short of that value lands one step
// off: one degree from 0.0244, the wrap from -0.0135, and the cone's edge
// just short of a player 1 right and 2 down.
TEST_F(Stage14HeadTest, SweepTurnsWrapsAndReachesByTheGamesConstants)
{
    struct Case {
        bool lapTwo;
        double heading;
        double playerX, playerY;
        double after;
        double seen;
    };
    const Case cases[] = {
        {false, 0.024416644126176834, 400.0, 20.0, 0.041869938373565674, 0.0},
        {false, -0.013484732247889042, 400.0, 20.0, 6.287153720855713, 0.0},
        {true, 0.29557058215141296, 225.0, 242.0, 0.3217505216598511, 0.0},
        {true, 0.29557058215141296, 225.0, 241.0, 0.3217505216598511, 1.0},
    };
    for (const Case& c : cases) {
        Reset(c.lapTwo);
        SpawnHead("HEAD3", 224, 200);
        RunTo(250);
        Effect& e = Head();
        e.x = 224.0;
        e.y = 240.0;
        e.scratch[0] = 0.0;  // orbiting on the centre itself
        e.scratch[1] = 0.0;
        e.scratch[2] = c.heading;
        gPlayer.x = c.playerX;
        gPlayer.y = c.playerY;
        Run(kHeadLayer);
        EXPECT_EQ(Head().scratch[2], c.after) << c.heading << " LAP " << (c.lapTwo ? 2 : 1);
        EXPECT_EQ(Head().scratch[5], c.seen) << c.heading << " at " << c.playerX << ", " << c.playerY;
    }
}

// The cone turns half a degree a frame toward the player, and its heading
// is put within half a turn of the player's direction first, so that it
// follows the short way across 0 degrees.
TEST_F(Stage14HeadTest, ConeFollowsThePlayerTheShortWay)
{
    struct Case {
        double heading, playerDeg, after;
    };
    const Case cases[] = {{300, 10, -59.5}, {60, 350, 419.5}, {100, 10, 99.5}, {100, 170, 100.5}};
    for (const Case& c : cases) {
        Reset(false);
        SpawnHead("HEAD1", 224, 200);
        RunTo(300);
        Effect& e = Head();
        e.scratch[2] = c.heading;
        gPlayer.x = e.x + 50 * std::cos(c.playerDeg * kDeg);
        gPlayer.y = e.y + 50 * std::sin(c.playerDeg * kDeg);
        Run(kHeadLayer);
        EXPECT_NEAR(e.scratch[2], c.after, 1e-9) << c.heading << " " << c.playerDeg;
    }
}

// Each bullet of a curling pair draws its turn rate, then its heading, in
// 90 degrees behind the head; LAP 2 fires two pairs.
TEST_F(Stage14HeadTest, CurlingPairsDrawTurnRateThenHeading)
{
    for (const bool lapTwo : {false, true}) {
        Reset(lapTwo);
        SpawnHead("HEAD1", 224, 200);
        RunTo(184);
        const Effect& e = Head();
        const double aDeg = std::atan2(gPlayer.y - e.y, gPlayer.x - e.x) * 57.295780181884766;
        const double base = aDeg + 180 - 45;
        const int32_t bullets = lapTwo ? 4 : 2;
        RngSeed(17);
        std::vector<int32_t> draws;
        for (int32_t i = 0; i < bullets; ++i) {
            draws.push_back(RngNextInt(50));
            draws.push_back(RngNextInt(90));
        }
        RngSeed(17);
        gBulletManager.ClearAll();
        Run(kHeadLayer);
        ASSERT_EQ(LiveBullets("NORMAL"), bullets) << lapTwo;
        for (int32_t i = 0; i < bullets; ++i) {
            const Bullet& b = gBulletManager.bullets[i];
            const bool first = i % 2 == 0;
            const double turn = first ? draws[2 * i] / 100.0 - 0.5 : 0.5 - draws[2 * i] / 100.0;
            EXPECT_NEAR(b.turnRate, turn * kDeg, 1e-6) << lapTwo << " " << i;
            EXPECT_NEAR(b.angle, (draws[2 * i + 1] + base) * kDeg, 1e-5) << lapTwo << " " << i;
            EXPECT_NEAR(b.maxTurn, (first ? -180 : 180) * kDeg, 1e-6) << lapTwo << " " << i;
            EXPECT_EQ(b.speedLimit, lapTwo ? -1.5 : -1.0);
        }
    }
}

// From frame 121 every third frame a standing trail bullet whose speed
// carries the frame number.
TEST_F(Stage14HeadTest, ChasersLayTimeTrails)
{
    for (const char* kind : {"HEAD1", "HEAD4"}) {
        Reset(false);
        SpawnHead(kind, 224, 200);
        RunTo(121);
        EXPECT_EQ(LiveBullets("TIME"), 0) << kind;
        Run(kHeadLayer, 9);  // frames 121..129: 123, 126, 129
        EXPECT_EQ(LiveBullets("TIME"), 3) << kind;
        EXPECT_EQ(gBulletManager.bullets[0].speed, 123.0) << kind;
        EXPECT_EQ(gBulletManager.bullets[0].param, 150) << kind;
    }
}

// At frame 210 the sweeping head draws its cone's heading, then its sense.
TEST_F(Stage14HeadTest, SweepDrawsHeadingThenSense)
{
    SpawnHead("HEAD3", 224, 200);
    RunTo(210);
    RngSeed(23);
    const int32_t heading = RngNextInt(360);
    const int32_t sense = RngNextInt(1);
    RngSeed(23);
    Run(kHeadLayer);
    EXPECT_EQ(Head().scratch[2], heading * kDeg);
    EXPECT_EQ(Head().scratch[1], sense);
    EXPECT_EQ(Head().scratch[4], 96.0);
    EXPECT_EQ(DrawsMadeBy([] { Run(kHeadLayer, 30); }), 0);

    Reset(true);
    SpawnHead("HEAD3", 224, 200);
    RunTo(210);
    EXPECT_EQ(DrawsMadeBy([] { Run(kHeadLayer); }), 2);
    EXPECT_EQ(Head().scratch[4], 192.0);
}

// Two sweeping heads that see the player at once each add 0.4 to the one
// shared gauge.
TEST_F(Stage14HeadTest, SweepingHeadsShareOneGauge)
{
    SpawnHead("HEAD3", 224, 200, 0.0);
    SpawnHead("HEAD3", 224, 200, 3.0);
    RunTo(250);
    gPlayer.x = 224.0;
    gPlayer.y = 240.0;
    for (Effect& e : gEffectManager.effects) {
        e.scratch[0] = 80.0;  // the orbit's radius: within the range of 96
        e.scratch[1] = 0.0;
        e.scratch[2] = std::fmod(e.param + 3.14159265, 6.2831855);  // facing the centre
    }
    gBoss.vars[0] = 10.0;
    Run(kHeadLayer);
    EXPECT_NEAR(gBoss.vars[0], 10.8, 1e-5);
}

// The ray, aimed once at s 240 of the cycle, marches only while the player
// stands within 45 degrees of it; when it does not march, the shared gauge
// drains only if the last march missed.
TEST_F(Stage14HeadTest, RayMarchesOnlyInItsWindowAndKeepsItsLastVerdict)
{
    SpawnHead("HEAD2", 224, 200);
    RunTo(240 + 240);
    Run(kHeadLayer);  // the ray is aimed at the player and hits
    Effect& e = Head();
    EXPECT_NEAR(gBoss.vars[0], 0.15, 1e-6);
    EXPECT_EQ(e.scratch[5], 1.0);
    const double r = (e.scratch[2] + 90) * kDeg;
    auto placePlayer = [&e](double angle, double distance) {
        gPlayer.x = e.x + distance * std::cos(angle);
        gPlayer.y = e.y + distance * std::sin(angle);
    };
    struct Step {
        double offDeg;
        double gauge;
        double seen;
    };
    const Step steps[] = {
        {180, 0.15, 1.0},  // behind the head: no march, the hit stands
        {30, 0.14, 0.0},   // in the window, off the line: missed, drains
        {180, 0.13, 0.0},  // behind again: the miss stands, drains
        {0, 0.28, 1.0},    // on the line: hit
    };
    for (const Step& s : steps) {
        placePlayer(r + s.offDeg * kDeg, 100.0);
        Run(kHeadLayer);
        EXPECT_NEAR(gBoss.vars[0], s.gauge, 1e-6) << s.offDeg;
        EXPECT_EQ(e.scratch[5], s.seen) << s.offDeg;
    }
}

// HEAD2 fires two lasers at s 60 of its cycle; HEAD4 two (LAP 1) or four
// (LAP 2) at s 120 of its cycle, which starts at frame 181.
TEST_F(Stage14HeadTest, LasersPerCycle)
{
    struct Case {
        const char* kind;
        bool lapTwo;
        int32_t fireFrame;
        int32_t lasers;
    };
    const Case cases[] = {
        {"HEAD2", false, 240 + 60, 2}, {"HEAD4", false, 181 + 120, 2}, {"HEAD4", true, 181 + 120, 4}};
    for (const Case& c : cases) {
        Reset(c.lapTwo);
        SpawnHead(c.kind, 224, 200);
        RunTo(c.fireFrame);
        EXPECT_EQ(gBulletManager.laserCount, 0) << c.kind;
        Run(kHeadLayer);
        EXPECT_EQ(gBulletManager.laserCount, c.lasers) << c.kind << " " << c.lapTwo;
    }
}

// Every shot within 30 pixels is stopped with a spark, the bomb's light
// excepted; every head dies with the spell card.
TEST_F(Stage14HeadTest, HeadsStopShotsAndDieWithTheCard)
{
    for (const char* kind : {"HEAD1", "HEAD2", "HEAD3", "HEAD4"}) {
        Reset(false);
        SpawnHead(kind, 224, 200);
        RunTo(70);
        const double x = Head().x;
        const double y = Head().y;
        gPlayerShotManager.Spawn(x + 20, y, 0.0, 0.0, 0, 0.0, 0.0, 0.0, 0, 2.0, 1, 0, "NORMAL");
        gPlayerShotManager.Spawn(x, y + 31, 0.0, 0.0, 0, 0.0, 0.0, 0.0, 0, 2.0, 1, 0, "NORMAL");
        gPlayerShotManager.Spawn(x, y, 0.0, 0.0, 0, 0.0, 0.0, 0.0, 0, 2.0, 1, 0, "LIGHTH");
        Run(kHeadLayer);
        EXPECT_EQ(gPlayerShotManager.shots[0].dead, 1) << kind;
        EXPECT_EQ(gPlayerShotManager.shots[1].dead, 0) << kind;
        EXPECT_EQ(gPlayerShotManager.shots[2].dead, 0) << kind;
        EXPECT_EQ(Count("SHOTEFFECT"), 1) << kind;
        gBoss.spellActive = 0;
        Run(kHeadLayer);
        EXPECT_EQ(Count(kind), 0) << kind;
    }
}

// While the pause menu is up a head stands still: no frame, move, gauge or
// spawn; only the cone's heading is put within half a turn of the player.
TEST_F(Stage14HeadTest, PausedHeadsStandStill)
{
    for (const char* kind : {"HEAD1", "HEAD2", "HEAD3", "HEAD4"}) {
        Reset(true);
        SpawnHead(kind, 224, 200);
        RunTo(300);
        const Effect before = Head();
        const double gauge = gBoss.vars[0];
        const int32_t bullets = gBulletManager.bulletCount;
        gPauseMenu.paused = 1;
        EXPECT_EQ(DrawsMadeBy([] { Run(kHeadLayer, 40); }), 0) << kind;
        const Effect& after = Head();
        EXPECT_EQ(after.frame, before.frame) << kind;
        EXPECT_EQ(after.x, before.x) << kind;
        EXPECT_EQ(after.y, before.y) << kind;
        EXPECT_EQ(after.scratch[3], before.scratch[3]) << kind;
        EXPECT_EQ(gBoss.vars[0], gauge) << kind;
        EXPECT_EQ(gBulletManager.bulletCount, bullets) << kind;
    }
}

}  // namespace
