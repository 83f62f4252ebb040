// Stage 16's boss, phases 15 to 6, as the hook runs them: the phase order
// with each card counted once (nothing in playback), the ends by hit points
// and by time, the opening's bomb-only first cycle, the wall card's volley
// period, the wind held inside the movement box, the shields, the cards
// that move only in spell practice, the Extend and the Bomb at the field's
// centre, the blackouts, the bomb rings, the lasers, and the charging bombs
// that vanish when a card is declared.
#include "play/boss_fight.h"
#include "play/fighter_names.h"
#include "play/game_status.h"
#include "play/item.h"
#include "play/laser.h"
#include "play/player.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/save_file.h"
#include "services/sound_manager.h"
#include "stages/stage16/stage16_boss.h"
#include "stages/common/stage_common.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"
#include "tests/stages/stage_row_fight_fixture.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <span>
#include <vector>

namespace {

constexpr int32_t kLapTwo = kStage16LapTwoCards;
constexpr int32_t kStage16Cards[] = {kStage16WallCard,           kStage16WaterfallCard,
                                     kStage16WindCard,           kStage16BlackoutCard,
                                     kStage16WingCard,           kStage16WallCard + kLapTwo,
                                     kStage16WaterfallCard + kLapTwo, kStage16WindCard + kLapTwo,
                                     kStage16BlackoutCard + kLapTwo,  kStage16WingCard + kLapTwo};
const char* const kStageSounds[] = {"BELL2", "WATER", "WIND", "BAN"};
constexpr int32_t kFirstStageSound = 9600;

class Stage16BossTest : public StageRowFightTest {
protected:
    Stage16BossTest() : StageRowFightTest(16) {}

    void ResetFight() override
    {
        StageRowFightTest::ResetFight();
        int32_t handle = kFirstStageSound;
        for (const char* key : kStageSounds)
            gSoundManager.effects.Register(key, handle++);
        gPlayer.SetTeam(1);
    }

    static void StartBoss(bool lapTwo, int32_t phases)
    {
        StartFight(lapTwo, "BOSS", phases, 9, "NARVDOT", FighterName(Fighter::Narvosk));
    }

    // The phase started and its intro run through, with hit points to spare.
    static void StartAttackOf(bool lapTwo, int32_t phase)
    {
        StartBoss(lapTwo, phase);
        for (int32_t i = 0; i < 400 && gBoss.phaseStep != 3; ++i)
            Step();
        ASSERT_EQ(gBoss.phaseStep, 3);
        gBoss.hp = 100000;
    }

    // The hook alone until the attack frame about to run is f.
    void HookTo(int32_t f) const
    {
        while (gBoss.phaseFrame < f)
            Hook(1);
    }
};

// Intros of 60 frames (15), 90 (the attacks) and 181 (the cards); each
// phase falls in its attack's first frame without hit points, each card is
// counted once in Spells.svd, and nothing in playback.
TEST_F(Stage16BossTest, PhasesFifteenToSixInFightOrderCountingEachCardOnce)
{
    for (const bool lapTwo : {false, true}) {
        const int32_t k = lapTwo ? kLapTwo : 0;
        const std::vector<PhaseSeen> want = {
            {15, kPlainPhase, 61}, {14, kStage16WallCard + k, 182},   {13, kPlainPhase, 91},
            {12, kStage16WaterfallCard + k, 182}, {11, kPlainPhase, 91}, {10, kStage16WindCard + k, 182},
            {9, kPlainPhase, 91},  {8, kStage16BlackoutCard + k, 182}, {7, kPlainPhase, 91},
            {6, kStage16WingCard + k, 182}};
        for (const bool playback : {false, true}) {
            ResetFight();
            gGameStatus.replaying = playback ? 1 : 0;
            StartBoss(lapTwo, 15);
            const std::vector<PhaseSeen> seen = FightThrough(kSpellsFile, kStage16Cards, 5);
            ASSERT_EQ(seen.size(), want.size()) << lapTwo;
            for (size_t i = 0; i < seen.size(); ++i) {
                EXPECT_EQ(seen[i].phase, want[i].phase);
                EXPECT_EQ(seen[i].frames, want[i].frames) << want[i].phase;
                EXPECT_EQ(seen[i].card, playback ? kPlainPhase : want[i].card) << want[i].phase;
            }
            EXPECT_EQ(gBoss.phasesLeft, 5);
            EXPECT_EQ(gBoss.spellsLeft, 9 - 5);
            const std::vector<int32_t> cells = AttemptCells(kSpellsFile, kStage16Cards);
            for (size_t i = 0; i < cells.size(); ++i) {
                const bool thisLap = (i >= 5) == lapTwo;
                EXPECT_EQ(cells[i], thisLap && !playback ? 1 : 0) << kStage16Cards[i];
            }
        }
    }
}

// An attack or a card ends at no hit points, or on the frame its last
// second's fraction is exactly 1.0; a card's end pays into cell 2k + 1
// only when captured.
TEST_F(Stage16BossTest, PhasesEndByHitPointsOrOnTheLastFrameOfTheirTime)
{
    struct Case {
        int32_t phase, hp, time;
        double fraction;
        bool ends;
    };
    const Case cases[] = {
        {15, 0, 10, 30.0, true}, {15, 100, 0, 0.5, false}, {15, 100, 0, 1.0, true}, {14, 100, 0, 2.0, false},
        {14, 100, 0, 1.0, true}, {10, 0, 30, 5.0, true},   {7, 100, 0, 1.0, true},  {6, 100, 0, 1.0, true},
    };
    for (const Case& c : cases) {
        ResetFight();
        StartAttackOf(false, c.phase);
        gBoss.hp = c.hp;
        gBoss.time = c.time;
        gBoss.timerFraction = c.fraction;
        Hook(1);
        EXPECT_EQ(gBoss.phasesLeft, c.ends ? c.phase - 1 : c.phase) << c.phase << " " << c.fraction;
    }
}

// The first cycle of 511 attack frames only lays bombs (six or eight round
// the boss at 96 pixels, more at the player) and the boss stays shielded;
// the second cycle opens with a new burst of bombs and the first fan.
TEST_F(Stage16BossTest, OpeningFiresOnlyBombsForAWholeCycle)
{
    struct Case {
        bool lapTwo;
        size_t burst;
        int32_t fan;
    };
    for (const Case c : {Case{false, 6, 30}, Case{true, 8, 36}}) {
        ResetFight();
        StartAttackOf(c.lapTwo, 15);
        const int32_t x = gBoss.x;
        const int32_t y = gBoss.y;
        Hook(1);
        const std::vector<const Effect*> burst = EffectsOfKind("PANDB");
        ASSERT_EQ(burst.size(), c.burst);
        for (const Effect* e : burst)
            EXPECT_NEAR(std::hypot(e->x - x, e->y - y), 96.0, 1e-4);
        EXPECT_EQ(burst[0]->param, 60.0);
        Hook(510);
        EXPECT_EQ(gBulletManager.bulletCount, 0) << c.lapTwo;
        EXPECT_EQ(gBoss.invulnerable, 1);
        EXPECT_GT(EffectsOfKind("PANDB").size(), c.burst);  // the bombs dropped at the player
        const size_t before = EffectsOfKind("PANDB").size();
        Hook(1);
        EXPECT_EQ(gBulletManager.bulletCount, c.fan) << c.lapTwo;
        EXPECT_EQ(gBoss.invulnerable, 0);
        EXPECT_EQ(EffectsOfKind("PANDB").size(), before + c.burst);
    }
}

// The volleys' period is the whole part of a swinging value: at its lowest
// 3 frames on LAP 1, 1 frame (a volley every frame) on LAP 2.
TEST_F(Stage16BossTest, WallCardVolleyPeriodFollowsTheSwing)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        StartAttackOf(lapTwo, 14);
        gBoss.phaseFrame = 300;
        gBoss.vars[2] = 270.0;  // the sine at -1
        Hook(1);
        EXPECT_EQ(gBoss.vars[1], lapTwo ? 1.0 : 3.0);
        EXPECT_EQ(gBulletManager.bulletCount, 12);
        Hook(1);  // frame 301
        EXPECT_EQ(ToInt32(gBoss.vars[1]), lapTwo ? 1 : 3);
        EXPECT_EQ(gBulletManager.bulletCount, lapTwo ? 24 : 12) << lapTwo;
    }
}

// The random draws of a volley, each bullet's own in its order: the wall
// card's heading before its speed, the waterfall's heading before its x.
TEST_F(Stage16BossTest, VolleysDrawEachBulletsValuesInOrder)
{
    struct Case {
        int32_t phase, frame, bullets, firstRange, secondRange;
    };
    for (const Case c : {Case{14, 300, 12, 360, 30}, Case{12, 365, 4, 90, 384}}) {
        ResetFight();
        StartAttackOf(false, c.phase);
        gBoss.phaseFrame = c.frame;
        gBoss.vars[2] = 270.0;  // the wall card volleys every third frame
        RngSeed(5);
        std::vector<int32_t> want;
        for (int32_t i = 0; i < 2 * c.bullets; ++i)
            want.push_back(RngNextInt(i % 2 == 0 ? c.firstRange : c.secondRange));
        RngSeed(5);
        Hook(1);
        const std::vector<Bullet*> all = Bullets();
        ASSERT_EQ(static_cast<int32_t>(all.size()), c.bullets) << c.phase;
        for (int32_t i = 0; i < c.bullets; ++i) {
            const double first = want[2 * i];
            const double second = want[2 * i + 1];
            if (c.phase == 14) {
                EXPECT_EQ(all[i]->angle, Radians(first)) << i;
                EXPECT_EQ(all[i]->speed, second / 10.0 + 2.0) << i;
            } else {
                EXPECT_EQ(all[i]->angle, Radians(45 + first)) << i;
                EXPECT_EQ(all[i]->x, 32 + second) << i;
            }
        }
    }
}

// Each wall volley sends one piece per 60 (72) degrees, turned by 15 (-18)
// from the aim taken at the intro's end.
TEST_F(Stage16BossTest, WallCardSendsItsPiecesAroundTheBoss)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        StartAttackOf(lapTwo, 14);
        const double aim = gBoss.vars[0];
        HookTo(151);
        const std::vector<const Effect*> walls = EffectsOfKind("WALLSHOT");
        ASSERT_EQ(walls.size(), lapTwo ? 5u : 6u);
        EXPECT_EQ(walls[0]->param, aim + (lapTwo ? -18.0 : 15.0));
        EXPECT_EQ(walls[1]->param - walls[0]->param, lapTwo ? 72.0 : 60.0);
        EXPECT_EQ(walls[0]->image, gImageRegistry.Get("ENERGY"));
    }
}

// The wind pushes the player away from the boss and then holds it inside
// 44..403 x 39..443, in the same frame; its strength starts at 1.5 (1.75).
TEST_F(Stage16BossTest, WindIsClampedToTheMovementBox)
{
    struct Case {
        bool lapTwo;
        double px, py;
        double wantX, wantY;
    };
    const Case cases[] = {
        {false, 300.0, 240.0, 301.5, 240.0}, {true, 300.0, 240.0, 301.75, 240.0}, {false, 402.0, 240.0, 403.0, 240.0},
        {false, 402.5, 442.5, 403.0, 443.0}, {false, 45.0, 40.0, 44.0, 39.0},     {true, 403.0, 240.0, 403.0, 240.0},
        {true, 100.0, 240.0, 98.25, 240.0},
    };
    for (const Case& c : cases) {
        ResetFight();
        StartAttackOf(c.lapTwo, 10);
        gBoss.x = 224;
        gBoss.y = 240;
        gBoss.phaseFrame = 421;
        gPlayer.x = c.px;
        gPlayer.y = c.py;
        Hook(1);
        EXPECT_EQ(gPlayer.x, c.wantX) << c.px << "," << c.py;
        EXPECT_EQ(gPlayer.y, c.wantY) << c.px << "," << c.py;
    }
}

// The wind card's frame of big bullets stands at frame 120 (15 a side),
// its drifting columns fill the field; the wind does not blow before 421.
TEST_F(Stage16BossTest, WindCardFrameAndColumns)
{
    StartAttackOf(false, 10);
    HookTo(121);
    EXPECT_EQ(BulletsWithBehaviour("NORMAL"), 60);
    EXPECT_EQ(BulletsWithBehaviour("WIND"), 8);
    const double px = gPlayer.x;
    HookTo(421);
    EXPECT_EQ(BulletsWithBehaviour("WIND"), 7 * 8);
    EXPECT_EQ(gPlayer.x, px);
}

// The shields: the wind card's boss takes no damage before attack frame
// 600; the bomb rings' before its first fan at 420 (405 on LAP 2).
TEST_F(Stage16BossTest, ShieldsHoldUntilTheirFrame)
{
    struct Case {
        bool lapTwo;
        int32_t phase, lifted;
    };
    for (const Case c : {Case{false, 10, 600}, Case{false, 7, 420}, Case{true, 7, 405}}) {
        ResetFight();
        StartAttackOf(c.lapTwo, c.phase);
        HookTo(c.lifted);
        EXPECT_EQ(gBoss.invulnerable, 1) << c.phase << " " << c.lapTwo;
        Hook(1);
        EXPECT_EQ(gBoss.invulnerable, 0) << c.phase << " " << c.lapTwo;
    }
}

// Cards 12 and 8 leave the boss where it is in a play, and bring it to
// (224, 136) in spell practice; card 10 always goes to the centre.
TEST_F(Stage16BossTest, SomeCardsMoveOnlyInSpellPractice)
{
    struct Case {
        int32_t phase;
        bool practice;
        int32_t wantX, wantY;  // within a pixel after a move
    };
    const Case cases[] = {{12, false, 100, 300}, {12, true, 224, 136}, {8, false, 100, 300},
                          {8, true, 224, 136},   {10, false, 224, 240}};
    for (const Case& c : cases) {
        ResetFight();
        gGameStatus.practice = c.practice ? 1 : 0;
        StartBoss(false, c.phase);
        gBoss.x = 100;
        gBoss.y = 300;
        Steps(181);
        EXPECT_EQ(gBoss.phaseStep, 3);
        EXPECT_NEAR(gBoss.x, c.wantX, c.wantX == 100 ? 0 : 1) << c.phase << " " << c.practice;
        EXPECT_NEAR(gBoss.y, c.wantY, c.wantY == 300 ? 0 : 1) << c.phase << " " << c.practice;
    }
}

// The Extend after card 12 and the Bomb after card 6 fall from the field's
// centre wherever the boss is, captured or timed out; in spell practice
// the card's end ends the fight and the item still comes.
TEST_F(Stage16BossTest, ExtendAndBombComeFromTheFieldsCentre)
{
    struct Case {
        int32_t phase, kind;
        bool timedOut, practice;
    };
    const Case cases[] = {{12, ItemKindExtend, false, false}, {12, ItemKindExtend, true, false},
                          {6, ItemKindBomb, false, false},    {6, ItemKindBomb, true, true}};
    for (const Case& c : cases) {
        ResetFight();
        gGameStatus.practice = c.practice ? 1 : 0;
        StartAttackOf(false, c.phase);
        gBoss.x = 60;
        gBoss.y = 400;
        gBoss.hp = c.timedOut ? 100 : 0;
        if (c.timedOut) {
            gBoss.time = 0;
            gBoss.timerFraction = 1.0;
        }
        Hook(1);
        ASSERT_EQ(ItemsOfKind(c.kind), 1) << c.phase << " " << c.timedOut;
        const Item& item = gItemManager.items[gItemManager.itemCount - 1];
        EXPECT_EQ(item.kind, c.kind);
        EXPECT_EQ(item.x, 224.0);
        EXPECT_EQ(item.y, 240.0);
        EXPECT_EQ(gSaveFile.ReadInt(c.practice ? kSpellsPracticeFile : kSpellsFile,
                                    2 * (c.phase == 12 ? kStage16WaterfallCard : kStage16WingCard) + 1),
                  c.timedOut ? 0 : 1);
        EXPECT_EQ(gBoss.present, c.practice ? 0 : 1);
    }
}

// The blackout card plays no charge at all; its blackouts come every 180
// (150) attack frames, the first at 180 (150).
TEST_F(Stage16BossTest, BlackoutCardHasNoChargeAndBlacksOutOnItsPeriod)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        const int32_t cons = Plays("CONS");
        const int32_t conb = Plays("CONB");
        StartAttackOf(lapTwo, 8);
        const int32_t first = lapTwo ? 150 : 180;
        HookTo(first);
        EXPECT_TRUE(EffectsOfKind("FACTORYB").empty());
        Hook(1);
        ASSERT_EQ(EffectsOfKind("FACTORYB").size(), 1u);
        EXPECT_EQ(EffectsOfKind("FACTORYB")[0]->layer, 8);
        EXPECT_EQ(EffectsOfKind("FACTORYB")[0]->param, 90.0);
        EXPECT_EQ(Plays("CONS"), cons);
        EXPECT_EQ(Plays("CONB"), conb);
        // The swords, every other frame from 122, two at a time on LAP 2.
        EXPECT_EQ(BulletsWithBehaviour("NORMAL"), 30);
    }
}

// The bomb rings: 8, 10, 12 and 14 bombs at 10, 90, 170 and 250 pixels, the
// ring number handed on as the bombs' colour, then round again.
TEST_F(Stage16BossTest, BombRingsGrowAndTakeTheRingNumberAsColour)
{
    StartAttackOf(false, 7);
    const int32_t x = gBoss.x;
    const int32_t y = gBoss.y;
    struct Ring {
        size_t count;
        double radius;
        int32_t colour;
    };
    const Ring rings[] = {{8, 10.0, 0}, {10, 90.0, 1}, {12, 170.0, 2}, {14, 250.0, 3}, {8, 10.0, 0}};
    size_t seen = 0;
    for (int32_t i = 0; i < 5; ++i) {
        HookTo(90 * (i + 1) + 1);
        const std::vector<const Effect*> bombs = EffectsOfKind("PANDB");
        ASSERT_EQ(bombs.size(), seen + rings[i].count) << i;
        const Effect* last = bombs.back();
        EXPECT_NEAR(std::hypot(last->x - x, last->y - y), rings[i].radius, 1e-3) << i;
        EXPECT_EQ(last->image, rings[i].colour) << i;
        seen = bombs.size();
    }
}

// The wing card: the wings at frame 60 with the phase as their param, two
// blinking lasers every 150 frames from 150 (69 and 60 nodes on LAP 1, 69
// and 69 on LAP 2), and the Bomb item at its end.
TEST_F(Stage16BossTest, WingCardLaysWingsAndTwoBlinkingLasers)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        StartAttackOf(lapTwo, 6);
        HookTo(61);
        ASSERT_EQ(EffectsOfKind("OMEGAEFFECT").size(), 1u);
        EXPECT_EQ(EffectsOfKind("OMEGAEFFECT")[0]->param, 6.0);
        HookTo(151);
        ASSERT_EQ(gBulletManager.laserCount, 2);
        EXPECT_EQ(gBulletManager.lasers[0].nodeCount, 69);
        EXPECT_EQ(gBulletManager.lasers[1].nodeCount, lapTwo ? 69 : 60);
        EXPECT_EQ(gBulletManager.lasers[0].behaviour, "FRICKER");
        const int32_t period = gBulletManager.lasers[0].param;
        EXPECT_GE(period, lapTwo ? 30 : 45);
        EXPECT_LE(period, lapTwo ? 40 : 90);
    }
}

// Bombs still charging when the attack ends vanish without their bullet
// as the next card is declared: the opening's before card 14, the
// spiral's small bombs before card 10.
TEST_F(Stage16BossTest, ChargingBombsVanishWhenTheCardIsDeclared)
{
    struct Case {
        int32_t phase;
        const char* kind;
    };
    for (const Case c : {Case{15, "PANDB"}, Case{11, "PANDBMINI"}}) {
        ResetFight();
        StartAttackOf(false, c.phase);
        for (int32_t i = 0; i < 100 && EffectsOfKind(c.kind).empty(); ++i)
            Step();
        ASSERT_FALSE(EffectsOfKind(c.kind).empty()) << c.kind;
        gBoss.hp = 0;
        Step();
        ASSERT_EQ(gBoss.phasesLeft, c.phase - 1);
        Steps(2);
        EXPECT_EQ(gBoss.spellActive, 1);
        EXPECT_TRUE(EffectsOfKind(c.kind).empty()) << c.kind;
        EXPECT_EQ(BulletsWithBehaviour("BOMB") + BulletsWithBehaviour("MINIBOMB"), 0) << c.kind;
    }
}

// The waterfall card carries a wander that never starts: the boss stays
// put; the spiral's wander starts after 120 attack frames.
TEST_F(Stage16BossTest, WaterfallNeverWandersButTheSpiralDoes)
{
    StartAttackOf(false, 12);
    const int32_t x = gBoss.x;
    const int32_t y = gBoss.y;
    Hook(600);
    EXPECT_EQ(gBoss.vars[5], 0.0);
    EXPECT_EQ(gBoss.x, x);
    EXPECT_EQ(gBoss.y, y);
    EXPECT_EQ(gBoss.moving, 0);

    ResetFight();
    StartAttackOf(false, 11);
    HookTo(120);
    EXPECT_EQ(gBoss.vars[5], 0.0);
    Hook(1);
    EXPECT_EQ(gBoss.vars[5], 1.0);
    EXPECT_EQ(gBoss.moving, 1);
}

}  // namespace
