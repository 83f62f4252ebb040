// Stage 2's fights as the hook runs them: the phase order of each fighter on
// both laps with the card each declares, time-outs, the OVERDRIVE card
// started directly, the midboss's volleys, the water line and flood, the
// whirlpool's pull and the anchors thrown.
#include "play/boss_fight.h"
#include "services/numeric.h"
#include "stages/stage02/stage02_boss.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"
#include "tests/stages/stage02/stage02_test_hooks.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int32_t kPlain = kPlainPhase;

constexpr int32_t kStage02Cards[] = {kStage02WaterCard,         kStage02WhirlpoolCard, kStage02WaterCardLapTwo,
                                     kStage02WhirlpoolCardLapTwo, kStage02AnchorCard,  kStage02OverdriveCard};

// The midboss's intro lasts 60 frames and its exit 120; an attack phase's
// intro 90 and a card's 181, so a boss without hit points falls in the next
// frame. LAP 2's last card holds for 181 frames and declares in the last of
// them, then keeps the boss shielded for 119 more.
const FightCase kFights[] = {
    {"LAP 1 midboss", false, "MIDDLE", 2, 0, {{2, kPlain, 61}, {1, kPlain, 120}}},
    {"LAP 2 midboss", true, "MIDDLE", 2, 0, {{2, kPlain, 61}, {1, kPlain, 120}}},
    {"LAP 1 boss", false, "BOSS", 4, 2,
     {{4, kPlain, 91}, {3, kStage02WaterCard, 182}, {2, kPlain, 91}, {1, kStage02WhirlpoolCard, 182}}},
    {"LAP 2 boss", true, "BOSS", 5, 3,
     {{5, kPlain, 91},
      {4, kStage02WaterCardLapTwo, 182},
      {3, kPlain, 91},
      {2, kStage02WhirlpoolCardLapTwo, 182},
      {1, kStage02AnchorCard, 301}}},
};

class Stage02BossTest : public Stage01FightTest {
protected:
    void ResetFight() override
    {
        Stage01FightTest::ResetFight();
        gStageState.stage = 2;
        InstallStage02FightHooks();
    }

    void Reset() { ResetFight(); }

    static void StartQesta(bool lapTwo, const char* kind, int32_t phases, int32_t spells)
    {
        StartFight(lapTwo, kind, phases, spells, "QESTADOT", " ");
    }
};

TEST_F(Stage02BossTest, EachFighterGoesThroughItsPhasesCountingEachCardOnce)
{
    ExpectFights(kFights, kStage02Cards, false, "QESTADOT", " ");
}

TEST_F(Stage02BossTest, PlaybackCountsNoAttempts)
{
    ExpectFights(kFights, kStage02Cards, true, "QESTADOT", " ");
}

struct TimeOutCase {
    const char* name;
    bool lapTwo;
    const char* kind;
    int32_t phases;
    int32_t frames;  // from the phase's first frame to its last
    int32_t card;
    int32_t scoreItems;
    int32_t bombItems;
    bool endsFight;
};

// A phase ends on the last frame of its last second, 60 x T + 58 frames
// after its start. LAP 2's last card sets its clock only at its declaration,
// in the phase's 181st frame, but the second's frame count has run on
// through the hold, so its clock ends 60 x T frames after the declaration. Only a card plays "FAILED"; the
// midboss drops its items also when time runs out.
TEST_F(Stage02BossTest, TimeOutsEndOnTheLastFrameAndCardsFail)
{
    const TimeOutCase cases[] = {
        {"midboss attack", false, "MIDDLE", 2, 60 * 40 + 59, kPlain, 20, 1, false},
        {"LAP 2 boss attack", true, "BOSS", 3, 60 * 40 + 59, kPlain, 0, 0, false},
        {"LAP 1 whirlpool card", false, "BOSS", 1, 60 * 70 + 59, kStage02WhirlpoolCard, 16, 0, true},
        {"LAP 2 anchor card", true, "BOSS", 1, 181 + 60 * 70, kStage02AnchorCard, 16, 0, true},
    };
    for (const TimeOutCase& c : cases) {
        Reset();
        StartQesta(c.lapTwo, c.kind, c.phases, 1);
        EXPECT_EQ(RunUntilPhaseEnds(10000), c.frames) << c.name;
        EXPECT_EQ(gBoss.phasesLeft, c.phases - 1) << c.name;
        EXPECT_EQ(Plays("FAILED"), c.card == kPlain ? 0 : 1) << c.name;
        EXPECT_EQ(Plays("SPELLGET"), 0) << c.name;
        EXPECT_EQ(ItemsOfKind(ItemKindScore), c.scoreItems) << c.name;
        EXPECT_EQ(ItemsOfKind(ItemKindBomb), c.bombItems) << c.name;
        EXPECT_EQ(gBoss.defeated, c.endsFight ? 1 : 0) << c.name;
        if (c.card != kPlain) {
            EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * c.card + 1), 0) << c.name;
        }
    }
}

// In its hold LAP 2's last card shows a standing 70 and takes no damage; the
// declaration starts the clock at 1000 hit points, and the boss is hit only
// from the attack step on.
TEST_F(Stage02BossTest, LastCardHoldsItsClockAndHitPointsUntilDeclared)
{
    StartQesta(true, "BOSS", 1, 1);
    ExpectHeldCard(180, kStage02AnchorCard);
}

// Spell practice's OVERDRIVE mode starts the boss at phase 99: counted in
// SpellsSP, its own cut-in picture, no damage before the first spiral
// bullet at f = 128 of the attack, and its end ends the fight without a
// drop and puts the inverted focus right.
TEST_F(Stage02BossTest, OverdriveStartedDirectlyEndsTheFight)
{
    const std::string picture = "GameData/img/enemy/boss/char/qesta02.png";
    ASSERT_TRUE(WriteTestPng(dir->Path() + "/" + picture, 8, 8));
    gGameStatus.practice = 1;
    gStageState.overdrive = 1;
    gPlayer.focusInverted = 1;
    StartQesta(true, "BOSS", 99, 1);
    Step();
    EXPECT_EQ(gBoss.maxHp, 1600);
    EXPECT_EQ(gBoss.time, 99);
    EXPECT_EQ(gBoss.GetBonus(), 9999999999);
    ASSERT_GT(gBoss.extraImages[0], 0);
    ASSERT_EQ(EffectsOfKind("CUTIN").size(), 1u);
    EXPECT_EQ(EffectsOfKind("CUTIN")[0]->image, gBoss.extraImages[0]);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * kStage02OverdriveCard), 1);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kStage02OverdriveCard), 0);

    Steps(180 + 127);  // the rest of the intro, then f = 1..127 of the attack
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_EQ(BulletsWithBehaviour("UZUO"), 0);
    Step();
    EXPECT_EQ(gBoss.invulnerable, 0);
    EXPECT_EQ(BulletsWithBehaviour("UZUO"), 1);

    ExpectOverdriveEndsTheFight(kStage02OverdriveCard);
}

// One cycle of the midboss (f = 120 to 210): on LAP 1 volleys of two on even
// frames only, 15 a side; on LAP 2 volleys of four on every frame, 30 a side.
TEST_F(Stage02BossTest, MidbossVolleysPerCycle)
{
    struct Case {
        bool lapTwo;
        int32_t shots;
    };
    for (const Case c : {Case{false, 2 * 15 * 2}, Case{true, 2 * 30 * 4}}) {
        Reset();
        StartQesta(c.lapTwo, "MIDDLE", 2, 0);
        RunToAttackFrame(120);
        const int32_t before = gBulletManager.nextId;
        Steps(91);
        EXPECT_EQ(gBulletManager.nextId - before, c.shots) << c.lapTwo;
        EXPECT_EQ(gBoss.phaseFrame, 90) << c.lapTwo;  // the cycle restarts at 90
    }
}

// The water line rises only when enough bullets have reached it, and a flood
// begins only at a rise once 1200 have poured in; no water pours during the
// flood, and when the count is back at 0 the field is dry again.
TEST_F(Stage02BossTest, WaterLineRisesAndFloodsOnlyAtARise)
{
    struct Case {
        bool lapTwo;
        int32_t phase;
        double rise;
    };
    for (const Case c : {Case{false, 3, 9.0}, Case{true, 4, 11.0}}) {
        Reset();
        StartQesta(c.lapTwo, "BOSS", c.phase, 1);
        RunToAttackFrame(120);
        EXPECT_EQ(gBoss.vars[0], 464.0);
        Step();
        EXPECT_EQ(gBoss.vars[2], 4.0) << c.lapTwo;  // the first water at f = 120
        gBoss.vars[2] = 1300.0;
        Step();
        EXPECT_EQ(gBoss.vars[3], 0.0) << c.lapTwo;  // past 1200, but no rise yet
        gBoss.vars[1] = 121.0;
        Step();
        EXPECT_EQ(gBoss.vars[0], 464.0 - c.rise) << c.lapTwo;
        EXPECT_EQ(gBoss.vars[3], 1.0) << c.lapTwo;
        const double count = gBoss.vars[2];
        Step();
        EXPECT_EQ(gBoss.vars[2], count) << c.lapTwo;
        gBoss.vars[2] = 0.0;
        Step();
        EXPECT_EQ(gBoss.vars[3], 0.0) << c.lapTwo;
        EXPECT_EQ(gBoss.vars[0], 464.0) << c.lapTwo;
    }
}

// LAP 2's braking fans brake one frame sooner per dry fan from 20 down to
// 9; in a flood they come twice as often and brake 0.1 later per fan, and
// the flood's end sets the delay back to 20.
TEST_F(Stage02BossTest, BrakingDelayFallsWhileDryAndRisesInAFlood)
{
    StartQesta(true, "BOSS", 4, 1);
    RunToAttackFrame(120);
    EXPECT_EQ(gBoss.vars[5], 20.0);
    Steps(20 * 13);
    EXPECT_EQ(gBoss.vars[5], 9.0);
    gBoss.vars[1] = 121.0;
    gBoss.vars[2] = 1200.0;
    Step();  // f = 380: the rise brings the flood, the dry fan still fires
    ASSERT_EQ(gBoss.vars[3], 1.0);
    Steps(40);  // fans at f = 390, 400, 410, 420
    EXPECT_NEAR(gBoss.vars[5], 9.4, 1e-5);
    gBoss.vars[2] = 0.0;
    Step();
    EXPECT_EQ(gBoss.vars[5], 20.0);
}

// The whirlpool turns the player about the field centre and draws them in,
// on even frames only and not while they bomb, die or are invincible; it
// never moves them past their movement bounds.
TEST_F(Stage02BossTest, WhirlpoolPullsOnEvenFramesWithinTheBounds)
{
    struct Case {
        const char* name;
        int32_t frame;
        uint8_t bombing, dying, invincible;
        double x, y;
        bool moves;
    };
    const Case cases[] = {
        {"even frame", 200, 0, 0, 0, 224.0, 400.0, true},  {"odd frame", 201, 0, 0, 0, 224.0, 400.0, false},
        {"bombing", 200, 1, 0, 0, 224.0, 400.0, false},    {"dying", 200, 0, 1, 0, 224.0, 400.0, false},
        {"invincible", 200, 0, 0, 1, 224.0, 400.0, false}, {"corner", 200, 0, 0, 0, 403.0, 39.0, true},
    };
    for (const Case& c : cases) {
        Reset();
        StartQesta(false, "BOSS", 1, 1);
        RunToAttackFrame(c.frame);
        gPlayer.invincible = c.invincible;
        gPlayer.bombing = c.bombing;
        gPlayer.dying = c.dying;
        gPlayer.x = c.x;
        gPlayer.y = c.y;
        const double before = std::atan2(c.y - 240.0, c.x - 224.0);
        Stage02UpdateBoss(gBoss);
        if (!c.moves) {
            EXPECT_EQ(gPlayer.x, c.x) << c.name;
            EXPECT_EQ(gPlayer.y, c.y) << c.name;
            continue;
        }
        EXPECT_GE(gPlayer.x, 44.0) << c.name;
        EXPECT_LE(gPlayer.x, 403.0) << c.name;
        EXPECT_GE(gPlayer.y, 39.0) << c.name;
        EXPECT_LE(gPlayer.y, 443.0) << c.name;
        if (c.x == 224.0) {
            EXPECT_NEAR(std::hypot(gPlayer.x - 224.0, gPlayer.y - 240.0), 160.0 - 0.75, 1e-3) << c.name;
            EXPECT_NEAR(std::atan2(gPlayer.y - 240.0, gPlayer.x - 224.0) - before, 0.015, 1e-5) << c.name;
        } else {
            EXPECT_EQ(gPlayer.x, 403.0) << c.name;  // turned past the right bound
        }
    }
}

// One anchor, thrown away from the player so that it flies at them; LAP 2's
// whirlpool below 750 hit points adds a second thrown the other way.
TEST_F(Stage02BossTest, AnchorsThrownByHitPoints)
{
    struct Case {
        const char* name;
        bool lapTwo;
        int32_t phase;
        int32_t frame;
        int32_t hp;
        int32_t anchors;
    };
    const Case cases[] = {
        {"LAP 1", false, 1, 480, 100, 1},
        {"LAP 2 at 750", true, 2, 420, 750, 1},
        {"LAP 2 at 749", true, 2, 420, 749, 2},
    };
    for (const Case& c : cases) {
        Reset();
        StartQesta(c.lapTwo, "BOSS", c.phase, 1);
        RunToAttackFrame(c.frame);
        ASSERT_EQ(BulletsWithBehaviour("ANCHOR"), 0) << c.name;
        gBoss.hp = c.hp;
        const int32_t first = gBulletManager.bullets.Size();
        const double aim = std::atan2(gPlayer.y - gBoss.y, gPlayer.x - gBoss.x) * kRadToDeg;
        Stage02UpdateBoss(gBoss);
        EXPECT_EQ(BulletsWithBehaviour("ANCHOR"), c.anchors) << c.name;
        int32_t i = first;
        while (i < gBulletManager.bullets.Size() && gBulletManager.bullets[i].behaviour != "ANCHOR")
            ++i;
        ASSERT_LT(i, gBulletManager.bullets.Size()) << c.name;
        EXPECT_EQ(gBulletManager.bullets[i].angle, (aim + 180) * kDegToRad) << c.name;
    }
}

}  // namespace
