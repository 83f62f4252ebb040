// Stage 14's midboss as the boss hook runs her: the phase order and her
// two cards counted (nothing in playback), the dialogue hold, the end test,
// the shield kept until a card's first volley, the virus counter and the
// virus and skull volleys, the Extend and Bomb after her skull card, and
// the hidden exit.
#include "play/boss_fight.h"
#include "play/effect.h"
#include "play/fighter_names.h"
#include "play/game_status.h"
#include "play/item.h"
#include "play/talk.h"
#include "services/save_file.h"
#include "stages/stage14/stage14_midboss.h"
#include "stages/common/stage_common.h"
#include "tests/stages/stage_fixture.h"
#include "tests/stages/stage_row_fight_fixture.h"

#include <cmath>
#include <vector>

namespace {

constexpr int32_t kMidbossCards[] = {kStage14VirusCard, kStage14SkullCard, kStage14VirusCardLapTwo,
                                     kStage14SkullCardLapTwo};

class Stage14MidbossTest : public StageRowFightTest {
protected:
    Stage14MidbossTest() : StageRowFightTest(14) {}

    void ResetFight() override
    {
        StageRowFightTest::ResetFight();
        gTalk.active = 0;
    }

    static void StartMidboss(bool lapTwo, int32_t phases)
    {
        StartFight(lapTwo, "MIDDLE", phases, 2, "OSTRIADOT", FighterName(Fighter::Ostria));
    }

    // A phase's attack step reached at its frame `t` with hit points to
    // spare.
    void StartAttackAt(bool lapTwo, int32_t phase, int32_t t) const
    {
        StartMidboss(lapTwo, phase);
        RunToAttackFrame(0);
        gBoss.hp = 100000;
        Hook(t);
    }
};

// Attack intros of 60 frames, card intros of 180, then the 90-frame exit,
// which hit points do not end; each card counted once in Spells, and in
// playback none.
TEST_F(Stage14MidbossTest, GoesThroughHerPhasesCountingEachCardOnce)
{
    const FightCase fights[] = {
        {"midboss LAP 1", false, "MIDDLE", 5, 2,
         {{5, kPlainPhase, 61}, {4, kStage14VirusCard, 181}, {3, kPlainPhase, 61}, {2, kStage14SkullCard, 181},
          {1, kPlainPhase, 90}}},
        {"midboss LAP 2", true, "MIDDLE", 5, 2,
         {{5, kPlainPhase, 61}, {4, kStage14VirusCardLapTwo, 181}, {3, kPlainPhase, 61},
          {2, kStage14SkullCardLapTwo, 181}, {1, kPlainPhase, 90}}},
    };
    for (const bool playback : {false, true}) {
        ExpectFights(fights, kMidbossCards, playback, "OSTRIADOT", FighterName(Fighter::Ostria));
        // The last fight's cards were shot down: captured, except in playback.
        for (const int32_t k : {kStage14VirusCardLapTwo, kStage14SkullCardLapTwo})
            EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * k + 1), playback ? 0 : 1) << k;
    }
    EXPECT_EQ(gBoss.present, 0);
}

// While her dialogue runs she is shielded and her first phase waits; it
// begins in the first frame after the dialogue.
TEST_F(Stage14MidbossTest, HerFirstPhaseWaitsForTheDialogue)
{
    StartMidboss(false, 5);
    gBoss.invulnerable = 0;
    gTalk.active = 1;
    Hook(100);
    EXPECT_EQ(gBoss.phaseStarted, 0);
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_EQ(gBoss.phaseFrame, 0);
    gTalk.active = 0;
    Hook(1);
    EXPECT_EQ(gBoss.phaseStarted, 1);
    EXPECT_EQ(gBoss.hp, 900);
    EXPECT_EQ(gBoss.time, 40);
}

// Hit points end any phase; a time-out only in the frame whose fraction is
// exactly 1.0. A plain phase's end drops nothing and counts no card; a
// card's end drops the ring of 16 score items.
TEST_F(Stage14MidbossTest, PhasesEndByHitPointsOrOnTheLastFrameOfTheirTime)
{
    struct Case {
        int32_t phase, hp, time;
        double fraction;
        bool ends;
        int32_t scoreItems;
    };
    const Case cases[] = {
        {5, 0, 10, 30.0, true, 0},  {5, 100, 0, 0.5, false, 0}, {5, 100, 0, 1.0, true, 0},
        {4, 100, 0, 1.0, true, 16}, {4, 100, 0, 2.0, false, 0}, {3, 0, 10, 30.0, true, 0},
        {2, 0, 10, 30.0, true, 16}, {2, 100, 0, 1.0, true, 16},
    };
    for (const Case& c : cases) {
        ResetFight();
        StartAttackAt(false, c.phase, 1);
        HookWithTimeLeft(c.hp, c.time, c.fraction);
        EXPECT_EQ(gBoss.phasesLeft, c.ends ? c.phase - 1 : c.phase) << c.phase << " " << c.fraction;
        EXPECT_EQ(ItemsOfKind(ItemKindScore), c.scoreItems) << c.phase << " " << c.fraction;
    }
}

// Her cards keep her shielded after their intro until the first volley.
TEST_F(Stage14MidbossTest, CardsStayShieldedUntilTheirFirstVolley)
{
    struct Case {
        bool lapTwo;
        int32_t phase, firstVolley;
    };
    const Case cases[] = {{false, 4, 122}, {true, 4, 122}, {false, 2, 126}, {true, 2, 124}};
    for (const Case& c : cases) {
        ResetFight();
        StartAttackAt(c.lapTwo, c.phase, c.firstVolley);
        EXPECT_EQ(gBoss.invulnerable, 1) << c.phase << " " << c.lapTwo;
        EXPECT_EQ(gBulletManager.bulletCount, 0) << c.phase << " " << c.lapTwo;
        Hook(1);
        EXPECT_EQ(gBoss.invulnerable, 0) << c.phase << " " << c.lapTwo;
        EXPECT_GT(gBulletManager.bulletCount, 0) << c.phase << " " << c.lapTwo;
    }
}

// The virus card's first attack frame starts the counter at the player,
// which ends with the card.
TEST_F(Stage14MidbossTest, VirusCardStartsTheCounter)
{
    StartAttackAt(false, 4, 0);
    EXPECT_TRUE(EffectsOfKind("VIRUS").empty());
    Hook(1);
    const std::vector<const Effect*> virus = EffectsOfKind("VIRUS");
    ASSERT_EQ(virus.size(), 1u);
    EXPECT_EQ(virus[0]->layer, 8);
    EXPECT_EQ(gBoss.facing, 4);
    EXPECT_EQ(gBoss.chargeLong, 1);
}

// A virus volley: LAP 1 five bullets, LAP 2 ten, whose x offsets come from
// angles 36 degrees apart and y offsets from angles 72 apart (two turns);
// the first, at angle 0, lies R = 40 + 40 sin(t) to the boss's right. A
// skull volley: 8 or 12 deadly skulls.
TEST_F(Stage14MidbossTest, VolleysOfHerCardsByLap)
{
    struct Case {
        bool lapTwo;
        int32_t phase, t;
        size_t count;
        const char* behaviour;
    };
    const Case cases[] = {
        {false, 4, 122, 5, "NORMAL"}, {true, 4, 122, 10, "NORMAL"},
        {false, 2, 126, 8, "DEATH"},  {true, 2, 124, 12, "DEATH"},
    };
    Bullet lapOneSecond;
    for (const Case& c : cases) {
        ResetFight();
        StartAttackAt(c.lapTwo, c.phase, c.t);
        Hook(1);
        const std::vector<Bullet*> volley = Bullets();
        ASSERT_EQ(volley.size(), c.count) << c.phase << " " << c.lapTwo;
        for (const Bullet* b : volley)
            EXPECT_EQ(b->behaviour, c.behaviour);
        if (c.phase != 4)
            continue;
        const float sine = static_cast<float>(std::sin(static_cast<double>(static_cast<float>(Radians(122.0)))));
        const double big = 40.0f + 40.0f * sine;
        EXPECT_NEAR(volley[0]->x, gBoss.x + big, 1e-3) << c.lapTwo;
        EXPECT_NEAR(volley[0]->y, gBoss.y, 1e-3) << c.lapTwo;
        // LAP 2's bullet 2 takes its x from 72 degrees, as LAP 1's bullet 1
        // does, and its y from 144.
        if (!c.lapTwo) {
            lapOneSecond = *volley[1];
        } else {
            EXPECT_DOUBLE_EQ(volley[2]->x, lapOneSecond.x);
            EXPECT_NE(volley[2]->y, lapOneSecond.y);
        }
    }
}

// Her skull card's end, shot down or timed out: after the score ring an
// Extend at (128, 180) and a Bomb at (320, 180).
TEST_F(Stage14MidbossTest, SkullCardLeavesAnExtendAndABomb)
{
    struct Case {
        int32_t hp, time;
        double fraction;
    };
    for (const Case c : {Case{0, 10, 30.0}, Case{500, 0, 1.0}}) {
        ResetFight();
        StartAttackAt(false, 2, 1);
        HookWithTimeLeft(c.hp, c.time, c.fraction);
        ASSERT_EQ(gBoss.phasesLeft, 1);
        const std::vector<Item*> items = Items();
        ASSERT_EQ(items.size(), 18u);
        EXPECT_EQ(items[16]->kind, ItemKindExtend);
        EXPECT_EQ(items[16]->x, 128.0);
        EXPECT_EQ(items[17]->kind, ItemKindBomb);
        EXPECT_EQ(items[17]->x, 320.0);
    }
}

// The exit: hidden and shielded, she waits 61 frames, flies up and is gone
// after 90, whatever her hit points; the script's wait then ends.
TEST_F(Stage14MidbossTest, ExitIsHiddenShieldedAndEndsTheFight)
{
    StartMidboss(false, 1);
    gBoss.bonus = 1234;
    Hook(1);
    EXPECT_EQ(gBoss.hidden, 1);
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_EQ(gBoss.hp, 625);
    EXPECT_EQ(gBoss.bonus, 1234);
    gBoss.x = 224;
    gBoss.y = 136;
    Hook(60);
    EXPECT_EQ(gBoss.y, 136);
    Hook(2);
    EXPECT_LT(gBoss.y, 136);
    EXPECT_GT(gBoss.x, 224);
    gBoss.hp = 0;
    Hook(26);
    EXPECT_EQ(gBoss.defeated, 0);
    Hook(1);
    EXPECT_EQ(gBoss.defeated, 1);
    EXPECT_EQ(gBoss.present, 0);
}

}  // namespace
