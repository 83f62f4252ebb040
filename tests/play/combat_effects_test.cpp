// Sparks, breaks, auras, the connect ring, the charge and the partner guard.
#include "play/bullet.h"
#include "play/game_status.h"
#include "play/player.h"
#include "services/registries.h"
#include "tests/play/effect_kind_fixture.h"

#include <cmath>

namespace {

class CombatEffectTest : public EffectKindTest {};

// Runs of the kinds with a fixed life. Three paused runs come first: they
// leave the frame counter alone, so the count is the same.
TEST_F(CombatEffectTest, FixedLifetimes)
{
    const LifetimeCase cases[] = {
        {"SHOTEFFECT", 0, 0, 11},  {"SHOTLIGHT", 0, 0, 15},  {"BOSSAURA", 5, 3, 30},
        {"BOSSAURA2", 5, 19, 50},  {"GRAZEFIRE", 0, 2, 10},  {"BULLETEFFECT", 0, 9, 24},
        {"ITEMSCORE", 8, 500, 30}, {"ITEMSCOREH", 8, 500, 30}, {"ZAKOBREAK", 8, 0, 23},
        {"SEXPLODE", 8, 0, 23},    {"BEXPLODE", 8, 0, 60},   {"POWERBAN", 3, 0, 20},
        {"PBREAK", 8, 0, 23},      {"BOSSBREAK", 8, 0, 30},  {"BOSSBREAKB", 8, 3, 60},
        {"POWER", 2, 40, 40},      {"POWER", 2, 1, 1},
    };
    for (const LifetimeCase& c : cases)
        ExpectLifetimeAfterStoppedRuns(c, gPauseMenu.gameOver);
}

// Random numbers drawn over a whole life, and in three paused runs at the
// frame of the draw (frame 0 or 1): kinds that draw "also while paused"
// draw again in each paused run; the light particles do not.
TEST_F(CombatEffectTest, RandomDrawCounts)
{
    struct Case {
        const char* kind;
        int32_t layer;
        int32_t drawFrame;
        int32_t life;
        int32_t paused;
    };
    const Case cases[] = {
        {"CLIGHTF", 4, 1, 1, 0},   {"CLIGHTB", 7, 1, 1, 0},     {"SHOTLIGHT", 0, 1, 2, 6},
        {"BOSSAURA2", 5, 1, 3, 9}, {"GRAZEFIRE", 0, 1, 2, 6},   {"BULLETEFFECT", 0, 0, 1, 3},
        {"ZAKOBREAK", 8, 0, 1, 3}, {"SEXPLODE", 8, 0, 2, 6},    {"BEXPLODE", 8, 0, 2, 6},
        {"POWERBAN", 3, 0, 1, 3},  {"BOSSAURA", 5, 0, 0, 0},    {"PBREAK", 8, 0, 0, 0},
    };
    for (const Case& c : cases) {
        gEffectManager.Clear();
        const int32_t life = DrawsMadeBy([&] {
            Spawn(c.kind, c.layer, 1);
            RunsUntilGone(c.kind, c.layer);
        });
        EXPECT_EQ(life, c.life) << c.kind;

        gEffectManager.Clear();
        Spawn(c.kind, c.layer, 1);
        Run(c.layer, c.drawFrame);
        gPauseMenu.paused = 1;
        EXPECT_EQ(DrawsMadeBy([&] { Run(c.layer, 3); }), c.paused) << c.kind;
        gPauseMenu.paused = 0;
    }
}

// Its life is 15 + the number drawn at frame 1; the first run, with no life
// chosen yet, draws at alpha 0.
TEST_F(CombatEffectTest, SidePanelLightLivesItsRandomLife)
{
    RngSeed(7);
    const int32_t life = RngNextInt(15) + 15;
    RngSeed(7);
    Spawn("CLIGHTF", 4, 0, 31, 500, 330);
    EXPECT_EQ(RunsUntilGone("CLIGHTF", 4), life);
    const auto draws = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(draws.size(), static_cast<size_t>(life));
    EXPECT_EQ(draws[0].state.blendParam, 0);
    EXPECT_EQ(draws[1].state.blend, KitBlendAdd);
    EXPECT_EQ(draws[1].state.blendParam, static_cast<int32_t>(255 - 255.0 / life));
    EXPECT_EQ(draws[1].state.brightB, 175);
    EXPECT_EQ(draws[1].IntArg(1), 330);  // trunc(0.75 + 330)
    EXPECT_EQ(KitTrace().back().op, KitOp::GfxSetBlendMode);
}

// A generation-0 ring starts three more, at frames 20, 40 and 60 of the
// chain; its own spin turns round at frame 20.
TEST_F(CombatEffectTest, BreakRingsChainThreeGenerations)
{
    Spawn("BOSSBREAKB", 8, 0, 40, 200, 100);
    std::vector<int32_t> newRingRuns;
    int32_t rings = 1;
    int32_t runs = 0;
    while (Count("BOSSBREAKB") > 0 && runs < 1000) {
        KitTraceClear();
        Run(8);
        ++runs;
        if (runs == 20 || runs == 21) {
            const double angle = Calls(KitOp::GfxDrawImageRotated)[0].Arg(3);
            EXPECT_DOUBLE_EQ(angle, runs == 20 ? 0.5 * 19 : -0.5 * 20);
        }
        int32_t seen = 0;
        for (const Effect& e : gEffectManager.effects)
            seen += e.kind == "BOSSBREAKB" && e.frame == 0 ? 1 : 0;
        if (seen > 0) {
            newRingRuns.push_back(runs);
            rings += seen;
        }
    }
    EXPECT_EQ(newRingRuns, (std::vector<int32_t>{20, 40, 60}));
    EXPECT_EQ(rings, 4);
    EXPECT_EQ(runs, 120);
}

// With an index outside the colour table the aura stays, unchanged and
// unseen, until the effects are cleared.
TEST_F(CombatEffectTest, AuraWithAColourOutsideTheTableNeverEnds)
{
    Spawn("BOSSAURA", 5, 20, 7);
    Spawn("BOSSAURA2", 5, -1, 7);
    Run(5, 200);
    EXPECT_EQ(gEffectManager.effects.Size(), 2);
    EXPECT_EQ(gEffectManager.effects[0].frame, 0);
    EXPECT_EQ(gEffectManager.effects[1].frame, 0);
    EXPECT_TRUE(Calls(KitOp::GfxDrawImageStretched).empty());
    EXPECT_TRUE(Calls(KitOp::GfxDrawImageRotated).empty());
}

// The aura column: its colour from the table, 160 until frame 15, then 11
// less a frame; drawn from the boss up, and the brightness left at 254.
TEST_F(CombatEffectTest, AuraColumnFollowsTheBoss)
{
    gImageRegistry.Register("AURA1", 41);
    gBoss.x = 200;
    gBoss.y = 150;
    Spawn("BOSSAURA", 5, 18, 12);
    Run(5, 20);
    const auto draws = Calls(KitOp::GfxDrawImageStretched);
    ASSERT_EQ(draws.size(), 20u);
    const TraceRecord& last = draws.back();
    EXPECT_EQ(last.IntArg(0), 189);
    EXPECT_EQ(last.IntArg(1), 78);  // trunc(150 - 19 x 3.75)
    EXPECT_EQ(last.IntArg(2), 215);
    EXPECT_EQ(last.IntArg(3), 150);
    EXPECT_EQ(last.IntArg(4), 41);
    EXPECT_EQ(last.state.blendParam, 160 - 5 * 11);
    EXPECT_EQ(last.state.brightR, 0);
    EXPECT_EQ(last.state.brightG, 255);
    EXPECT_EQ(last.state.brightB, 160);
    EXPECT_EQ(draws[14].state.blendParam, 160);
    EXPECT_EQ(draws[15].state.blendParam, 149);
    const auto bright = Calls(KitOp::GfxSetBright);
    EXPECT_EQ(bright.back().IntArg(0), 254);
}

// The connect ring grows to 0.75 while the bonus runs, then shrinks by
// 0.0125 a frame and is gone once its scale reaches 0.
TEST_F(CombatEffectTest, ConnectRingGrowsThenShrinksAway)
{
    gGameStatus.connectActive = 1;
    Spawn("CONNECTCIRCLE", 6, 0, 9, 224, 240);
    Run(6, 100);
    Effect* ring = Find("CONNECTCIRCLE");
    ASSERT_NE(ring, nullptr);
    EXPECT_NEAR(ring->scratch[1], 0.75, 0.0126);
    EXPECT_DOUBLE_EQ(ring->scratch[0], 50.0);

    gGameStatus.connectActive = 0;
    gEffectManager.Clear();
    gGameStatus.connectActive = 1;
    Spawn("CONNECTCIRCLE", 6, 0, 9, 224, 240);
    Run(6, 8);
    gGameStatus.connectActive = 0;
    KitTraceClear();
    const int32_t runs = RunsUntilGone("CONNECTCIRCLE", 6);
    EXPECT_GE(runs, 8);
    EXPECT_LE(runs, 9);
    const auto draws = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(draws.size(), static_cast<size_t>(2 * runs));
    EXPECT_NEAR(draws[0].Arg(2), 0.1, 1e-6);
    EXPECT_GT(draws.back().Arg(2), 0.0);
    EXPECT_LT(draws.back().Arg(2), 0.0126);
    EXPECT_EQ(draws[0].state.blend, KitBlendMultiplyAlpha);
    EXPECT_EQ(draws[1].state.blend, KitBlendAdd);
    EXPECT_EQ(draws[1].state.blendParam, 128);
}

// The item score rises a pixel a frame, its digits right-aligned 7 pixels
// apart in the speech-balloon font.
TEST_F(CombatEffectTest, ItemScoreRises)
{
    Spawn("ITEMSCOREH", 8, 120, 0, 100.7, 200.5);
    Run(8, 3);
    const auto digits = Calls(KitOp::FntDrawFormat);
    ASSERT_EQ(digits.size(), 9u);
    EXPECT_EQ(digits[6].text, "0");
    EXPECT_EQ(digits[6].IntArg(0), 100);
    EXPECT_EQ(digits[6].IntArg(1), 198);
    EXPECT_EQ(digits[8].text, "1");
    EXPECT_EQ(digits[8].IntArg(0), 86);
    EXPECT_EQ(static_cast<uint32_t>(digits[8].Arg(2)), GfxColor(255, 255, 0));
    EXPECT_EQ(digits[8].state.blendParam, 160);
}

// --- the partner guard ----------------------------------------------------

class GuardTest : public CombatEffectTest {
protected:
    void SetUp() override
    {
        CombatEffectTest::SetUp();
        gImageRegistry.Register("BOSSBREAK", 71);
        gPlayer.guardState = 1;
        Spawn("DORWEN", 1, 66, 65, 200, 300);
    }

    static Bullet& AddBullet(double x, double y, int32_t colour, uint8_t uncancellable = 0)
    {
        Bullet& b = *gBulletManager.bullets.Add();
        b.x = x;
        b.y = y;
        b.colour = colour;
        b.uncancellable = uncancellable;
        return b;
    }
};

// Bomb and Slow held from the start: the guard ends in its run at frame 61,
// not before; the guard state is 2 from frame 9 and 0 at the end.
TEST_F(GuardTest, RecalledWithBombAndSlowAtFrame61)
{
    Hold(InputAction::Bomb);
    Hold(InputAction::Slow);
    Run(1, 9);
    EXPECT_EQ(gPlayer.guardState, 1);
    Run(1);
    EXPECT_EQ(gPlayer.guardState, 2);
    EXPECT_EQ(RunsUntilGone("DORWEN", 1), 52);
    EXPECT_EQ(gPlayer.guardState, 0);
    const Effect* flash = Find("BOSSBREAK");
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->layer, 8);
    EXPECT_EQ(flash->image, 71);
    EXPECT_EQ(flash->x, 200);
}

// The recall is the player's order: with the game paused at frame 61 the
// guard stays, and it ends in the first run after the pause.
TEST_F(GuardTest, ARecallWaitsForThePauseToEnd)
{
    Hold(InputAction::Bomb);
    Hold(InputAction::Slow);
    Run(1, 61);
    gPauseMenu.paused = 1;
    Run(1, 5);
    EXPECT_NE(Find("DORWEN"), nullptr);
    EXPECT_EQ(gPlayer.guardState, 2);
    EXPECT_EQ(Find("BOSSBREAK"), nullptr);
    gPauseMenu.paused = 0;
    Run(1);
    EXPECT_EQ(Find("DORWEN"), nullptr);
    EXPECT_EQ(gPlayer.guardState, 0);
}

// Cancellable bullets strictly inside the band above the guard are caught,
// each leaving a spark of its colour; others are left alone.
TEST_F(GuardTest, CatchesBulletsInItsBand)
{
    Bullet& caught = AddBullet(200 - 118.5, 300 - 61, 4);
    AddBullet(200 + 119, 300 - 75, 5);          // on the band's edge
    AddBullet(200, 300 - 90, 5);                // on the band's top
    AddBullet(200, 300 - 75, 6, 1);             // uncancellable
    Bullet& second = AddBullet(250, 300 - 89.5, 7);
    Run(1);
    EXPECT_EQ(caught.dead, 1);
    EXPECT_EQ(second.dead, 1);
    int32_t dead = 0;
    for (const Bullet& b : gBulletManager.bullets)
        dead += b.dead;
    EXPECT_EQ(dead, 2);
    EXPECT_EQ(Find("DORWEN")->scratch[0], 2);
    ASSERT_EQ(Count("BULLETEFFECT"), 2);
    const Effect* spark = Find("BULLETEFFECT");
    EXPECT_EQ(spark->x, 81);
    EXPECT_EQ(spark->y, 239);
    EXPECT_EQ(spark->param, 4);
    EXPECT_EQ(spark->layer, 0);
}

TEST_F(GuardTest, BreaksAfter300Catches)
{
    Find("DORWEN")->scratch[0] = 299;
    AddBullet(200, 230, 0);
    Run(1);
    EXPECT_EQ(Find("DORWEN"), nullptr);
    EXPECT_EQ(gPlayer.guardState, 0);
}

// Steered 3 pixels a frame inside the field; the sprite's counters move
// also while paused, the position does not.
TEST_F(GuardTest, SteeredByTheDirections)
{
    Effect& guard = *Find("DORWEN");
    guard.y = 18;
    Hold(InputAction::Up);
    Hold(InputAction::Left);
    Run(1, 2);
    EXPECT_EQ(guard.y, 15);
    EXPECT_EQ(guard.x, 194);
    EXPECT_EQ(guard.scratch[4], 2);
    gPauseMenu.paused = 1;
    Run(1, 3);
    EXPECT_EQ(guard.x, 194);
    EXPECT_EQ(guard.scratch[4], 5);
    const auto cells = Calls(KitOp::GfxDrawImagePart);
    EXPECT_EQ(cells.back().IntArg(2), 0);
    EXPECT_EQ(cells.back().IntArg(3), 2 * 86);
    Run(1);
    EXPECT_EQ(Calls(KitOp::GfxDrawImagePart).back().IntArg(2), 86);
}

}  // namespace
