// The field effects of stage 15's last cards: the circles round the black
// holes, the darkness of the survival card, and the hit point that wanders
// round the player.
#include "play/boss.h"
#include "play/bullet.h"
#include "play/pause_menu.h"
#include "play/player.h"
#include "play/stage_state.h"
#include "tests/play/effect_kind_fixture.h"

#include <cmath>

namespace {

constexpr int32_t kHitPointLayer = 0;
constexpr int32_t kDarkLayer = 1;
constexpr int32_t kHoleLayer = 2;
constexpr double kDeg = 0.01745329238474369;

class Stage15LateEffectTest : public EffectKindTest {
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        RegisterTestSounds();
        gEffectManager.Clear();
        gStageState.lapTwo = 0;
        gStageState.overdrive = 0;
        gPlayer.x = 224.0;
        gPlayer.y = 400.0;
        gPlayer.hit = gPlayer.dying = gPlayer.bombing = gPlayer.invincible = 0;
        gPlayer.vulnerable = 0;
        gPlayer.hitboxImage[0] = 71;
        gPlayer.hitboxImage[1] = 72;
        gBoss.spellActive = 1;
        gBoss.vars[0] = 0.0;
    }

    // A hit point of the pattern at its offset, run once.
    static const Effect* HitPoint(int32_t pattern, int32_t offset)
    {
        gEffectManager.Clear();
        gBoss.vars[0] = pattern;
        Spawn("ATARI", kHitPointLayer, pattern, offset, -1.0, -1.0);
        Run(kHitPointLayer);
        return Find("ATARI");
    }

    static Bullet* BulletAt(double x, double y, double hitRadius)
    {
        BulletArgs a;
        a.x = x;
        a.y = y;
        a.hitRadius = hitRadius;
        return SpawnReadyBullet(a);
    }
};

// Each pattern's place on its first run, off the player at (224, 400).
TEST_F(Stage15LateEffectTest, HitPointMovesByItsPatternLapAndOverdrive)
{
    struct Case {
        const char* name;
        int32_t pattern, offset;
        bool lapTwo, overdrive;
        double x, y;
    };
    const double s45 = std::sin(static_cast<float>(45 * kDeg));
    const double s120 = std::sin(120 * kDeg);
    const Case cases[] = {
        {"on the player", 0, 90, false, false, 224, 400},
        {"across", 1, 90, false, false, 224 + 64, 400},
        {"up and down", 2, 270, false, false, 224, 400 - 64},
        {"circling", 3, 90, false, false, 224 + 64 * std::cos(90 * kDeg), 400 + 64},
        {"circling, LAP 2", 3, 180, true, false, 224 - 64, 400 + 64 * std::sin(180 * kDeg)},
        {"figure", 4, 30, false, false, 224 + 64, 400 + 64 * s120},
        {"unknown pattern stays", 5, 0, false, false, -1, -1},
        {"OVERDRIVE on the player", 0, 0, true, true, 224, 400},
        {"OVERDRIVE figure", 1, 30, true, true, 224 + 64, 400 + 64 * s120},
        {"OVERDRIVE circle", 2, 90, true, true, 224 + 64 * std::cos(static_cast<float>(90 * kDeg)), 400 + 64},
        {"OVERDRIVE across", 3, 45, true, true, 224 + 64 * s45, 400},
        {"OVERDRIVE ellipse", 4, 0, true, true, 224 + 96, 400},
    };
    for (const Case& c : cases) {
        gStageState.lapTwo = c.lapTwo ? 1 : 0;
        gStageState.overdrive = c.overdrive ? 1 : 0;
        const Effect* e = HitPoint(c.pattern, c.offset);
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_NEAR(e->x, c.x, 1e-4) << c.name;
        EXPECT_NEAR(e->y, c.y, 1e-4) << c.name;
    }
}

// The circle turns the other way and faster on LAP 2: after 60 frames it
// has gone 90 degrees back from its offset.
TEST_F(Stage15LateEffectTest, HitPointCirclesBackwardsOnLapTwo)
{
    gStageState.lapTwo = 1;
    gBoss.vars[0] = 3;
    Spawn("ATARI", kHitPointLayer, 3, 0);
    Run(kHitPointLayer, 61);
    const Effect* e = Find("ATARI");
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->x, 224.0, 1e-3);
    EXPECT_NEAR(e->y, 400.0 - 64, 1e-3);
}

// Bullets hit where the point is, with its own radius 0.3 for either team,
// the first one only; a bullet over the player away from the point does
// nothing, nor does one while the player is hit, dying, bombing or
// invincible.
TEST_F(Stage15LateEffectTest, BulletsHitThePlayerOnlyThroughThePoint)
{
    struct Case {
        const char* name;
        double bulletX, hitRadius;
        uint8_t team;
        uint8_t Player::*state;
        bool hits;
    };
    const Case cases[] = {
        {"on the player, away from the point", 224.0, 2.0, 0, nullptr, false},
        {"touching the point", 288.0 + 2.25, 2.0, 0, nullptr, true},
        {"just outside", 288.0 + 2.31, 2.0, 1, nullptr, false},
        {"just inside, team 1", 288.0 + 2.29, 2.0, 1, nullptr, true},
        {"while hit", 288.0, 2.0, 0, &Player::hit, false},
        {"while dying", 288.0, 2.0, 0, &Player::dying, false},
        {"while bombing", 288.0, 2.0, 0, &Player::bombing, false},
        {"while invincible", 288.0, 2.0, 0, &Player::invincible, false},
    };
    for (const Case& c : cases) {
        gBulletManager.ClearAll();
        gPlayer.SetTeam(c.team);
        gPlayer.hit = gPlayer.dying = gPlayer.bombing = gPlayer.invincible = 0;
        if (c.state)
            gPlayer.*c.state = 1;
        BulletAt(c.bulletX, 400.0, c.hitRadius);
        const int32_t misses = Plays("MISS");
        HitPoint(1, 90);  // at (288, 400)
        EXPECT_EQ(Plays("MISS") - misses, c.hits ? 1 : 0) << c.name;
        EXPECT_EQ(gPlayer.hit, c.hits || c.state == &Player::hit ? 1 : 0) << c.name;
    }
    gPlayer.hit = gPlayer.dying = gPlayer.bombing = gPlayer.invincible = 0;
    gBulletManager.ClearAll();
    BulletAt(288.0, 400.0, 2.0);
    BulletAt(288.0, 401.0, 2.0);
    const int32_t misses = Plays("MISS");
    HitPoint(1, 90);
    EXPECT_EQ(Plays("MISS") - misses, 1) << "two bullets on the point";
}

// The mark: the two hit-mark cells at the point, turning by the frame.
TEST_F(Stage15LateEffectTest, HitPointDrawsThePlayersMarkAtThePoint)
{
    gBoss.vars[0] = 1;
    Spawn("ATARI", kHitPointLayer, 1, 90);
    Run(kHitPointLayer, 10);
    KitTraceClear();
    Run(kHitPointLayer);
    const auto calls = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(calls.size(), 2u);
    ASSERT_NE(Find("ATARI"), nullptr);
    const int32_t x = static_cast<int32_t>(Find("ATARI")->x);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(calls[i].IntArg(0), x);
        EXPECT_EQ(calls[i].IntArg(1), 400);
        EXPECT_NEAR(calls[i].Arg(3), (i == 0 ? -10 : 10) * kDeg, 1e-6);
        EXPECT_EQ(calls[i].IntArg(4), gPlayer.hitboxImage[i]);
    }
}

// A point whose pattern is no longer the boss's stage ends and leaves the
// player's own hit point off while the card runs; once the card is over
// the point ends and gives it back.
TEST_F(Stage15LateEffectTest, HitPointEndsWithItsStageAndGivesTheHitPointBackAfterTheCard)
{
    gBoss.vars[0] = 1;
    Spawn("ATARI", kHitPointLayer, 1, 0);
    Run(kHitPointLayer, 5);
    EXPECT_EQ(Count("ATARI"), 1);
    gBoss.vars[0] = 2;
    Run(kHitPointLayer);
    EXPECT_EQ(Count("ATARI"), 0);
    EXPECT_EQ(gPlayer.vulnerable, 0);

    Spawn("ATARI", kHitPointLayer, 2, 0);
    Run(kHitPointLayer);
    gBoss.spellActive = 0;
    Run(kHitPointLayer);
    EXPECT_EQ(Count("ATARI"), 0);
    EXPECT_EQ(gPlayer.vulnerable, 1);
}

// Paused, the point still follows the player and tests the bullets, but its
// frame stands.
TEST_F(Stage15LateEffectTest, PausedHitPointStandsInTimeButStillTests)
{
    gBoss.vars[0] = 1;
    Spawn("ATARI", kHitPointLayer, 1, 90);
    gPauseMenu.paused = 1;
    Run(kHitPointLayer, 3);
    EXPECT_EQ(Find("ATARI")->frame, 0);
    BulletAt(288.0, 400.0, 2.0);
    Run(kHitPointLayer);
    gPauseMenu.paused = 0;
    EXPECT_EQ(gPlayer.hit, 1);
}

// The darkness deepens to alpha 192 over 120 frames and stays there (also
// while paused it does not move on); it ends with the boss's phase 2.
TEST_F(Stage15LateEffectTest, DarknessDeepensTo192AndEndsWithPhaseTwo)
{
    gBoss.phasesLeft = 2;
    Spawn("DARKR", kDarkLayer);
    gPauseMenu.paused = 1;
    Run(kDarkLayer, 5);
    gPauseMenu.paused = 0;
    EXPECT_EQ(Find("DARKR")->frame, 0);
    Run(kDarkLayer, 200);
    KitTraceClear();
    Run(kDarkLayer);
    const auto boxes = Calls(KitOp::GfxDrawBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].state.blendParam, 192);
    EXPECT_EQ(boxes[0].IntArg(0), 32);
    EXPECT_EQ(boxes[0].IntArg(1), 16);
    EXPECT_EQ(boxes[0].IntArg(2), 416);
    EXPECT_EQ(boxes[0].IntArg(3), 464);
    gBoss.phasesLeft = 1;
    Run(kDarkLayer);
    EXPECT_EQ(Count("DARKR"), 0);
}

// Each circle follows its hole by id, in its colour, and ends with it.
TEST_F(Stage15LateEffectTest, HoleCirclesFollowTheirBulletUntilItIsGone)
{
    struct Case {
        const char* kind;
        uint32_t colour;
    };
    for (const Case& c : {Case{"BHOLLB", 0}, Case{"BHOLLR", 1}}) {
        gEffectManager.Clear();
        gBulletManager.ClearAll();
        BulletAt(10.0, 10.0, 2.0);
        Bullet* hole = BulletAt(150.7, 220.2, 19.95);
        Spawn(c.kind, kHoleLayer, hole->id);
        hole->x = 160.9;
        KitTraceClear();
        Run(kHoleLayer);
        const auto circles = Calls(KitOp::GfxDrawCircle);
        ASSERT_EQ(circles.size(), 1u) << c.kind;
        EXPECT_EQ(circles[0].IntArg(0), 160) << c.kind;
        EXPECT_EQ(circles[0].IntArg(1), 220) << c.kind;
        EXPECT_EQ(circles[0].IntArg(2), 64) << c.kind;
        const uint32_t want = c.colour == 0 ? GfxColor(128, 128, 255) : GfxColor(255, 128, 128);
        EXPECT_EQ(static_cast<uint32_t>(circles[0].Arg(3)), want) << c.kind;
        EXPECT_EQ(circles[0].IntArg(4), 0) << c.kind;
        gBulletManager.ClearAll();
        KitTraceClear();
        Run(kHoleLayer);
        EXPECT_EQ(Count(c.kind), 0) << c.kind;
        EXPECT_TRUE(Calls(KitOp::GfxDrawCircle).empty()) << c.kind;
    }
}

}  // namespace
