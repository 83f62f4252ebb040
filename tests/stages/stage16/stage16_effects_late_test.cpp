// Stage 16's energy balls and explosion chains, the target marks and the
// conveyor zones: the chains' way round the border and where they stop,
// each link's cell, shots and random draws, the balls' strike and hit, the
// marks' shrink, follow and lifetime, the zones' tints, and a pause while a
// chain's first link picks its cell.
#include "play/boss.h"
#include "play/bullet.h"
#include "play/pause_menu.h"
#include "play/player.h"
#include "play/talk.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "tests/play/effect_kind_fixture.h"
#include "tests/play/play_harness.h"
#include "tests/stages/stage_fixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int32_t kFieldLayer = 2;
constexpr int32_t kMarkLayer = 3;
constexpr int32_t kZoneLayer = 1;

class Stage16LateEffectTest : public EffectKindTest {
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        RegisterTestSounds();
        gEffectManager.Clear();
        gBoss.spellActive = 1;
        gPlayer.x = 224.0;
        gPlayer.y = 400.0;
        Unhurt();
    }

    using Link = std::tuple<double, double, int32_t>;  // x, y, side

    // Runs a chain from its first link until no link is left; every link
    // after the first, in the order they appeared.
    static std::vector<Link> RunChain(const char* kind, double x, double y, int32_t side, int32_t stopY)
    {
        gEffectManager.Clear();
        Spawn(kind, kFieldLayer, side, stopY, x, y);
        std::vector<Link> links;
        for (int32_t run = 0; run < 2000 && Count(kind) > 0; ++run) {
            Run(kFieldLayer);
            gBulletManager.ClearAll();
            const std::vector<const Effect*> now = EffectsOfKind(kind);
            for (const Effect* e : now) {
                if (e->frame != 0)
                    continue;
                links.emplace_back(e->x, e->y, static_cast<int32_t>(e->param));
                EXPECT_EQ(e->image, stopY) << kind;
            }
        }
        EXPECT_EQ(Count(kind), 0) << kind;
        return links;
    }
};

// Clockwise from the right wall and counter-clockwise from the left one:
// 30 pixels a link, the distance left over carried round each corner, and
// the last link the one still below the stop height on the way back up.
TEST_F(Stage16LateEffectTest, ChainsRunRoundTheBorderAndStopWhereTheyBegan)
{
    struct Case {
        const char* kind;
        double x;
        std::vector<Link> corners;  // the first link of sides 1 to 4
        Link last;
    };
    const Case cases[] = {
        {"EVACEXP", 416, {{400, 16, 1}, {32, 38, 2}, {56, 464, 3}, {416, 434, 4}}, {416, 314, 4}},
        {"EVACEXP2", 32, {{48, 16, 1}, {416, 38, 2}, {392, 464, 3}, {32, 434, 4}}, {32, 314, 4}},
    };
    for (const Case& c : cases) {
        const std::vector<Link> links = RunChain(c.kind, c.x, 300, 0, 300);
        ASSERT_EQ(links.size(), 9u + 13 + 15 + 13 + 5) << c.kind;
        EXPECT_EQ(links.front(), Link(c.x, 270, 0)) << c.kind;
        const size_t firstOfSide[] = {9, 9 + 13, 9 + 13 + 15, 9 + 13 + 15 + 13};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(links[firstOfSide[i]], c.corners[i]) << c.kind << " side " << i + 1;
        EXPECT_EQ(links.back(), c.last) << c.kind;
        for (const Link& l : links) {
            if (std::get<2>(l) == 4)
                EXPECT_GT(std::get<1>(l), 300) << c.kind;
        }
    }
    // Near the top the leftover 26 pixels are measured along the top edge.
    const std::vector<Link> corner = RunChain("EVACEXP", 416, 20, 0, 300);
    ASSERT_FALSE(corner.empty());
    EXPECT_EQ(corner.front(), Link(390, 16, 1));
}

// A link picks its cell in its first run, fires one bullet at the player and
// four scattered ones (heading drawn before speed) in its second, places the
// next link in its third and lives 15 runs.
TEST_F(Stage16LateEffectTest, LinkPicksItsCellFiresAndPassesOn)
{
    RngSeed(161);
    const int32_t cellX = RngNextInt(1);
    const int32_t cellY = RngNextInt(1);
    int32_t heading[4], speed[4];
    for (int32_t i = 0; i < 4; ++i) {
        heading[i] = RngNextInt(360);
        speed[i] = RngNextInt(10);
    }
    RngSeed(161);
    gPlayer.x = 416.0;
    gPlayer.y = 400.0;
    Spawn("EVACEXP", kFieldLayer, 0.0, 100, 416.0, 300.0);
    Run(kFieldLayer);
    EXPECT_EQ(Find("EVACEXP")->scratch[0], cellX);
    EXPECT_EQ(Find("EVACEXP")->scratch[1], cellY);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    Run(kFieldLayer);
    ASSERT_EQ(gBulletManager.bulletCount, 5);
    EXPECT_EQ(RngDrawCount(), 10u);
    const std::vector<Bullet*> shots = Bullets();
    EXPECT_NEAR(shots[0]->angle, Radians(90.0), 1e-6);
    EXPECT_EQ(shots[0]->speed, 3.0);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(shots[i + 1]->angle, Radians(heading[i]), 1e-6) << i;
        EXPECT_NEAR(shots[i + 1]->speed, speed[i] / 10.0 + 2, 1e-6) << i;
    }
    EXPECT_EQ(Count("EVACEXP"), 1);
    const int32_t explosions = Plays("SEXPLODE");
    Run(kFieldLayer);
    EXPECT_EQ(Count("EVACEXP"), 2);
    EXPECT_EQ(Plays("SEXPLODE"), explosions + 1);
    const auto first = [] {
        for (const Effect* e : EffectsOfKind("EVACEXP"))
            if (e->y == 300.0)
                return e;
        return static_cast<const Effect*>(nullptr);
    };
    Run(kFieldLayer, 11);
    ASSERT_NE(first(), nullptr);
    EXPECT_EQ(first()->frame, 14);
    Run(kFieldLayer);
    EXPECT_EQ(first(), nullptr);
    gEffectManager.Clear();
    Spawn("EVACEXP", kFieldLayer, 4.0, 300, 416.0, 320.0);  // stops at once: 290 is not below 300
    EXPECT_EQ(RunsUntilGone("EVACEXP", kFieldLayer), 15);
    EXPECT_EQ(Count("EVACEXP"), 0);
}

// While the menu is up a new link still picks its cell in every run, and
// nothing else moves; when the card ends every link goes at once.
TEST_F(Stage16LateEffectTest, LinkDrawsItsCellWhilePausedAndEndsWithTheCard)
{
    Spawn("EVACEXP2", kFieldLayer, 0.0, 300, 32.0, 300.0);
    gPauseMenu.paused = 1;
    const uint64_t before = RngDrawCount();
    Run(kFieldLayer, 3);
    gPauseMenu.paused = 0;
    EXPECT_EQ(RngDrawCount(), before + 6);
    EXPECT_EQ(Find("EVACEXP2")->frame, 0);
    Run(kFieldLayer, 4);
    EXPECT_EQ(Count("EVACEXP2"), 2);
    gBoss.spellActive = 0;
    Run(kFieldLayer);
    EXPECT_EQ(Count("EVACEXP2"), 0);
}

// 3 pixels a frame along its heading; past a side wall it sets off the
// chain of that wall with its height as the stop height, and goes.
TEST_F(Stage16LateEffectTest, EnergyBallStrikesTheWallItRunsTo)
{
    struct Case {
        double x, heading;
        const char* chain;
        double wantX;
    };
    const Case cases[] = {{410.0, 0.0, "EVACEXP", 419.0}, {38.0, 180.0, "EVACEXP2", 29.0}};
    for (const Case& c : cases) {
        gEffectManager.Clear();
        Spawn("WALLPRE", kFieldLayer, c.heading, 7, c.x, 250.0);
        Run(kFieldLayer, 2);
        ASSERT_EQ(Count("WALLPRE"), 1) << c.chain;  // on the wall is not past it
        const int32_t explosions = Plays("SEXPLODE");
        Run(kFieldLayer);
        EXPECT_EQ(Count("WALLPRE"), 0) << c.chain;
        const Effect* link = Find(c.chain);
        ASSERT_NE(link, nullptr) << c.chain;
        EXPECT_NEAR(link->x, c.wantX, 1e-4) << c.chain;
        EXPECT_EQ(link->image, 250) << c.chain;
        EXPECT_EQ(link->param, 0.0) << c.chain;
        EXPECT_EQ(Plays("SEXPLODE"), explosions + 1) << c.chain;
    }
    // Its sheet turns a cell every fourth frame: 0, 1, 2, 3, 0.
    gEffectManager.Clear();
    Spawn("WALLPRE", kFieldLayer, 90.0, 7, 224.0, 20.0);
    Run(kFieldLayer, 16);
    EXPECT_EQ(Find("WALLPRE")->scratch[3], 0.0);
    Run(kFieldLayer, 4);
    EXPECT_EQ(Find("WALLPRE")->scratch[3], 1.0);
}

// Within 40 pixels it hits an unhurt player, except while paused or in
// dialogue; it ends with the card.
TEST_F(Stage16LateEffectTest, EnergyBallHitsThePlayerOutsidePausesAndDialogue)
{
    struct Case {
        double dx;
        uint8_t paused, talking;
        bool hit;
    };
    const Case cases[] = {{39.0, 0, 0, true}, {40.0, 0, 0, false}, {0.0, 1, 0, false}, {0.0, 0, 1, false}};
    for (const Case& c : cases) {
        gEffectManager.Clear();
        Unhurt();
        Spawn("WALLPRE", kFieldLayer, 0.0, 7, gPlayer.x - c.dx, gPlayer.y);
        gPauseMenu.paused = c.paused;
        gTalk.active = c.talking;
        Run(kFieldLayer);
        gPauseMenu.paused = 0;
        gTalk.active = 0;
        EXPECT_EQ(gPlayer.hit == 1, c.hit) << c.dx << " " << int(c.paused) << int(c.talking);
    }
    gBoss.spellActive = 0;
    Run(kFieldLayer);
    EXPECT_EQ(Count("WALLPRE"), 0);
}

// A mark lives param + 1 frames and shrinks for 15 of them; the sniping
// one sits on the player for its first 180 frames, paused ones included,
// then stays where it was left.
TEST_F(Stage16LateEffectTest, MarksShrinkFollowAndLiveParamPlusOneFrames)
{
    const LifetimeCase lives[] = {{"TARGETTIME", kMarkLayer, 240.0, 241}, {"TARGETSNIPE", kMarkLayer, 300.0, 301}};
    for (const LifetimeCase& c : lives)
        ExpectLifetimeAfterStoppedRuns(c, gPauseMenu.paused);

    gEffectManager.Clear();
    Spawn("TARGETSNIPE", kMarkLayer, 300.0, 9, 0.0, 0.0);
    for (int32_t run = 1; run <= 200; ++run) {
        gPlayer.x = 100.0 + run;
        gPauseMenu.paused = run == 50 ? 1 : 0;
        KitTraceClear();
        Run(kMarkLayer);
        const Effect* mark = Find("TARGETSNIPE");
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->x, run <= 181 ? 100.0 + run : 281.0) << run;
        const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImageRotated);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_NEAR(draws[0].Arg(2), 1 - std::min(run - 1, 14) * 0.03, 1e-6) << run;
    }
    gPauseMenu.paused = 0;
    gBoss.spellActive = 0;
    Run(kMarkLayer);
    EXPECT_EQ(Count("TARGETSNIPE"), 0);
}

// The four exit lines, then each zone's arrows at alpha 160, each tint set
// after one zone for the next: the up arrows keep the tint in force.
TEST_F(Stage16LateEffectTest, ZonesDrawTheirLinesAndTintedArrowsUntilTheCardEnds)
{
    GfxSetBright(200, 100, 50);
    Spawn("GRAVR", kZoneLayer);
    KitTraceClear();
    Run(kZoneLayer, 3);
    EXPECT_EQ(Calls(KitOp::GfxDrawBox).size(), 12u);
    const std::vector<TraceRecord> arrows = Calls(KitOp::GfxDrawImageStretched);
    ASSERT_EQ(arrows.size(), 12u);
    struct Tint {
        int32_t r, g, b;
    };
    const Tint tints[] = {{200, 100, 50}, {128, 255, 128}, {254, 254, 254}, {255, 255, 128}};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(arrows[i].state.blendParam, 160) << i;
        EXPECT_EQ(arrows[i].state.brightR, tints[i].r) << i;
        EXPECT_EQ(arrows[i].state.brightG, tints[i].g) << i;
        EXPECT_EQ(arrows[i].state.brightB, tints[i].b) << i;
        EXPECT_EQ(arrows[4 + i].state.brightR, i == 0 ? 254 : tints[i].r) << i;
    }
    EXPECT_EQ(Count("GRAVR"), 1);
    gBoss.spellActive = 0;
    Run(kZoneLayer);
    EXPECT_EQ(Count("GRAVR"), 0);
}

// ---- A pause on a chain's first link --------------------------------------------

class Stage16ChainPauseTest : public PlayHarnessTest {};

// An energy ball strikes the right wall in the last pass before the menu
// opens, so the chain's first link picks its cell in every pass with the
// menu up; the recording with that pause plays back through the same states.
TEST_F(Stage16ChainPauseTest, APauseOnTheFirstLinkPlaysBackAlike)
{
    InstallTestStage([](StageState&) {});
    const auto strikeBeforePause = [this] {
        Run(38);
        gBoss.spellActive = 1;
        gEffectManager.Spawn(414.0, 300.0, "WALLPRE", gImageRegistry.Get("ENERGY"), kFieldLayer, 0.0, 0);
    };
    PlayCheckOptions options;
    options.fixedSeed = true;
    options.seed = 16;
    options.invulnerable = true;
    options.inputScript = "0 Z\n40 Z ESC\n41 Z\n70 Z ESC\n71 Z\n";
    StartPlay(options);
    strikeBeforePause();
    Run(1);
    ASSERT_EQ(gPauseMenu.paused, 0);
    ASSERT_EQ(EffectsOfKind("EVACEXP").size(), 1u);
    const uint64_t draws = RngDrawCount();
    Run(3);
    ASSERT_EQ(gPauseMenu.paused, 1);
    EXPECT_EQ(EffectsOfKind("EVACEXP")[0]->frame, 0);
    EXPECT_EQ(RngDrawCount(), draws + 6);
    Run(400);
    const std::vector<uint64_t> recorded = digests;
    const int32_t fired = gBulletManager.nextId;
    EndPlay("Replay1.rpy");
    ASSERT_GT(fired, 100);

    InstallTestStage([](StageState&) {});
    PlayCheckOptions back;
    back.playback = "Replay/Replay1.rpy";
    back.invulnerable = true;
    StartPlay(back);
    strikeBeforePause();
    Run(static_cast<int64_t>(recorded.size()) - 38);
    EXPECT_EQ(digests, recorded);
    EXPECT_EQ(gBulletManager.nextId, fired);
}

}  // namespace
