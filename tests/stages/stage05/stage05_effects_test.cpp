// Stage 5's effects: the cannon band's activation, fire and random draws;
// the floods' air, game over, refills and shield; the bubbles; and what a
// pause leaves of them.
#include "play/boss.h"
#include "play/pause_menu.h"
#include "play/player.h"
#include "play/player_shot.h"
#include "play/stage_state.h"
#include "play/talk.h"
#include "services/rng.h"
#include "tests/play/effect_kind_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int32_t kBandLayer = 1;
constexpr int32_t kFloodLayer = 8;
constexpr int32_t kBubbleLayer = 7;

class Stage05EffectTest : public EffectKindTest {
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        gStageState.stage = 5;
        Reset(0);
    }

    static void Reset(uint8_t lapTwo)
    {
        gEffectManager.Clear();
        gBulletManager.ClearAll();
        gPlayerShotManager.Clear();
        gStageState.lapTwo = lapTwo;
        gPauseMenu.paused = 0;
        gPauseMenu.gameOver = 0;
        gBoss.spellActive = 1;
        gBoss.x = 224;
        gBoss.y = 100;
        for (double& v : gBoss.vars)
            v = 0.0;
        gPlayer.x = 224.0;
        gPlayer.y = 470.0;
        gPlayer.bombing = 0;
        gPlayer.dying = 0;
        gTalk.active = 0;
    }

    static double Air() { return gBoss.GetVar(1); }
};

// A band does nothing while the player has not been inside its margins;
// once inside it fires every 4 frames (LAP 2: 3, two shots), the heading
// drawn before the speed; it is gone when its top edge passes 472.
TEST_F(Stage05EffectTest, CannonBandWaitsForThePlayerThenFires)
{
    for (const uint8_t lapTwo : {uint8_t{0}, uint8_t{1}}) {
        Reset(lapTwo);
        gPlayer.y = 478.0;  // ahead of the band as it comes in
        Spawn("TUIBI", kBandLayer, 1.0);
        Run(kBandLayer, 200);
        EXPECT_EQ(gBulletManager.bulletCount, 0);
        EXPECT_EQ(Find("TUIBI")->scratch[5], 0.0);
        gPlayer.y = Find("TUIBI")->scratch[0] - 20.0;  // inside the margins
        Effect* band = Find("TUIBI");
        while (band->frame % (lapTwo ? 3 : 4) != 0)
            Run(kBandLayer);
        RngSeed(5);
        const int32_t heading = RngNextInt(360);
        const int32_t speed = RngNextInt(7);
        RngSeed(5);
        Run(kBandLayer);
        ASSERT_EQ(gBulletManager.bulletCount, lapTwo ? 2 : 1);
        const Bullet* shot = &*gBulletManager.bullets.begin();
        EXPECT_NEAR(shot->angle * 57.295780181884766, heading, 1e-3);
        EXPECT_NEAR(shot->speed, speed / 10.0 + 0.5, 1e-6);
        EXPECT_EQ(band->scratch[5], 1.0);
        // Latched: it keeps aiming with the player out of it again.
        gPlayer.y = 478.0;
        const double aimX = band->scratch[3];
        gPlayer.x = 400.0;
        Run(kBandLayer);
        EXPECT_NE(band->scratch[3], aimX);
        const int32_t frame = band->frame;
        EXPECT_EQ(RunsUntilGone("TUIBI", kBandLayer), 973 - frame);
    }
}

// Under water all the time the first flood's air lasts 100 / 0.08 = 1250
// frames on LAP 1 (100 / 0.12 on LAP 2); a bomb refills it at once.
TEST_F(Stage05EffectTest, FloodAirRunsOutUnderWater)
{
    struct Case {
        uint8_t lapTwo;
        int32_t lasts;
    };
    for (const Case c : {Case{0, 1250}, Case{1, 834}}) {
        Reset(c.lapTwo);
        Spawn("FLOODSP1", kFloodLayer, 0.0);
        int32_t runs = 0;
        while (gPauseMenu.gameOver == 0 && runs < 5000) {
            Run(kFloodLayer);
            ++runs;
        }
        EXPECT_NEAR(runs, c.lasts, 1) << "LAP " << c.lapTwo + 1;
        EXPECT_GT(Count("BUBBLE"), 0);
    }
}

// The same, one flood run frame by frame: air falls, a bomb refills it,
// a pause stands it and the water still, and at 0 the game is over.
TEST_F(Stage05EffectTest, FloodAirBombAndPause)
{
    Spawn("FLOODSP3", kFloodLayer, 0.0);
    Run(kFloodLayer, 10);
    EXPECT_NEAR(Air(), 100.0 - 10 * 0.1125, 1e-3);
    gPlayer.bombing = 1;
    Run(kFloodLayer);
    EXPECT_EQ(Air(), 100.0);
    gPlayer.bombing = 0;
    const double surface = Find("FLOODSP3")->scratch[0];
    const double air = Air();
    gPauseMenu.paused = 1;
    Run(kFloodLayer, 30);
    gPauseMenu.paused = 0;
    EXPECT_EQ(Air(), air);
    EXPECT_EQ(Find("FLOODSP3")->scratch[0], surface);
    gBoss.SetVar(1, 0.05);
    Run(kFloodLayer);
    EXPECT_EQ(gPauseMenu.gameOver, 1);
    // Over, the flood changes nothing more.
    const double left = Air();
    Run(kFloodLayer, 5);
    EXPECT_EQ(Air(), left);
}

// Above the water the second flood gives air back, up to 100; once the
// spell is over the water sinks back to 464 and the flood is gone.
TEST_F(Stage05EffectTest, FloodBreathesAboveAndEbbs)
{
    Spawn("FLOODSP2", kFloodLayer, 0.0);
    Run(kFloodLayer, 120);  // risen to 128
    EXPECT_NEAR(Find("FLOODSP2")->scratch[0], 128.0, 1e-3);
    gBoss.SetVar(1, 50.0);
    gPlayer.y = 100.0;
    Run(kFloodLayer, 10);
    EXPECT_NEAR(Air(), 50.0 + 10 * 0.23, 1e-3);
    gBoss.SetVar(1, 99.9);
    Run(kFloodLayer);
    EXPECT_EQ(Air(), 100.0);
    gBoss.spellActive = 0;
    EXPECT_EQ(RunsUntilGone("FLOODSP2", kFloodLayer), 120);
}

// With the player above the shield line every shot within 100 pixels of the
// boss stops, the bomb's included; not during dialogue, nor while paused,
// nor with the player below the line. The shield's glow rises above the
// line in every run, paused ones too.
TEST_F(Stage05EffectTest, ShieldStopsShotsNearTheBoss)
{
    struct Case {
        const char* name;
        double playerY;
        uint8_t talk, paused;
        int32_t stopped;
    };
    const Case cases[] = {
        {"above", 150.0, 0, 0, 2},
        {"below", 170.0, 0, 0, 0},
        {"dialogue", 150.0, 1, 0, 0},
        {"paused", 150.0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        Reset(0);
        Spawn("FLOODSP2", kFloodLayer, 0.0);
        Run(kFloodLayer);
        gPlayer.y = c.playerY;
        gTalk.active = c.talk;
        gPauseMenu.paused = c.paused;
        for (const char* kind : {"NORMAL", "LIGHTH"}) {
            PlayerShot* s = gPlayerShotManager.Spawn(224.0, 150.0, 0.0, 0.0, 0, 0.0, 0.0, 0.0, 0, 5.0, 1, 0, kind);
            ASSERT_NE(s, nullptr);
        }
        gPlayerShotManager.Spawn(224.0, 250.0, 0.0, 0.0, 0, 0.0, 0.0, 0.0, 0, 5.0, 1, 0, "NORMAL");
        const double glow = Find("FLOODSP2")->scratch[4];
        Run(kFloodLayer);
        int32_t stopped = 0;
        for (const PlayerShot& s : gPlayerShotManager.shots)
            stopped += s.dead;
        EXPECT_EQ(stopped, c.stopped) << c.name;
        EXPECT_EQ(Find("FLOODSP2")->scratch[4] - glow, c.playerY > 160.0 ? 0.0 : 10.0) << c.name;
        gTalk.active = 0;
        gPauseMenu.paused = 0;
    }
}

// The big bubble gives 0.3 air a frame while touched and shrinks to 1/32
// at least; released it grows back to its size (LAP 1 1.5).
TEST_F(Stage05EffectTest, BigBubbleShrinksWhileTouchedAndGrowsBack)
{
    gBoss.SetVar(1, 50.0);
    Spawn("BUBBLE2", kBubbleLayer, 0.0, 0, 224.0, 240.0);
    Effect* bubble = Find("BUBBLE2");
    auto follow = [&](int32_t runs) {
        for (int32_t i = 0; i < runs; ++i) {
            gPlayer.x = bubble->x;
            gPlayer.y = bubble->y;
            Run(kBubbleLayer);
        }
    };
    follow(10);
    EXPECT_NEAR(Air(), 50.0 + 10 * 0.3, 1e-3);
    follow(500);
    EXPECT_EQ(bubble->scratch[0], 0.03125);
    EXPECT_EQ(Air(), 100.0);
    gPlayer.x = 0.0;
    gPlayer.y = 0.0;
    Run(kBubbleLayer, 400);
    EXPECT_EQ(bubble->scratch[0], 1.5);
    gBoss.spellActive = 0;
    EXPECT_EQ(RunsUntilGone("BUBBLE2", kBubbleLayer), 1);
}

// A small bubble caught gives 10 air (up to 100), also in a paused run; a
// paused bubble does not rise.
TEST_F(Stage05EffectTest, BubbleCaughtAlsoWhilePaused)
{
    gBoss.SetVar(1, 95.0);
    Spawn("BUBBLE", kBubbleLayer, 0.0, 0, 100.0, 300.0);
    Spawn("BUBBLE", kBubbleLayer, 0.0, 0, 300.0, 300.0);
    gPlayer.x = 100.0;
    gPlayer.y = 300.0;
    gPauseMenu.paused = 1;
    Run(kBubbleLayer, 3);
    gPauseMenu.paused = 0;
    ASSERT_EQ(Count("BUBBLE"), 1);
    EXPECT_EQ(Find("BUBBLE")->y, 300.0);
    EXPECT_EQ(Air(), 100.0);
}

}  // namespace
