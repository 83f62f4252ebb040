// Stage 14's boss fight as the hook runs it: the phase order on both laps
// with each card counted once (nothing in playback), the end test, the
// drops, the heads each card lets loose and the sprite without its head,
// the partner's dialogue holding the timer, the orbiting heads card's late
// opening, the draws of the opening necks, the pair cards in practice and
// the OVERDRIVE card.
#include "play/boss_fight.h"
#include "play/enemy.h"
#include "play/fighter_names.h"
#include "play/game_status.h"
#include "play/item.h"
#include "play/player.h"
#include "play/spell_cards.h"
#include "play/talk.h"
#include "services/registries.h"
#include "stages/stage14/stage14_boss.h"
#include "stages/common/stage_common.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"
#include "tests/stages/stage_row_fight_fixture.h"
#include "tests/stages/stage_fixture.h"
#include "tests/support/temp_dir.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int32_t kStage14Cards[] = {kStage14SearchCard,       kStage14OrbitCard,       kStage14SweepCard,
                                     kStage14AuraCard,         kStage14SearchCardLapTwo, kStage14OrbitCardLapTwo,
                                     kStage14SweepCardLapTwo,  kStage14AuraCardLapTwo,   kStage14OverdriveCard};

// Every dialogue the fight opens ends in the frame it begins.
void EndTalkAtOnce(StageState&)
{
    gTalk.active = 0;
}

class Stage14BossTest : public StageRowFightTest {
protected:
    Stage14BossTest() : StageRowFightTest(14) {}

    void ResetFight() override
    {
        StageRowFightTest::ResetFight();
        gStageHooks[13].script = EndTalkAtOnce;
    }

    static void StartBoss(bool lapTwo, int32_t phases)
    {
        StartFight(lapTwo, "BOSS", phases, 4, "HULVETDOT", FighterName(Fighter::Hulvet));
    }

    // Runs to the attack step's frame t (before it runs).
    static void ToAttack(int32_t t) { RunToPhaseFrame(3, t); }

    static std::vector<const Effect*> Heads()
    {
        std::vector<const Effect*> heads;
        for (const Effect& e : gEffectManager.effects)
            if (e.kind.starts_with("HEAD"))
                heads.push_back(&e);
        return heads;
    }

    static int32_t EnemiesOf(std::string_view pattern)
    {
        int32_t n = 0;
        for (const Enemy& e : gEnemyManager.enemies)
            n += e.pattern == pattern ? 1 : 0;
        return n;
    }
};

// Intros of 60 frames (the attacks), 180 (the cards) and 89 before the
// partner's dialogue (phase 4); each phase falls in its attack's first
// frame without hit points, each card counted once, nothing in playback.
TEST_F(Stage14BossTest, BossGoesThroughItsPhasesCountingEachCardOnce)
{
    const FightCase bosses[] = {
        {"boss LAP 1", false, "BOSS", 8, 4,
         {{8, kPlainPhase, 61}, {7, kStage14SearchCard, 181}, {6, kPlainPhase, 61}, {5, kStage14OrbitCard, 181},
          {4, kPlainPhase, 91}, {3, kStage14SweepCard, 181}, {2, kPlainPhase, 61}, {1, kStage14AuraCard, 181}}},
        {"boss LAP 2", true, "BOSS", 8, 4,
         {{8, kPlainPhase, 61}, {7, kStage14SearchCardLapTwo, 181}, {6, kPlainPhase, 61},
          {5, kStage14OrbitCardLapTwo, 181}, {4, kPlainPhase, 91}, {3, kStage14SweepCardLapTwo, 181},
          {2, kPlainPhase, 61}, {1, kStage14AuraCardLapTwo, 181}}},
    };
    for (const bool playback : {false, true})
        ExpectFights(bosses, kStage14Cards, playback, "HULVETDOT", FighterName(Fighter::Hulvet));
    EXPECT_STREQ(gBoss.displayName, FighterGroupName(FighterGroup::HulvetOstria));
}

// The end test in the attack step: hit points end a phase at once, a
// time-out only in the frame the fraction is exactly 1.0.
TEST_F(Stage14BossTest, PhasesEndByHitPointsOrOnTheLastFrameOfTheirTime)
{
    struct Case {
        int32_t phase, hp, time;
        double fraction;
        bool ends;
    };
    const Case cases[] = {
        {8, 0, 10, 30.0, true},  {8, 100, 0, 0.5, false}, {8, 100, 0, 1.0, true},  {7, 100, 0, 1.0, true},
        {7, 100, 0, 2.0, false}, {4, 100, 0, 1.0, true},  {4, 100, -1, 59.0, false}, {1, 0, 30, 2.0, true},
        {1, 100, 0, 1.0, true},
    };
    for (const Case& c : cases) {
        ResetFight();
        StartBoss(false, c.phase);
        ToAttack(5);
        gBoss.hp = c.hp;
        gBoss.time = c.time;
        gBoss.timerFraction = c.fraction;
        Stage14UpdateBoss(gBoss);
        const int32_t after = c.ends ? c.phase - 1 : c.phase;
        EXPECT_EQ(gBoss.phasesLeft, after) << c.phase << " " << c.hp << " " << c.fraction;
    }
}

// A card's end drops the ring of 16 score items and gives the boss her head
// back; an attack phase drops nothing; the sweeping card shows its result
// twice and the last card ends the fight.
TEST_F(Stage14BossTest, CardEndsDropTheScoreRingAndGiveTheHeadBack)
{
    struct Case {
        int32_t phase;
        int32_t items;
        int32_t results;
        bool over;
    };
    const Case cases[] = {{8, 0, 0, false}, {7, 16, 1, false}, {6, 0, 0, false}, {5, 16, 1, false},
                          {3, 16, 2, false}, {2, 0, 0, false}, {1, 16, 1, true}};
    const int32_t headed = gImageRegistry.Get("HULVETDOT");
    const int32_t headless = gImageRegistry.Get("HULVETNHDOT");
    for (const Case& c : cases) {
        ResetFight();
        StartBoss(false, c.phase);
        ToAttack(61);
        const bool card = c.items != 0;
        EXPECT_EQ(gBoss.spriteHandle, card ? headless : headed) << c.phase;
        gBoss.hp = 0;
        Stage14UpdateBoss(gBoss);
        EXPECT_EQ(ItemsOfKind(ItemKindScore), c.items) << c.phase;
        EXPECT_EQ(static_cast<int32_t>(EffectsOfKind("SPELLGET").size()), c.results) << c.phase;
        EXPECT_EQ(gBoss.spriteHandle, headed) << c.phase;
        EXPECT_EQ(gBoss.defeated, c.over ? 1 : 0) << c.phase;
    }
}

// A card shot down counts its attempt and its capture in the Spells file,
// and neither while a replay plays.
TEST_F(Stage14BossTest, CardsWriteTheirCellsOutsidePlayback)
{
    for (const bool playback : {false, true}) {
        ResetFight();
        gGameStatus.replaying = playback ? 1 : 0;
        StartBoss(true, 5);
        ToAttack(5);
        gBoss.hp = 0;
        Stage14UpdateBoss(gBoss);
        const int32_t written = playback ? 0 : 1;
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kStage14OrbitCardLapTwo), written) << playback;
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kStage14OrbitCardLapTwo + 1), written) << playback;
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * kStage14OrbitCardLapTwo), 0) << playback;
    }
}

// At t 60 of each card the heads rise from 30 pixels above the boss, each
// with its angle in radians.
TEST_F(Stage14BossTest, EachCardLetsItsHeadsLoose)
{
    struct Case {
        int32_t phase;
        bool lapTwo;
        const char* kind;
        int32_t count;
        double step;
    };
    const Case cases[] = {
        {7, false, "HEAD1", 1, 0.0},  {7, true, "HEAD1", 1, 0.0},   {5, false, "HEAD2", 5, 72.0},
        {5, true, "HEAD2", 9, 40.0},  {3, false, "HEAD3", 3, 120.0}, {3, true, "HEAD3", 4, 90.0},
        {1, false, "HEAD4", 1, 0.0},  {1, true, "HEAD4", 1, 0.0},
    };
    for (const Case& c : cases) {
        ResetFight();
        StartBoss(c.lapTwo, c.phase);
        ToAttack(60);
        EXPECT_TRUE(Heads().empty()) << c.phase;
        const int32_t x = gBoss.x;
        const int32_t y = gBoss.y;
        Step();
        const std::vector<const Effect*> heads = Heads();
        ASSERT_EQ(static_cast<int32_t>(heads.size()), c.count) << c.phase << " " << c.lapTwo;
        for (int32_t i = 0; i < c.count; ++i) {
            EXPECT_EQ(heads[i]->kind, c.kind);
            EXPECT_EQ(heads[i]->x, x);
            EXPECT_EQ(heads[i]->y, y - 30 - 1);  // risen one pixel in its first run
            EXPECT_EQ(heads[i]->layer, 7);
            EXPECT_NEAR(heads[i]->param, i * c.step * 0.01745329238474369, 1e-12) << c.phase << " " << i;
        }
    }
}

// Through the partner's dialogue the boss's timer stays at 40 and she takes
// no damage; on the frame after it the two fight under one name.
TEST_F(Stage14BossTest, PartnersDialogueHoldsTheTimerAndShieldsTheBoss)
{
    gStageHooks[13].script = EmptyStageHook;
    StartBoss(false, 4);
    Steps(89);
    EXPECT_EQ(gTalk.active, 1);
    EXPECT_NEAR(gBoss.y, 240, 5);  // on her way to the centre
    Steps(300);
    EXPECT_EQ(gBoss.time, 40);
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_EQ(gBoss.phaseStep, 0);
    EXPECT_STREQ(gBoss.displayName, FighterName(Fighter::Hulvet));
    gTalk.active = 0;
    Step();
    EXPECT_STREQ(gBoss.displayName, FighterGroupName(FighterGroup::HulvetOstria));
    EXPECT_EQ(gBoss.phaseStep, 3);
    EXPECT_EQ(gBoss.invulnerable, 0);
    EXPECT_EQ(gBoss.time, 40);
}

// The orbiting heads card keeps the boss shielded until t 300 of its attack,
// when she charges; the charge comes again every 360 frames.
TEST_F(Stage14BossTest, OrbitingHeadsCardOpensTheBossAtT300)
{
    StartBoss(false, 5);
    ToAttack(300);
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_LT(gBoss.y, 330);  // risen up the field from t 240
    const int32_t charges = Plays("CONS");
    Step();
    EXPECT_EQ(gBoss.invulnerable, 0);
    EXPECT_EQ(Plays("CONS"), charges + 1);
    Steps(359);
    EXPECT_EQ(gBoss.phaseFrame, 300);
    Step();
    EXPECT_EQ(Plays("CONS"), charges + 2);
}

// The opening phase draws one number per volley of necks (at t 120, 180,
// ...), whose first guide leads; the neck stream draws its start angle once,
// in the last frame of its intro.
TEST_F(Stage14BossTest, NeckPhasesDrawOnlyTheirAngles)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        StartBoss(lapTwo, 8);
        ToAttack(120);
        EXPECT_EQ(RandomDrawsMadeBy([] { Stage14UpdateBoss(gBoss); }), 1) << lapTwo;
        std::vector<const Bullet*> guides;
        for (const Bullet& b : gBulletManager.bullets)
            if (b.behaviour == std::string_view("NECK1"))
                guides.push_back(&b);
        ASSERT_EQ(static_cast<int32_t>(guides.size()), lapTwo ? 20 : 12);
        EXPECT_EQ(guides[0]->speedLimit, -1.0);
        EXPECT_EQ(guides[1]->speedLimit, 0.0);
        EXPECT_EQ(guides[0]->collidable, 0);
        EXPECT_EQ(guides[0]->uncancellable, 1);
        EXPECT_EQ(RandomDrawsMadeBy([] {
                      for (int32_t i = 0; i < 59; ++i)
                          Stage14UpdateBoss(gBoss);
                  }),
                  0);

        ResetFight();
        StartBoss(lapTwo, 6);
        RunToPhaseFrame(0, 59);
        EXPECT_EQ(RandomDrawsMadeBy([] { Stage14UpdateBoss(gBoss); }), 1) << lapTwo;
        EXPECT_EQ(gBoss.phaseStep, 3);
        EXPECT_EQ(RandomDrawsMadeBy([] {
                      for (int32_t i = 0; i < 200; ++i)
                          Stage14UpdateBoss(gBoss);
                  }),
                  0);
    }
}

// In spell practice a pair card sets the whole-width gauge and brings the
// partner in its card's pattern, with both portraits in the cut-in.
TEST_F(Stage14BossTest, PairCardsInPracticeBringThePartner)
{
    struct Case {
        int32_t phase;
        const char* partner;
    };
    for (const Case c : {Case{3, "OSTRIA3S"}, Case{1, "OSTRIA4S"}}) {
        ResetFight();
        gGameStatus.practice = 1;
        StartBoss(false, c.phase);
        Step();
        EXPECT_EQ(gBoss.gaugeLength2, 317.0) << c.phase;
        EXPECT_EQ(EnemiesOf(c.partner), 1) << c.phase;
        ASSERT_EQ(EffectsOfKind("CUTINDB").size(), 1u) << c.phase;
        EXPECT_EQ(EffectsOfKind("CUTINDB")[0]->image, gImageRegistry.Get("OSTRIAPIC"));
        EXPECT_EQ(EffectsOfKind("CUTINDB")[0]->param, gImageRegistry.Get("HULVETPIC"));
    }
}

// The OVERDRIVE card: both pictures in the pair cut-in, the partner in her
// OVERDRIVE pattern, the second fans only from 483 hit points down, and
// its end ends the fight with nothing dropped.
TEST_F(Stage14BossTest, OverdriveCard)
{
    const std::string dir14 = dir->Path() + "/GameData/img/enemy/boss/char/";
    ASSERT_TRUE(WriteTestPng(dir14 + "hulvet03.png", 8, 8));
    ASSERT_TRUE(WriteTestPng(dir14 + "ostria03.png", 8, 8));
    gGameStatus.practice = 1;
    gStageState.overdrive = 1;
    gStageState.lapTwo = 1;
    WaitInPracticeScript();
    StartBossFight(kOverdrivePhase, 1, gImageRegistry.Get("HULVETDOT"), "BOSS", FighterName(Fighter::Hulvet));
    Step();
    EXPECT_EQ(gBoss.maxHp, 1450);
    EXPECT_EQ(gBoss.time, 99);
    EXPECT_EQ(gBoss.GetBonus(), 9999999999);
    ASSERT_GT(gBoss.extraImages[0], 0);
    ASSERT_GT(gBoss.extraImages[1], 0);
    ASSERT_EQ(EffectsOfKind("CUTINDB").size(), 1u);
    EXPECT_EQ(EffectsOfKind("CUTINDB")[0]->image, gBoss.extraImages[1]);
    EXPECT_EQ(EffectsOfKind("CUTINDB")[0]->param, gBoss.extraImages[0]);
    EXPECT_EQ(EnemiesOf("OSTRIAOD"), 1);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * kStage14OverdriveCard), 1);

    ToAttack(480);
    gBoss.hp = 484;
    Step();
    EXPECT_EQ(BulletsWithBehaviour("STOPANDGOOD"), 0);
    EXPECT_EQ(BulletsWithBehaviour("STOPANDGO"), 18);
    ToAttack(540);
    gBoss.hp = 483;
    Step();
    EXPECT_EQ(BulletsWithBehaviour("STOPANDGOOD"), 36);
    ExpectOverdriveEndsTheFight(kStage14OverdriveCard);

    ResetFight();
    StartBoss(false, kOverdrivePhase);
    Steps(5);
    EXPECT_EQ(gBoss.phaseStarted, 0);
}

}  // namespace
