// Stage 6's fights as the hook runs them: the phase order of each fighter on
// both laps with the card each declares, time-outs and drops, the
// OVERDRIVE card started directly, and the patterns' timings, draws and
// quirks.
#include "play/boss_fight.h"
#include "play/fighter_names.h"
#include "play/player.h"
#include "play/spell_cards.h"
#include "play/talk.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage06/stage06.h"
#include "stages/stage06/stage06_boss.h"
#include "stages/common/stage_boss_talk.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"
#include "tests/stages/stage_row_fight_fixture.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int32_t kPlain = kPlainPhase;

constexpr int32_t kStage06Cards[] = {kStage06CageCard,         kStage06BallCard,       kStage06SpiralCard,
                                     kStage06WallCard,         kStage06CageCardLapTwo, kStage06BallCardLapTwo,
                                     kStage06SpiralCardLapTwo, kStage06WallCardLapTwo, kStage06OverdriveCard};

// The midboss stands 30 frames (LAP 2: 60) before her first attack; a
// card's intro lasts 180 frames and an attack's 90, so a fighter without
// hit points falls in the next frame. The exit waits for its dialogue
// (here one that ends at once) and leaves 29 frames later.
const FightCase kFights[] = {
    {"LAP 1 midboss", false, "MIDDLE", 3, 1, {{3, kPlain, 31}, {2, kStage06CageCard, 182}, {1, kPlain, 30}}},
    {"LAP 2 midboss", true, "MIDDLE", 3, 1, {{3, kPlain, 61}, {2, kStage06CageCardLapTwo, 182}, {1, kPlain, 30}}},
    {"LAP 1 boss", false, "BOSS", 6, 3,
     {{6, kPlain, 91},
      {5, kStage06BallCard, 182},
      {4, kPlain, 91},
      {3, kStage06SpiralCard, 182},
      {2, kPlain, 91},
      {1, kStage06WallCard, 182}}},
    {"LAP 2 boss", true, "BOSS", 6, 3,
     {{6, kPlain, 91},
      {5, kStage06BallCardLapTwo, 182},
      {4, kPlain, 91},
      {3, kStage06SpiralCardLapTwo, 182},
      {2, kPlain, 91},
      {1, kStage06WallCardLapTwo, 182}}},
};

class Stage06BossTest : public StageRowFightTest {
protected:
    Stage06BossTest() : StageRowFightTest(6) {}

    // The stage's bullets, lasers and fights; the script only waits for the
    // fight and runs the dialogue it opens.
    void ResetFight() override
    {
        StageRowFightTest::ResetFight();
        gStageState.stageClock = 1703;
        gStageHooks[5] = {Stage06UpdateBullet, Stage06UpdateLaser, EndDialogueAtOnce, EmptyStageHook,
                          EmptyStageHook,      EmptyStageHook,     Stage06UpdateBoss};
    }

    void Reset() { ResetFight(); }

    // A fight started directly, the fighter where her dialogue would have
    // left her.
    static void Start(bool lapTwo, const char* kind, int32_t phases)
    {
        const bool boss = kind[0] == 'B';
        StartFight(lapTwo, kind, phases, 1, boss ? "LUSAVIDOT" : "SOLKADOT",
                   boss ? FighterName(Fighter::Lusavi) : FighterName(Fighter::Solka));
        gBoss.x = 224;
        gBoss.y = boss ? 136 : 240;
    }
};

TEST_F(Stage06BossTest, EachFighterGoesThroughItsPhasesCountingEachCardOnce)
{
    ExpectFights(kFights, kStage06Cards, false, "LUSAVIDOT", FighterName(Fighter::Lusavi));
}

TEST_F(Stage06BossTest, PlaybackCountsNoAttempts)
{
    ExpectFights(kFights, kStage06Cards, true, "LUSAVIDOT", FighterName(Fighter::Lusavi));
}

constexpr int32_t kUnchecked = -1;

struct TimeOutCase {
    const char* name;
    bool lapTwo;
    const char* kind;
    int32_t phases;
    int32_t frames;  // from the phase's first frame to its last
    int32_t card;
    int32_t scoreItems;
    int32_t extendItems;
    bool endsFight;
};

// Every phase times out only on the last frame of its last second
// (60 x T + 58 frames after its first); a card fails and drops its ring,
// and the midboss's card its extra life as well.
TEST_F(Stage06BossTest, TimeOutsEndOnTheLastFrameAndCardsFail)
{
    const TimeOutCase cases[] = {
        {"midboss attack", false, "MIDDLE", 3, 60 * 40 + 59, kPlain, 0, 0, false},
        {"LAP 2 cage card", true, "MIDDLE", 2, 60 * 70 + 59, kStage06CageCardLapTwo, 16, 1, false},
        {"LAP 1 boss attack", false, "BOSS", 4, 60 * 40 + 59, kPlain, 0, 0, false},
        {"LAP 1 last card", false, "BOSS", 1, 60 * 99 + 59, kStage06WallCard, 16, 0, true},
        // The curtain's beads fill the item list before the ring drops.
        {"LAP 2 last card", true, "BOSS", 1, 60 * 70 + 59, kStage06WallCardLapTwo, kUnchecked, 0, true},
    };
    for (const TimeOutCase& c : cases) {
        Reset();
        Start(c.lapTwo, c.kind, c.phases);
        EXPECT_EQ(RunUntilPhaseEnds(10000), c.frames) << c.name;
        EXPECT_EQ(gBoss.phasesLeft, c.phases - 1) << c.name;
        EXPECT_EQ(Plays("FAILED"), c.card == kPlain ? 0 : 1) << c.name;
        if (c.scoreItems != kUnchecked)
            EXPECT_EQ(ItemsOfKind(ItemKindScore), c.scoreItems) << c.name;
        EXPECT_EQ(ItemsOfKind(ItemKindExtend), c.extendItems) << c.name;
        EXPECT_EQ(gBoss.defeated, c.endsFight ? 1 : 0) << c.name;
        if (c.card != kPlain) {
            EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * c.card), 1) << c.name;
            EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * c.card + 1), 0) << c.name;
        }
    }
}

// Shot down, the cards are captured: the capture written, the ring of 16
// and, for the midboss's card, the extra life at (224, 180).
TEST_F(Stage06BossTest, CapturedCardsAreWrittenAndDropTheirItems)
{
    struct Case {
        bool lapTwo;
        const char* kind;
        int32_t phases;
        int32_t card;
        int32_t extendItems;
    };
    for (const Case c : {Case{false, "MIDDLE", 2, kStage06CageCard, 1}, Case{true, "BOSS", 3, kStage06SpiralCardLapTwo, 0}}) {
        Reset();
        Start(c.lapTwo, c.kind, c.phases);
        RunToAttackFrame(1);
        gBoss.hp = 0;
        Step();
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * c.card + 1), 1) << c.card;
        EXPECT_EQ(ItemsOfKind(ItemKindScore), 16) << c.card;
        EXPECT_EQ(ItemsOfKind(ItemKindExtend), c.extendItems) << c.card;
    }
}

// Kept as the fight has it: the opening attack's body radius is 45 on
// LAP 1 and 0.45 on LAP 2; the card after it is 18.5 on both.
TEST_F(Stage06BossTest, MidbossOpeningBodyRadiusIsAHundredthOnLapTwo)
{
    for (const bool lapTwo : {false, true}) {
        Reset();
        Start(lapTwo, "MIDDLE", 3);
        Step();
        EXPECT_EQ(gBoss.bodyRadius, lapTwo ? 0.45 : 45.0);
        RunToAttackFrame(1);
        gBoss.hp = 0;
        Step();
        Step();
        EXPECT_EQ(gBoss.phasesLeft, 2);
        EXPECT_EQ(gBoss.bodyRadius, 18.5);
    }
}

// The warping rings come at attack frames 125, 130, ... 150, and then every
// 61 frames turned by 82.5 degrees; LAP 2 fires both styles each volley.
TEST_F(Stage06BossTest, WarpRingsComeSixTimesEachCycle)
{
    struct Case {
        bool lapTwo;
        int32_t perVolley;
    };
    for (const Case c : {Case{false, 5}, Case{true, 24}}) {
        Reset();
        Start(c.lapTwo, "MIDDLE", 3);
        RunToAttackFrame(124);
        const double start = gBoss.vars[0];
        std::vector<int32_t> volleys;
        for (int32_t f = 124; f < 124 + 61 + 30; ++f) {
            if (!NextVolley().empty())
                volleys.push_back(f);
        }
        EXPECT_EQ(volleys, (std::vector<int32_t>{125, 130, 135, 140, 145, 150, 186, 191, 196, 201, 206, 211}))
            << c.lapTwo;
        EXPECT_EQ(BulletsWithBehaviour("WARP"), 12 * c.perVolley) << c.lapTwo;
        EXPECT_EQ(gBoss.vars[0], start + 82.5) << c.lapTwo;
    }
}

// The cage stands at attack frame 120: 28 wall shots, each corner twice,
// and nine in the core. The first top rabbits come at frame 200 (LAP 2:
// 192) from a band already 40 (23) pixels wide; the first side rabbits all
// enter at y 16, the first bottom ones at x 32 and 416.
TEST_F(Stage06BossTest, CageThenRabbitsFromWideningBands)
{
    struct Case {
        bool lapTwo;
        int32_t top, side, bottom;
        int32_t band;
    };
    for (const Case c : {Case{false, 200, 280, 400, 40}, Case{true, 192, 288, 384, 23}}) {
        Reset();
        Start(c.lapTwo, "MIDDLE", 2);
        RunToAttackFrame(120);
        const std::vector<Bullet> cage = NextVolley();
        ASSERT_EQ(cage.size(), 37u);
        EXPECT_EQ(cage[0].x, 176.0);
        EXPECT_EQ(cage[0].y, 192.0);
        EXPECT_EQ(cage[28].image, gImageRegistry.Get("SHINREIR"));
        EXPECT_EQ(cage[0].uncancellable, 1);

        RunToAttackFrame(c.top);
        const std::vector<int32_t> top = SeededDraws(11, c.band, 2);
        const std::vector<Bullet> first = NextVolley();
        ASSERT_EQ(first.size(), 2u);
        EXPECT_EQ(first[0].x, 224 - top[0]);
        EXPECT_EQ(first[1].x, 224 + top[1]);
        EXPECT_EQ(first[0].y, -16.0);
        EXPECT_GT(first[0].turnRate, 0.0);
        EXPECT_LT(first[1].turnRate, 0.0);

        RunToAttackFrame(c.side);
        const std::vector<Bullet> side = NextVolley();
        ASSERT_EQ(side.size(), 6u);
        for (size_t i = 2; i < 6; ++i)
            EXPECT_EQ(side[i].y, 16.0) << i;
        EXPECT_EQ(side[2].x, 448.0);
        EXPECT_EQ(side[4].x, 0.0);

        RunToAttackFrame(c.bottom);
        const std::vector<Bullet> bottom = NextVolley();
        ASSERT_EQ(bottom.size(), 8u);
        EXPECT_EQ(bottom[6].x, 32.0);
        EXPECT_EQ(bottom[7].x, 416.0);
        EXPECT_EQ(bottom[6].y, 496.0);
    }
}

// The midboss's exit opens her dialogue in its first frame and ends the
// fight only 29 frames after the dialogue; hidden, she cannot time out.
TEST_F(Stage06BossTest, ExitWaitsForItsDialogue)
{
    Start(false, "MIDDLE", 1);
    gStageHooks[5].script = EmptyStageHook;  // nobody runs the dialogue
    Step();
    EXPECT_EQ(gBoss.hidden, 1);
    EXPECT_EQ(gTalk.active, 1);
    gBoss.time = 0;
    gBoss.hp = 0;
    Steps(100);
    EXPECT_EQ(gBoss.present, 1);
    EXPECT_EQ(gBoss.phaseFrame, 1);
    gTalk.Reset();
    Steps(28);
    EXPECT_EQ(gBoss.present, 1);
    Step();
    EXPECT_EQ(gBoss.present, 0);
    EXPECT_EQ(gBoss.defeated, 1);
}

// LAP 1 fires single spirals of 12 above 700 HP and mirrored pairs from 700
// down; LAP 2 always pairs, of 10 above 700 and 20 from 700 down. The
// wobble's sign alternates from volley to volley.
TEST_F(Stage06BossTest, SpiralsPairUpAt700HitPoints)
{
    struct Case {
        bool lapTwo;
        int32_t hp;
        size_t bullets;
    };
    for (const Case c : {Case{false, 701, 12}, Case{false, 700, 24}, Case{true, 701, 20}, Case{true, 700, 40}}) {
        Reset();
        Start(c.lapTwo, "BOSS", 3);
        const int32_t period = c.lapTwo ? 45 : 60;
        RunToAttackFrame(period);
        gBoss.hp = c.hp;
        const std::vector<int32_t> d = SeededDraws(21, 75);
        const std::vector<Bullet> volley = NextVolley();
        const std::string label = std::to_string(c.lapTwo) + " " + std::to_string(c.hp);
        ASSERT_EQ(volley.size(), c.bullets) << label;
        EXPECT_NEAR(volley[0].speed, d[0] / 100.0 + 0.25, 1e-6) << label;
        EXPECT_NEAR(volley.back().speed, c.bullets > 20 || c.lapTwo ? -(d[0] / 100.0 + 0.25) : d[0] / 100.0 + 0.25,
                    1e-6)
            << label;
        RunToAttackFrame(2 * period);
        const std::vector<Bullet> next = NextVolley();
        ASSERT_FALSE(next.empty()) << label;
        EXPECT_LT(next[0].speed, 0.0) << label;
    }
}

// LAP 2's bursting stars take the three styles in turn, blue, yellow, red,
// one per 261-frame cycle after the first.
TEST_F(Stage06BossTest, BurstStylesCycleOnLapTwo)
{
    Reset();
    Start(true, "BOSS", 4);
    // A frame of each cycle where its stars fly.
    const char* const looks[] = {"BSTARB", "BSTARY", "BSTARR", "BSTARB"};
    const int32_t frames[] = {135, 130, 128, 135};
    for (int32_t cycle = 0; cycle < 4; ++cycle) {
        RunToAttackFrame(frames[cycle]);
        const std::vector<Bullet> volley = NextVolley();
        ASSERT_FALSE(volley.empty()) << cycle;
        EXPECT_EQ(volley[0].image, gImageRegistry.Get(looks[cycle])) << cycle;
        EXPECT_EQ(volley[0].behaviour, "BUPOIFUL") << cycle;
        RunToAttackFrame(200);
    }
}

// The falling rows leave the 100 pixels beside the player free, but their
// first shot always comes; the lasers come once at attack frame 840, ten
// (LAP 2: twenty) every 96 pixels from x 80, most beyond the field.
TEST_F(Stage06BossTest, WallRowsAndTheLaserCurtain)
{
    struct RowCase {
        double playerX;
        size_t leftRow, rightRow;
    };
    for (const RowCase c : {RowCase{116.0, 1, 15}, RowCase{117.0, 2, 15}, RowCase{332.0, 15, 1},
                            RowCase{331.0, 15, 2}}) {
        Reset();
        Start(false, "BOSS", 1);
        gPlayer.x = c.playerX;
        size_t rows[2] = {};
        const int32_t rowFrames[] = {630, 660};
        for (int32_t i = 0; i < 2; ++i) {
            RunToAttackFrame(rowFrames[i]);
            for (const Bullet& b : NextVolley())
                rows[i] += b.image == gImageRegistry.Get("SYOUDANY") ? 1 : 0;
        }
        EXPECT_EQ(rows[0], c.leftRow) << c.playerX;
        EXPECT_EQ(rows[1], c.rightRow) << c.playerX;
    }
    struct LaserCase {
        bool lapTwo;
        int32_t lasers;
        const char* kind;
        int32_t nodes;
    };
    for (const LaserCase c : {LaserCase{false, 10, "DLASER", 210}, LaserCase{true, 20, "DLASERY", 180}}) {
        Reset();
        Start(c.lapTwo, "BOSS", 1);
        RunToAttackFrame(840);
        EXPECT_EQ(gBulletManager.laserCount, 0);
        Step();
        ASSERT_EQ(gBulletManager.laserCount, c.lasers);
        const Laser& last = gBulletManager.lasers[c.lasers - 1];
        EXPECT_EQ(last.origin[0], 80.0 + 96.0 * (c.lasers - 1));
        EXPECT_EQ(last.behaviour, c.kind);
        EXPECT_EQ(last.nodeCount, c.nodes);
        EXPECT_EQ(last.param, 1);
        EXPECT_EQ(last.collidable, 0);
        Step();
        EXPECT_EQ(gBulletManager.laserCount, c.lasers);
    }
}

// The balls of phase 5 fire only while the player holds Left or Right.
TEST_F(Stage06BossTest, BallCardBallsAnswerOnlyToTheSides)
{
    Start(false, "BOSS", 5);
    RunToAttackFrame(120);
    Step();
    EXPECT_EQ(BulletsWithBehaviour("TOROI"), 26);
    RunToAttackFrame(241);
    const int32_t before = gBulletManager.nextId;
    Steps(60);  // no direction held: only the aimed fan of frame 300
    EXPECT_EQ(gBulletManager.nextId - before, 10);
}

// Spell practice's OVERDRIVE mode starts the boss at phase 99: its own cut-in
// picture, 22 circling balls at frame 120, no damage before the first fan
// at frame 240, and its end ends the fight without a drop.
TEST_F(Stage06BossTest, OverdriveStartedDirectlyEndsTheFight)
{
    StartOverdrive(gImageRegistry.Get("LUSAVIDOT"), FighterName(Fighter::Lusavi), "GameData/img/enemy/boss/char/lusavi04.png",
                   1200);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * kStage06OverdriveCard), 1);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kStage06OverdriveCard), 0);
    RunToAttackFrame(121);
    EXPECT_EQ(BulletsWithBehaviour("TOROI2"), 22);
    RunToAttackFrame(240);
    EXPECT_EQ(gBoss.invulnerable, 1);
    const std::vector<Bullet> fan = NextVolley();
    EXPECT_EQ(gBoss.invulnerable, 0);
    EXPECT_EQ(fan.size(), 20u);
    ExpectOverdriveEndsTheFight(kStage06OverdriveCard);
}

// Normal play on LAP 2 ends the fight at phase 1; LAP 1 has no phase 99.
TEST_F(Stage06BossTest, PhaseNinetyNineOnlyOnLapTwo)
{
    Start(false, "BOSS", kOverdrivePhase);
    Steps(5);
    EXPECT_EQ(gBoss.phaseStarted, 0);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kStage06OverdriveCard), 0);
}

}  // namespace
