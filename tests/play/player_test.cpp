#include "services/registries.h"
#include "tests/play/player_fixture.h"

#include <cstdio>
#include <vector>

namespace {

using A = InputAction;

}  // namespace

// One frame of movement. Diagonals divide by the square root of 2 as the
// game's arithmetic gives it (5 / 1.4142135 = 3.535533905029297 per axis);
// each axis keeps its old value when its new one leaves 44..403 x 39..443.
TEST_F(PlayerTest, MovementSteps)
{
    struct Case {
        const char* name;
        std::vector<A> held;
        double x, y;
        double wantX, wantY;
        int32_t moveState;
    };
    const Case cases[] = {
        {"up-left", {A::Up, A::Left}, 200.0, 300.0, 196.46446228027344, 296.4644775390625, 3},
        {"up-left focused", {A::Up, A::Left, A::Slow}, 200.0, 300.0, 198.58578491210938, 298.5857849121094, 3},
        {"right", {A::Right}, 200.0, 300.0, 205.0, 300.0, 4},
        {"down focused", {A::Down, A::Slow}, 200.0, 300.0, 200.0, 302.0, 0},
        {"right-down at the right edge", {A::Right, A::Down}, 403.0, 300.0, 403.0, 303.5355224609375, 4},
        {"down-right at the bottom", {A::Down, A::Right}, 200.0, 440.0, 203.53553771972656, 440.0, 4},
        {"up at the top", {A::Up}, 200.0, 42.0, 200.0, 42.0, 0},
        {"left at the left edge", {A::Left}, 46.0, 300.0, 46.0, 300.0, 3},
        {"left onto the edge", {A::Left}, 49.0, 300.0, 44.0, 300.0, 3},
        {"up and down cancel", {A::Up, A::Down, A::Left}, 200.0, 300.0, 196.46446228027344, 300.0, 3},
        {"left wins the sprite row", {A::Left, A::Right}, 200.0, 300.0, 200.0, 300.0, 3},
    };
    for (const Case& c : cases) {
        UseTeam(0, c.x, c.y);
        for (int32_t a = 0; a < kInputActionCount; ++a)
            gInputState.padHold[a] = 0;
        for (A a : c.held)
            gInputState.padHold[static_cast<int32_t>(a)] = 1;
        gPlayer.Update();
        EXPECT_EQ(gPlayer.x, c.wantX) << c.name;
        EXPECT_EQ(gPlayer.y, c.wantY) << c.name;
        EXPECT_EQ(gPlayer.moveState, c.moveState) << c.name;
    }
}

// Slow, then the stage's overrides (forceFast before forceFocus), then the
// boss's inversion.
TEST_F(PlayerTest, FocusRules)
{
    struct Case {
        bool slow;
        uint8_t forceFast, forceFocus, inverted;
        uint8_t focused;
    };
    const Case cases[] = {
        {false, 0, 0, 0, 0}, {true, 0, 0, 0, 1}, {true, 1, 0, 0, 0}, {false, 0, 1, 0, 1},
        {false, 1, 1, 0, 0}, {false, 0, 1, 1, 0}, {false, 0, 0, 1, 1}, {true, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        UseTeam(0);
        gPlayer.forceFast = c.forceFast;
        gPlayer.forceFocus = c.forceFocus;
        gPlayer.focusInverted = c.inverted;
        gInputState.padHold[static_cast<int32_t>(A::Slow)] = c.slow ? 1 : 0;
        gPlayer.Update();
        EXPECT_EQ(gPlayer.focused, c.focused) << c.slow << int(c.forceFast) << int(c.forceFocus) << int(c.inverted);
    }
}

// A hit taken in one frame opens a window of 8 frames in which a bomb still
// saves the player (at no point-value cost); on the 9th the player dies
// before the bomb press is looked at.
TEST_F(PlayerTest, BombInTheHitWindow)
{
    for (int32_t k = 1; k <= 9; ++k) {
        UseTeam(0);
        gGameStatus.bombs = 3;
        gGameStatus.pointValue = 20000;
        Release();
        gPlayer.hit = 1;  // taken in the frame before
        RunFrames(k - 1);
        RunFrames(1, {A::Bomb});
        const bool saved = k <= 8;
        EXPECT_EQ(gPlayer.dying, saved ? 0 : 1) << k;
        EXPECT_EQ(gPlayer.bombing, saved ? 1 : 0) << k;
        EXPECT_EQ(gPlayer.hit, 0) << k;
        EXPECT_EQ(gGameStatus.bombs, saved ? 2 : 3) << k;
        EXPECT_EQ(gGameStatus.pointValue, saved ? 20000 : 18500) << k;
        gPlayerShotManager.Clear();
    }
}

// A hit while a bomb runs or a fresh guard is out costs 750 point value
// (never below 10000) and nothing else. The window's count still runs in
// the frame of the absorption, so the guard's invincibility restarts at 1.
TEST_F(PlayerTest, AbsorbedHits)
{
    struct Case {
        uint8_t bombing;
        int32_t guardState;
        int32_t pointValue, wantPointValue;
        int32_t wantGuard;
        uint8_t wantInvincible;
    };
    const Case cases[] = {
        {1, 0, 20000, 19250, 0, 0},
        {1, 0, 10500, 10000, 0, 0},
        {0, 1, 12000, 11250, 2, 1},
        {0, 2, 12000, 10500, 2, 0},  // a spent guard absorbs nothing: the window runs on
    };
    for (const Case& c : cases) {
        UseTeam(1);
        gPlayer.bombing = c.bombing;
        gPlayer.guardState = c.guardState;
        gPlayer.hit = 1;
        gPlayer.stateTimer = 8;
        gPlayer.blinkCounter = 7;
        gGameStatus.pointValue = c.pointValue;
        gPlayer.Update();
        const bool absorbed = c.bombing != 0 || c.guardState == 1;
        EXPECT_EQ(gPlayer.hit, 0);
        EXPECT_EQ(gPlayer.dying, absorbed ? 0 : 1);
        EXPECT_EQ(gPlayer.stateTimer, absorbed ? 1 : 0);
        EXPECT_EQ(gGameStatus.pointValue, c.wantPointValue);
        EXPECT_EQ(gPlayer.guardState, c.wantGuard);
        EXPECT_EQ(gPlayer.invincible, c.wantInvincible);
        EXPECT_EQ(gPlayer.blinkCounter, absorbed ? 0 : 7);
    }
}

// Death: the break effect, the jump below the field, a life and a refill;
// the 91-frame rise that cannot be steered; then 151 frames of invincibility
// in which the player moves.
TEST_F(PlayerTest, DeathAndRespawn)
{
    gImageRegistry.Register("ZAKOBREAKR", 4242);
    UseTeam(0, 150.0, 350.0);
    gGameStatus.bombs = 0;
    gPlayer.dying = 1;
    Hold({A::Left});
    gPlayer.Update();
    const std::vector<const Effect*> breaks = EffectsOfKind("PBREAK");
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(breaks[0]->x, 150.0);
    EXPECT_EQ(breaks[0]->y, 350.0);
    EXPECT_EQ(breaks[0]->image, 4242);
    EXPECT_EQ(breaks[0]->layer, 8);
    EXPECT_EQ(gGameStatus.lives, 2);
    EXPECT_EQ(gGameStatus.bombs, 3);
    for (int32_t i = 1; i < 91; ++i) {
        EXPECT_EQ(gPlayer.dying, 1) << i;
        Hold({A::Left});
        gPlayer.Update();
    }
    EXPECT_EQ(gPlayer.dying, 0);
    EXPECT_EQ(gPlayer.invincible, 1);
    EXPECT_EQ(gPlayer.stateTimer, 0);
    EXPECT_EQ(gPlayer.x, 224.0);
    EXPECT_EQ(gPlayer.y, 415.4462890625);
    EXPECT_EQ(gGameStatus.lives, 2);
    EXPECT_EQ(EffectsOfKind("PBREAK").size(), 1u);
    for (int32_t i = 0; i < 150; ++i) {
        if (i < 10)
            Hold({A::Left});
        else
            Release();
        gPlayer.Update();
    }
    EXPECT_EQ(gPlayer.invincible, 1);
    EXPECT_EQ(gPlayer.x, 174.0);
    gPlayer.blinkCounter = 9;
    Release();
    gPlayer.Update();
    EXPECT_EQ(gPlayer.invincible, 0);
    EXPECT_EQ(gPlayer.stateTimer, 0);
    EXPECT_EQ(gPlayer.blinkCounter, 0);
}

// The last life: no refill, no respawn, and on the 61st frame of the death
// the game-over menu opens and a recording gets its end marker (a playback
// writes nothing).
TEST_F(PlayerTest, GameOverOnTheLastLife)
{
    for (const uint8_t replaying : {0, 1}) {
        UseTeam(0);
        gPauseMenu.gameOver = 0;
        gGameStatus.lives = 1;
        gGameStatus.bombs = 0;
        gGameStatus.replaying = replaying;
        const std::string path = dir->Path() + "/Replay.svd";
        gInputState.replayFile = std::fopen(path.c_str(), "wb");
        ASSERT_NE(gInputState.replayFile, nullptr);
        gPlayer.dying = 1;
        for (int32_t i = 0; i < 60; ++i)
            gPlayer.Update();
        EXPECT_EQ(gPauseMenu.gameOver, 0);
        EXPECT_EQ(gPlayer.y, 514.0);
        gPlayer.Update();
        EXPECT_EQ(gPauseMenu.gameOver, 1);
        EXPECT_EQ(gGameStatus.lives, 0);
        EXPECT_EQ(gGameStatus.bombs, 0);
        EXPECT_EQ(gPlayer.dying, 1);
        gInputState.CloseReplayStream();
        std::FILE* f = std::fopen(path.c_str(), "rb");
        int32_t values[2] = {};
        const size_t read = std::fread(values, sizeof(int32_t), 2, f);
        std::fclose(f);
        if (replaying != 0) {
            EXPECT_EQ(read, 0u);
        } else {
            ASSERT_EQ(read, 1u);
            EXPECT_EQ(values[0], -1);
        }
    }
}

// The rise clears the field on each of its first 90 frames; the dying
// player gets the sparks but no score items.
TEST_F(PlayerTest, TheRiseCancelsBulletsWithoutItems)
{
    UseTeam(0);
    gPlayer.dying = 1;
    gPlayer.Update();
    for (int32_t frame = 1; frame < 91; ++frame) {
        BulletArgs a;
        a.x = 100.0 + frame;
        SpawnBullet(a);
        a.uncancellable = 1;
        SpawnBullet(a);
        gPlayer.Update();
        ASSERT_EQ(gBulletManager.bulletCount, frame == 90 ? 2 + 89 : frame) << frame;
    }
    EXPECT_EQ(gPlayer.dying, 0);
    EXPECT_EQ(EffectsOfKind("BULLETEFFECT").size(), 89u);
    EXPECT_EQ(gItemManager.items.Size(), 0);
}
