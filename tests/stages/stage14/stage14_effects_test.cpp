// Stage 14's field hazards: the blocks that push and crush the player and
// stop shots and bullets, the bullet walls, the corner fountains, the
// infection ring, the saws and the patrolling orb.
#include "play/boss.h"
#include "play/bullet.h"
#include "play/item.h"
#include "play/player.h"
#include "play/player_shot.h"
#include "play/stage_state.h"
#include "play/talk.h"
#include "services/rng.h"
#include "tests/play/effect_kind_fixture.h"
#include "tests/play/object_helpers.h"

#include <cmath>
#include <vector>

namespace {

constexpr int32_t kCourseLayer = 2;

class Stage14EffectTest : public EffectKindTest {
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        RegisterTestSounds();
        gStageState.lapTwo = 0;
        gPlayer.x = 224.0;
        gPlayer.y = 400.0;
    }

    static void Shot(double x, double y, const char* kind)
    {
        gPlayerShotManager.Spawn(x, y, 0.0, 0.0, 0, 0.0, 0.0, 0.0, 0, 2.0, 1, 0, kind);
    }

    static int32_t LiveShots()
    {
        int32_t n = 0;
        for (const PlayerShot& s : gPlayerShotManager.shots)
            n += s.dead == 0 ? 1 : 0;
        return n;
    }
};

// The player leaves on the side of the deepest overlap (the earlier side on
// a tie), and is crushed when that puts it past the field's edge.
TEST_F(Stage14EffectTest, BlockPushesThePlayerOutAndCrushesItAtTheEdge)
{
    struct Case {
        double blockX, blockY, playerX, playerY;
        double wantX, wantY;
        bool crushed;
    };
    const Case cases[] = {
        {224, 300, 224, 300, 224, 243, false},  // centred: above
        {224, 92, 224, 92, 224, 35, true},      // top at 60: above, past y 41
        {224, 300, 224, 330, 224, 357, false},  // below
        {224, 400, 224, 450, 224, 457, true},   // below, past y 439
        {224, 300, 200, 300, 177, 300, false},  // left
        {70, 300, 60, 300, 23, 300, true},      // left, past x 47
        {224, 300, 250, 300, 271, 300, false},  // right
        {224, 300, 300, 300, 300, 300, false},  // no overlap
    };
    for (const Case& c : cases) {
        gEffectManager.Clear();
        gPlayer.hit = 0;
        gPlayer.x = c.playerX;
        gPlayer.y = c.playerY;
        Spawn("BLOCK", kCourseLayer, 0.0, 0, c.blockX, c.blockY);
        Run(kCourseLayer);
        EXPECT_EQ(gPlayer.x, c.wantX) << c.blockY << " " << c.playerX << "," << c.playerY;
        EXPECT_EQ(gPlayer.y, c.wantY) << c.blockY << " " << c.playerX << "," << c.playerY;
        EXPECT_EQ(gPlayer.hit == 1, c.crushed) << c.blockY << " " << c.playerX << "," << c.playerY;
    }
}

TEST_F(Stage14EffectTest, BlockStopsShotsAndBulletsButNotTheBombsLight)
{
    gPlayer.y = 450.0;
    Spawn("BLOCK", kCourseLayer, 0.0, 0, 224, 200);
    Shot(224, 200, "NORMAL");
    Shot(250, 220, "HOMING");
    Shot(224, 200, "LIGHTH");
    Shot(224, 232, "NORMAL");  // on the edge: outside
    SpawnBullet(BulletArgs{});  // at (200, 200)
    Run(kCourseLayer);
    EXPECT_EQ(LiveShots(), 2);
    EXPECT_EQ(gBulletManager.bullets[0].dead, 1);
    EXPECT_EQ(Count("SHOTEFFECT"), 2);
    EXPECT_EQ(Count("BULLETEFFECT"), 1);
    EXPECT_EQ(Find("BLOCK")->y, 200.5);
}

// Each motion about the anchor, 90 frames in, with the half-pixel sink.
TEST_F(Stage14EffectTest, BlockMovesByItsParamAndSinks)
{
    struct Case {
        int32_t motion;
        double x, y;
    };
    const double sink = 90 * 0.5;
    const Case cases[] = {
        {0, 224, 100 + sink},
        {1, 224, 100 + 80 * std::sin(89 * 0.01745329238474369) + sink},
        {2, 224 + 160 * std::sin(0.5 * 89 * 0.01745329238474369), 100 + sink},
        {3, 224 + 120 * std::cos(0.75 * 89 * 0.01745329238474369), 100 + 120 * std::sin(0.75 * 89 * 0.01745329238474369) + sink},
        {4, 224 + 120 * std::cos(-0.75 * 89 * 0.01745329238474369), 100 + 120 * std::sin(-0.75 * 89 * 0.01745329238474369) + sink},
    };
    for (const Case& c : cases) {
        gEffectManager.Clear();
        gPlayer.y = 470.0;
        Spawn("BLOCK", kCourseLayer, c.motion, 0, 224, 100);
        Run(kCourseLayer, 90);
        const Effect* e = Find("BLOCK");
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->x, c.x, 1e-3) << c.motion;
        EXPECT_NEAR(e->y, c.y, 1e-3) << c.motion;
    }
}

// Warnings along the side, 120 frames' wait, then five bullets a frame,
// each drawing its speed before its place, until frame 241.
TEST_F(Stage14EffectTest, WallWarnsThenFiresFiveBulletsAFrameFromItsSide)
{
    struct Case {
        int32_t side;
        double firstX, firstY, lastX, lastY, angle;
    };
    const Case cases[] = {
        {0, 32, 16, 416, 16, 90}, {1, 32, 464, 416, 464, 270}, {2, 32, 48, 32, 432, 0}, {3, 416, 48, 416, 432, 180},
    };
    for (const Case& c : cases) {
        gEffectManager.Clear();
        gBulletManager.ClearAll();
        Spawn("BWALL", 0, c.side);
        Run(0);
        std::vector<const Effect*> warnings;
        for (const Effect& e : gEffectManager.effects)
            if (e.kind == "POWER")
                warnings.push_back(&e);
        ASSERT_EQ(warnings.size(), 13u) << c.side;
        EXPECT_EQ(warnings.front()->x, c.firstX);
        EXPECT_EQ(warnings.front()->y, c.firstY);
        EXPECT_EQ(warnings.back()->x, c.lastX);
        EXPECT_EQ(warnings.back()->y, c.lastY);
        Run(0, 120);
        EXPECT_EQ(gBulletManager.bulletCount, 0) << c.side;
        RngSeed(7);
        const int32_t speed = RngNextInt(20);
        const int32_t place = RngNextInt(c.side < 2 ? 384 : 448);
        RngSeed(7);
        Run(0);
        ASSERT_EQ(gBulletManager.bulletCount, 5) << c.side;
        const Bullet& b = gBulletManager.bullets[0];
        EXPECT_DOUBLE_EQ(b.speed, speed / 10.0 + 8) << c.side;
        EXPECT_EQ(c.side < 2 ? b.x : b.y, place + (c.side < 2 ? 32 : 16)) << c.side;
        EXPECT_NEAR(b.angle, c.angle * 0.01745329238474369, 1e-6) << c.side;
        EXPECT_EQ(RunsUntilGone("BWALL", 0), 119) << c.side;  // frames 122 .. 240
        EXPECT_EQ(gBulletManager.bulletCount, 600) << c.side;
    }
}

// From frame 60 every 30 frames (15 on LAP 2) six bullets from each corner
// toward the player, until a dialogue starts.
TEST_F(Stage14EffectTest, FountainsFireFromBothCornersUntilADialogue)
{
    struct Case {
        uint8_t lapTwo;
        int32_t bullets;
    };
    for (const Case c : {Case{0, 48}, Case{1, 84}}) {
        gEffectManager.Clear();
        gBulletManager.ClearAll();
        gStageState.lapTwo = c.lapTwo;
        Spawn("HIT", 0);
        Run(0, 60);
        EXPECT_EQ(gBulletManager.bulletCount, 0);
        Run(0, 100);  // frames 60 .. 159: 4 volleys, or 7 on LAP 2
        EXPECT_EQ(gBulletManager.bulletCount, c.bullets) << int(c.lapTwo);
        const Bullet& left = gBulletManager.bullets[0];
        EXPECT_EQ(left.x, 32.0);
        EXPECT_NEAR(left.angle, std::atan2(gPlayer.y - 16, gPlayer.x - 32), 1e-4);
        gTalk.active = 1;
        Run(0);
        EXPECT_EQ(Find("HIT"), nullptr);
        gTalk.active = 0;
    }
}

// Bullets within 32 pixels vanish and count; the 80th is a hit, and an
// invincible player's count stays 0.
TEST_F(Stage14EffectTest, InfectionCountsNearBulletsAndHitsAtItsLimit)
{
    struct Case {
        uint8_t invincible;
        int32_t count;
        bool hit;
    };
    for (const Case c : {Case{0, 80, true}, Case{1, 0, false}}) {
        gEffectManager.Clear();
        gBulletManager.ClearAll();
        gPlayer.hit = 0;
        gPlayer.invincible = c.invincible;
        gBoss.spellActive = 1;
        for (int32_t i = 0; i < 85; ++i) {
            BulletArgs a;
            a.x = gPlayer.x + (i % 31);
            a.y = gPlayer.y;
            SpawnBullet(a);
        }
        BulletArgs far;
        far.x = gPlayer.x + 32;
        far.y = gPlayer.y;
        SpawnBullet(far);
        Spawn("VIRUS", 8);
        Run(8);
        const Effect* e = Find("VIRUS");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->scratch[2], c.count);
        EXPECT_EQ(gPlayer.hit == 1, c.hit);
        int32_t live = 0;
        for (const Bullet& b : gBulletManager.bullets)
            live += b.dead == 0 ? 1 : 0;
        EXPECT_EQ(live, 1);
        gBoss.spellActive = 0;
        Run(8);
        EXPECT_EQ(Find("VIRUS"), nullptr);
    }
    gPlayer.invincible = 0;
}

TEST_F(Stage14EffectTest, LineSawTurnsAtItsEndsAndCutsWithinTwentyPixels)
{
    gPlayer.y = 300.0;
    Spawn("NOKOYOKO", kCourseLayer, 0.0, 0, 380, 100);
    Run(kCourseLayer, 3);  // 382, 384, 386 -> 384 and back
    const Effect* e = Find("NOKOYOKO");
    EXPECT_EQ(e->x, 384.0);
    EXPECT_EQ(e->scratch[0], 1.0);
    Run(kCourseLayer);
    EXPECT_EQ(e->x, 382.0);
    EXPECT_EQ(e->y, 102.0);
    gPlayer.x = 382.0;
    gPlayer.y = 102.0 + 19.9;
    Run(kCourseLayer);
    EXPECT_EQ(gPlayer.hit, 1);
}

TEST_F(Stage14EffectTest, CirclingSawsTurnOppositeWaysAboutTheirSinkingCentre)
{
    struct Case {
        const char* kind;
        double wantY;
    };
    // After 60 frames the saw stands 90 degrees round: below the centre
    // for one, above it for the other.
    for (const Case c : {Case{"NOKOROTA", 100 + 30 + 50}, Case{"NOKOROTAH", 100 + 30 - 50}}) {
        gEffectManager.Clear();
        gPlayer.hit = 0;
        Spawn(c.kind, kCourseLayer, 50.0, 0, 224, 100);
        Run(kCourseLayer, 60);
        gPlayer.x = 224.0;
        gPlayer.y = c.wantY;
        Run(kCourseLayer);
        EXPECT_EQ(gPlayer.hit, 1) << c.kind;
    }
}

// Grows in, then patrols the rectangle from frame 61; four of every eight
// shots eaten leave an item.
TEST_F(Stage14EffectTest, PatrolOrbRoundsItsRectangleAndEatsShots)
{
    gPlayer.y = 470.0;
    Spawn("ITEMSHOT2", kCourseLayer, 1.0, 0, 100, 80);
    Run(kCourseLayer, 61);
    const Effect* e = Find("ITEMSHOT2");
    EXPECT_EQ(e->x, 100.0);
    Run(kCourseLayer, 5);  // 100 -> 96, then down
    EXPECT_EQ(e->x, 96.0);
    EXPECT_EQ(e->y, 81.0);
    for (int32_t i = 0; i < 8; ++i)
        Shot(96, 81 + i, "NORMAL");
    Run(kCourseLayer);
    EXPECT_EQ(LiveShots(), 0);
    EXPECT_EQ(gItemManager.itemCount, 4);
}

}  // namespace
