// Stage 16's boss effects: the bomb charges and their bullets, the wall
// pieces that eat shots and bullets (bullets also while paused, which a
// recording with pauses plays back alike), the block rows that push the
// player and turn bullets aside, the blackout, and the wings with their
// afterimages.
#include "play/boss.h"
#include "play/boss_fight.h"
#include "play/bullet.h"
#include "play/fighter_names.h"
#include "play/pause_menu.h"
#include "play/player.h"
#include "play/player_shot.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"
#include "stages/stage16/stage16_boss.h"
#include "tests/play/effect_kind_fixture.h"
#include "tests/play/object_helpers.h"
#include "tests/play/play_harness.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int32_t kFieldLayer = 2;
constexpr int32_t kOverFieldLayer = 8;
constexpr int32_t kOverBossLayer = 3;

class Stage16EffectTest : public EffectKindTest {
protected:
    void SetUp() override
    {
        EffectKindTest::SetUp();
        RegisterTestSounds();
        gSoundManager.effects.Register("BAN", 9700);
        gSoundManager.effects.Register("PROTECT", 9701);
        gBoss.spellActive = 1;
        gPlayer.x = 224.0;
        gPlayer.y = 400.0;
    }

    static void Shot(double x, double y, const char* kind)
    {
        gPlayerShotManager.Spawn(x, y, 0.0, 0.0, 0, 0.0, 0.0, 0.0, 0, 2.0, 1, 0, kind);
    }

    static Bullet* BulletAt(double x, double y, double hitRadius = 2.0)
    {
        BulletArgs a;
        a.x = x;
        a.y = y;
        a.hitRadius = hitRadius;
        return SpawnBullet(a);
    }
};

// A charge leaves its bomb once its frames have passed: the colour by the
// integer given as image, "BAN" even when that integer names no colour.
TEST_F(Stage16EffectTest, ChargeLeavesTheBombOfItsColour)
{
    struct Case {
        const char* kind;
        uint8_t spell;
        int32_t colourIndex;
        const char* imageKey;  // nullptr: no bullet
        int32_t colour;
        const char* behaviour;
    };
    const Case cases[] = {
        {"PANDB", 0, 0, "KAKUR", 0, "BOMB"},          {"PANDB", 0, 1, "KAKUY", 2, "BOMB"},
        {"PANDBMINI", 0, 2, "KAKUB", 5, "MINIBOMB"},  {"PANDBMINIS", 1, 3, "KAKUG", 3, "MINIBOMB"},
        {"PANDB", 0, 4, nullptr, 0, ""},              {"PANDBMINIS", 1, -1, nullptr, 0, ""},
    };
    for (const Case& c : cases) {
        ResetPlayObjects();
        gBoss.spellActive = c.spell;
        const int32_t bans = Plays("BAN");
        Spawn(c.kind, kFieldLayer, 10.0, c.colourIndex, 120.0, 80.0);
        Run(kFieldLayer, 9);
        ASSERT_NE(Find(c.kind), nullptr) << c.kind;
        EXPECT_EQ(gBulletManager.bulletCount, 0);
        Run(kFieldLayer);
        EXPECT_EQ(Find(c.kind), nullptr) << c.kind;
        EXPECT_EQ(Plays("BAN"), bans + 1) << c.kind;
        if (!c.imageKey) {
            EXPECT_EQ(gBulletManager.bulletCount, 0) << c.colourIndex;
            continue;
        }
        ASSERT_EQ(gBulletManager.bulletCount, 1) << c.kind;
        const Bullet& b = gBulletManager.bullets[0];
        EXPECT_EQ(b.image, gImageRegistry.Get(c.imageKey));
        EXPECT_EQ(b.colour, c.colour);
        EXPECT_EQ(b.behaviour, c.behaviour);
        EXPECT_EQ(b.x, 120.0);
        EXPECT_EQ(b.y, 80.0);
        EXPECT_EQ(b.hitRadius, 70.0);
        EXPECT_EQ(b.grazeRadius, 105.0);
        EXPECT_EQ(b.param, 45);
        EXPECT_EQ(b.uncancellable, 1);
        EXPECT_EQ(b.additive, 1);
        EXPECT_EQ(b.scaled, 1);
        EXPECT_EQ(b.killOffscreen, 0);
    }
}

// The attacks' charges end with no bomb in a run while a card is active;
// the card's own charge ends once the card is over. A paused run does not
// count.
TEST_F(Stage16EffectTest, ChargesGoWithTheSpellState)
{
    struct Case {
        const char* kind;
        uint8_t spell;
        bool survives;
    };
    const Case cases[] = {{"PANDB", 1, false},      {"PANDB", 0, true},      {"PANDBMINI", 1, false},
                          {"PANDBMINIS", 0, false}, {"PANDBMINIS", 1, true}};
    for (const Case& c : cases) {
        gEffectManager.Clear();
        gBoss.spellActive = c.spell;
        Spawn(c.kind, kFieldLayer, 10.0, 0, 100.0, 100.0);
        Run(kFieldLayer);
        EXPECT_EQ(Find(c.kind) != nullptr, c.survives) << c.kind << " " << int{c.spell};
        EXPECT_EQ(gBulletManager.bulletCount, 0);
    }
    gEffectManager.Clear();
    gBoss.spellActive = 0;
    Spawn("PANDB", kFieldLayer, 2.0, 0, 100.0, 100.0);
    gPauseMenu.paused = 1;
    Run(kFieldLayer, 5);
    gPauseMenu.paused = 0;
    EXPECT_EQ(Find("PANDB")->frame, 0);
    EXPECT_EQ(RunsUntilGone("PANDB", kFieldLayer), 2);
}

// From its 23rd frame a wall piece eats the bullets within their radius +
// 45 pixels in every run, paused ones too; shots (but the bomb's light)
// within 45 pixels and the player within 30 only when not paused.
TEST_F(Stage16EffectTest, WallPieceEatsBulletsAlsoWhilePausedAndShotsOnlyInPlay)
{
    Spawn("WALLSHOT", kFieldLayer, 0.0, 0, 100.0, 200.0);
    Run(kFieldLayer, 23);
    Effect* wall = Find("WALLSHOT");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->scratch[0], 46.0);
    EXPECT_NEAR(wall->x, 100.0 + 23 * 0.8, 1e-4);
    const double x = wall->x;
    Bullet* near = BulletAt(x + 49.0, 200.0, 5.0);  // inside 5 + 45
    Bullet* far = BulletAt(x, 200.0 + 48.0);         // outside 2 + 45
    Shot(x + 40.0, 200.0, "NORMAL");
    Shot(x - 40.0, 200.0, "LIGHTH");
    gPlayer.x = x + 20.0;
    gPlayer.y = 200.0;
    gPauseMenu.paused = 1;
    Run(kFieldLayer);
    gPauseMenu.paused = 0;
    EXPECT_EQ(near->dead, 1);
    EXPECT_EQ(far->dead, 0);
    EXPECT_EQ(gPlayerShotManager.shots[0].dead, 0);
    EXPECT_EQ(gPlayer.hit, 0);
    EXPECT_EQ(Find("WALLSHOT")->x, x);
    EXPECT_EQ(Plays("PROTECT"), 1);
    Run(kFieldLayer);
    EXPECT_EQ(gPlayerShotManager.shots[0].dead, 1);
    EXPECT_EQ(gPlayerShotManager.shots[1].dead, 0);
    EXPECT_EQ(gPlayer.hit, 1);
}

// A wall piece travels 0.8 pixels a frame along its param, through four
// cells, and ends past the field's margins or with the card.
TEST_F(Stage16EffectTest, WallPieceTravelsAndLeaves)
{
    Spawn("WALLSHOT", kFieldLayer, 90.0, 0, 200.0, 300.0);
    Run(kFieldLayer, 7);
    const Effect* wall = Find("WALLSHOT");
    EXPECT_NEAR(wall->y, 300.0 + 7 * 0.8, 1e-4);
    EXPECT_NEAR(wall->x, 200.0, 1e-4);
    EXPECT_EQ(wall->scratch[3], 2.0);  // turned over at frames 3 and 7
    gEffectManager.Clear();
    Spawn("WALLSHOT", kFieldLayer, 0.0, 0, 470.0, 300.0);
    EXPECT_EQ(RunsUntilGone("WALLSHOT", kFieldLayer), 13);  // past x 480
    Spawn("WALLSHOT", kFieldLayer, 0.0, 0, 200.0, 200.0);
    gBoss.spellActive = 0;
    EXPECT_EQ(RunsUntilGone("WALLSHOT", kFieldLayer), 1);
}

// A block row pushes the player out on the side of the deepest overlap,
// holding it inside 39..443; crushed against the edge it moves toward.
TEST_F(Stage16EffectTest, BlockRowPushesThePlayerAndCrushesItAgainstItsEdge)
{
    struct Case {
        double param, blockY, playerX, playerY;
        double wantX, wantY;
        bool crushed;
    };
    const Case cases[] = {
        {0.0, 80.0, 224.0, 70.0, 224.0, 39.0, true},      // rising: above, held at 39, crushed
        {1.0, 80.0, 224.0, 70.0, 224.0, 39.0, false},     // falling: above, not crushed
        {0.0, 150.0, 224.0, 140.0, 224.0, 93.0, false},   // above, room to spare
        {1.0, 400.0, 224.0, 420.0, 224.0, 443.0, true},   // falling: below, held at 443, crushed
        {0.0, 400.0, 224.0, 420.0, 224.0, 443.0, false},  // rising: below, not crushed
        {0.0, 300.0, 200.0, 300.0, 177.0, 300.0, false},  // left
        {1.0, 300.0, 250.0, 300.0, 271.0, 300.0, false},  // right
        {0.0, 300.0, 300.0, 300.0, 300.0, 300.0, false},  // no overlap
    };
    for (const Case& c : cases) {
        gEffectManager.Clear();
        gPlayer.hit = 0;
        gPlayer.x = c.playerX;
        gPlayer.y = c.playerY;
        Spawn("WBLOCK", kFieldLayer, c.param, 0, 224.0, c.blockY);
        Run(kFieldLayer);
        EXPECT_EQ(gPlayer.x, c.wantX) << c.param << " " << c.blockY << " " << c.playerX << "," << c.playerY;
        EXPECT_EQ(gPlayer.y, c.wantY) << c.param << " " << c.blockY << " " << c.playerX << "," << c.playerY;
        EXPECT_EQ(gPlayer.hit == 1, c.crushed) << c.param << " " << c.blockY;
        EXPECT_EQ(Find("WBLOCK")->y, c.blockY + (c.param == 0.0 ? -1.0 : 1.0));
    }
}

// Bullets inside a block leave on their deepest side: put on top they run
// sideways by their param, put beside it they fall at 2 pixels a frame.
TEST_F(Stage16EffectTest, BlockRowTurnsBulletsAside)
{
    struct Case {
        double x, y;
        int32_t param;
        double wantX, wantY, wantAngle, wantSpeed;
    };
    const double pi = static_cast<double>(3.1415927f);
    const Case cases[] = {
        {200.0, 175.0, 1, 200.0, 160.0, 0.0, 1.0},         {200.0, 175.0, 0, 200.0, 160.0, pi, 1.0},
        {175.0, 200.0, 0, 160.0, 200.0, kQuarterTurn, 2.0}, {225.0, 200.0, 0, 240.0, 200.0, kQuarterTurn, 2.0},
        {200.0, 225.0, 0, 200.0, 225.0, 1.0, 1.0},          {200.0, 240.0, 0, 200.0, 240.0, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        ResetPlayObjects();
        gBoss.spellActive = 1;
        gPlayer.x = 400.0;
        Bullet* b = BulletAt(c.x, c.y);
        b->param = c.param;
        b->speed = 1.0;
        b->angle = 1.0;
        b->work[0] = 5.0;
        Spawn("WBLOCK", kFieldLayer, 1.0, 0, 200.0, 200.0);
        Run(kFieldLayer);
        EXPECT_EQ(b->x, c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(b->y, c.wantY) << c.x << "," << c.y;
        EXPECT_EQ(b->angle, c.wantAngle) << c.x << "," << c.y;
        EXPECT_EQ(b->speed, c.wantSpeed) << c.x << "," << c.y;
        EXPECT_EQ(b->work[0], c.wantY == 160.0 ? 0.0 : 5.0);
        EXPECT_EQ(b->dead, 0);
    }
}

// A row leaves at its edge of the field, or with the card.
TEST_F(Stage16EffectTest, BlockRowLeavesAtItsEdgeOrWithTheCard)
{
    Spawn("WBLOCK", kFieldLayer, 0.0, 0, 100.0, -14.0);
    EXPECT_EQ(RunsUntilGone("WBLOCK", kFieldLayer), 2);
    Spawn("WBLOCK", kFieldLayer, 1.0, 0, 100.0, 493.0);
    EXPECT_EQ(RunsUntilGone("WBLOCK", kFieldLayer), 3);
    Spawn("WBLOCK", kFieldLayer, 1.0, 0, 100.0, 200.0);
    gBoss.spellActive = 0;
    EXPECT_EQ(RunsUntilGone("WBLOCK", kFieldLayer), 1);
}

// The blackout covers the field for param unpaused frames, or until the
// card ends.
TEST_F(Stage16EffectTest, BlackoutLastsItsFramesOrTheCard)
{
    ExpectLifetimeAfterStoppedRuns({"FACTORYB", kOverFieldLayer, 90.0, 90}, gPauseMenu.paused);
    Spawn("FACTORYB", kOverFieldLayer, 90.0);
    Run(kOverFieldLayer, 10);
    gBoss.spellActive = 0;
    EXPECT_EQ(RunsUntilGone("FACTORYB", kOverFieldLayer), 1);
}

// The wings follow the boss; the upper ones grow 8 a frame to 264, the
// lower ones only while the upper are below 190 (to 184). From an upper
// width of 230, every fifth frame sheds four afterimages, which fade
// over 15 frames. The wings go with their phase.
TEST_F(Stage16EffectTest, WingsGrowShedAfterimagesAndGoWithThePhase)
{
    gBoss.phasesLeft = 6;
    gBoss.x = 224;
    gBoss.y = 136;
    Spawn("OMEGAEFFECT", kOverBossLayer, 6.0);
    Run(kOverBossLayer, 30);
    Effect* wings = Find("OMEGAEFFECT");
    ASSERT_NE(wings, nullptr);
    EXPECT_EQ(wings->x, 224.0);
    EXPECT_EQ(wings->scratch[0], 240.0);
    EXPECT_EQ(wings->scratch[1], 184.0);
    EXPECT_EQ(Count("OMEGAOBJS"), 0);
    Run(kOverBossLayer);  // frame 30: width 240, the first shedding
    ASSERT_EQ(Count("OMEGAOBJS"), 4);
    const Effect* first = Find("OMEGAOBJS");
    EXPECT_EQ(first->x, 224.0 - 151.0);
    EXPECT_EQ(first->y, 136.0 - 26.0);
    EXPECT_EQ(first->image, gImageRegistry.Get("OMEGA02"));
    Run(kOverBossLayer, 10);
    EXPECT_EQ(Find("OMEGAEFFECT")->scratch[0], 264.0);
    EXPECT_EQ(Count("OMEGAOBJS"), 12);
    gBoss.phasesLeft = 5;
    EXPECT_EQ(RunsUntilGone("OMEGAEFFECT", kOverBossLayer), 1);
    EXPECT_EQ(RunsUntilGone("OMEGAOBJS", kOverBossLayer), 14);  // the last four ran once
}

// An afterimage lasts 15 frames while the card runs, one run without it.
TEST_F(Stage16EffectTest, AfterimageLastsFifteenFramesWhileTheCardRuns)
{
    ExpectLifetimeAfterStoppedRuns({"OMEGAOBJS", kOverBossLayer, 0.0, 15}, gPauseMenu.paused);
    Spawn("OMEGAOBJS", kOverBossLayer);
    gBoss.spellActive = 0;
    EXPECT_EQ(RunsUntilGone("OMEGAOBJS", kOverBossLayer), 1);
}

// ---- A recording with pauses --------------------------------------------------

void StartWallCard(StageState& stage)
{
    if (stage.stageClock == 5)
        StartBossFight(14, 9, gImageRegistry.Get("NARVDOT"), "BOSS", FighterName(Fighter::Narvosk));
    RandomShower(stage);
}

class Stage16PauseReplayTest : public PlayHarnessTest {};

// The wall card in a play with a shower of bullets, paused twice while its
// wall pieces eat bullets: the paused runs remove bullets, yet the play goes
// on as if they had not, and its recording plays back through the same
// states in every frame.
TEST_F(Stage16PauseReplayTest, WallsEatingBulletsWhilePausedLeaveTheRecordingAlike)
{
    InstallTestStage(StartWallCard, Stage16UpdateBoss);
    PlayCheckOptions options;
    options.fixedSeed = true;
    options.seed = 16;
    options.invulnerable = true;
    options.heldActions = 1u << static_cast<int32_t>(InputAction::Shot);
    options.pauses = {PauseAsk{450, 20, false}, PauseAsk{600, 30, true}};
    StartPlay(options);
    Run(440);
    ASSERT_FALSE(EffectsOfKind("WALLSHOT").empty());
    int32_t eatenWhilePaused = 0;
    for (int32_t i = 0; i < 300; ++i) {
        Run(1);
        if (!gPauseMenu.paused)
            continue;
        for (const Bullet& b : gBulletManager.bullets)
            eatenWhilePaused += b.dead;
    }
    EXPECT_GT(eatenWhilePaused, 0);
    const std::vector<uint64_t> recorded = digests;
    EndPlay("Replay1.rpy");

    digests.clear();
    InstallTestStage(StartWallCard, Stage16UpdateBoss);
    PlayCheckOptions back;
    back.playback = "Replay/Replay1.rpy";
    back.invulnerable = true;
    StartPlay(back);
    Run(static_cast<int64_t>(recorded.size()));
    EXPECT_EQ(digests, recorded);
    EndPlay();
}

}  // namespace
