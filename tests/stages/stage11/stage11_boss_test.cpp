// Stage 11's fights as the hook runs them: the phase order of Solka and of
// Nolve on both laps with the card each declares, time-outs, drops and the
// Spells cells, Solka's pause before her last card, the saws each attack
// lays, the drag of the giant-saw card, the double end of the press card
// and the OVERDRIVE card started directly.
#include "play/boss_fight.h"
#include "play/fighter_names.h"
#include "play/player.h"
#include "play/spell_cards.h"
#include "play/talk.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage11/stage11.h"
#include "stages/stage11/stage11_boss.h"
#include "stages/common/stage_common.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"

#include <string>
#include <vector>

namespace {

constexpr int32_t kLapTwo = kStage11LapTwoOffset;
constexpr int32_t kStage11Cards[] = {
    kStage11MidbossFirstCard,          kStage11MidbossLastCard,          kStage11BandCard,
    kStage11SawCard,                   kStage11PressCard,                kStage11SwellCard,
    kStage11MidbossFirstCard + kLapTwo, kStage11MidbossLastCard + kLapTwo, kStage11BandCard + kLapTwo,
    kStage11SawCard + kLapTwo,         kStage11PressCard + kLapTwo,      kStage11SwellCard + kLapTwo,
    kStage11OverdriveCard};

class Stage11BossTest : public Stage01FightTest {
protected:
    void ResetFight() override
    {
        Stage01FightTest::ResetFight();
        gStageState.stage = 11;
        gStageHooks[10].script = EmptyStageHook;
        int32_t handle = 9400;
        for (const char* key : {"ROTSAW", "BAN", "BAKE", "LVUN", "BVUN", "DON", "SAW"})
            gSoundManager.effects.Register(key, handle++);
    }

    static void Start(bool lapTwo, const char* kind, int32_t phases)
    {
        const bool midboss = kind == std::string("MIDDLE");
        StartFight(lapTwo, kind, phases, midboss ? 2 : 4, midboss ? "SOLKADOT" : "NOLVEDOT",
                   FighterName(midboss ? Fighter::Solka : Fighter::Nolve));
    }
};

// Plain intros count before they compare (31 frames for Solka's 30-frame
// wait, 61 and 91 for Nolve's); the cards compare first (182 for 180);
// Solka's last card stands 180 frames first and declares in the last. A boss without hit points
// falls in the attack's first frame. In playback no attempt is counted.
TEST_F(Stage11BossTest, EachFightGoesThroughItsPhases)
{
    const FightCase fights[] = {
        {"midboss LAP 1", false, "MIDDLE", 3, 2,
         {{3, kPlainPhase, 31}, {2, kStage11MidbossFirstCard, 182}, {1, kStage11MidbossLastCard, 361}}},
        {"midboss LAP 2", true, "MIDDLE", 3, 2,
         {{3, kPlainPhase, 31},
          {2, kStage11MidbossFirstCard + kLapTwo, 182},
          {1, kStage11MidbossLastCard + kLapTwo, 361}}},
        {"boss LAP 1", false, "BOSS", 8, 4,
         {{8, kPlainPhase, 61},
          {7, kStage11BandCard, 182},
          {6, kPlainPhase, 91},
          {5, kStage11SawCard, 182},
          {4, kPlainPhase, 91},
          {3, kStage11PressCard, 182},
          {2, kPlainPhase, 91},
          {1, kStage11SwellCard, 182}}},
        {"boss LAP 2", true, "BOSS", 8, 4,
         {{8, kPlainPhase, 61},
          {7, kStage11BandCard + kLapTwo, 182},
          {6, kPlainPhase, 91},
          {5, kStage11SawCard + kLapTwo, 182},
          {4, kPlainPhase, 91},
          {3, kStage11PressCard + kLapTwo, 182},
          {2, kPlainPhase, 91},
          {1, kStage11SwellCard + kLapTwo, 182}}},
    };
    for (const bool playback : {false, true})
        ExpectFights(fights, kStage11Cards, playback, "NOLVEDOT", FighterName(Fighter::Nolve));
}

// A phase times out in the last frame of its last second (the timer's
// fraction is tested); a card's time-out fails it. Solka's last card keeps
// its clock stopped through her pause, so its 70 seconds start after it.
TEST_F(Stage11BossTest, TimeOutsEndOnTheLastFrame)
{
    const PhaseTimeOut cases[] = {
        {"midboss rings", false, "MIDDLE", 3, 60 * 40 + 59, kPlainPhase, false},
        {"midboss strays", true, "MIDDLE", 2, 60 * 70 + 59, kStage11MidbossFirstCard + kLapTwo, false},
        // The 180-frame pause, the frame that declares, then the card's 70
        // seconds: the pause leaves the second's fraction at 0.
        {"midboss hoppers", false, "MIDDLE", 1, 180 + 1 + 60 * 70, kStage11MidbossLastCard, true},
        {"band card", false, "BOSS", 7, 60 * 70 + 59, kStage11BandCard, false},
        {"lines", true, "BOSS", 2, 60 * 40 + 59, kPlainPhase, false},
        {"swell card", true, "BOSS", 1, 60 * 70 + 59, kStage11SwellCard + kLapTwo, true},
    };
    for (const PhaseTimeOut& c : cases) {
        ResetFight();
        Start(c.lapTwo, c.kind, c.phase);
        ExpectTimeOut(c);
    }
}

// With time left over but not on the last frame of its second, the phase
// goes on.
TEST_F(Stage11BossTest, TheTimerEndsAPhaseOnlyOnTheLastFrameOfItsSecond)
{
    Start(false, "BOSS", 6);
    RunToAttackFrame(10);
    ExpectTimeOutOnlyOnTheLastFrameOfTheSecond(6);
}

// What each end drops: Solka's last card 16 score items, an extra life and
// a bomb; the other cards 16 score items; plain phases nothing. A card shot
// down is captured. The press card ends twice over: two capture pictures.
TEST_F(Stage11BossTest, DropsAndCapturesByPhase)
{
    struct Case {
        PhaseDrop drop;
        size_t spellGets;
    };
    const Case cases[] = {
        {{"midboss hoppers", "MIDDLE", 1, 16, 1, 0, 1, kStage11MidbossLastCard}, 1},
        {{"midboss rings", "MIDDLE", 3, 0, 0, 0, 0, kPlainPhase}, 0},
        {{"band card", "BOSS", 7, 16, 0, 0, 0, kStage11BandCard}, 1},
        {{"squares", "BOSS", 4, 0, 0, 0, 0, kPlainPhase}, 0},
        {{"press card", "BOSS", 3, 16, 0, 0, 0, kStage11PressCard}, 2},
        {{"swell card", "BOSS", 1, 16, 0, 0, 0, kStage11SwellCard}, 1},
    };
    for (const Case& c : cases) {
        ResetFight();
        Start(false, c.drop.kind, c.drop.phase);
        ExpectShotDownDrop(c.drop, 5);
        EXPECT_EQ(EffectsOfKind("SPELLGET").size(), c.spellGets) << c.drop.name;
    }
}

// The first phases wait out the dialogue shielded.
TEST_F(Stage11BossTest, FirstPhasesWaitForTheDialogue)
{
    for (const char* kind : {"MIDDLE", "BOSS"}) {
        ResetFight();
        Start(false, kind, kind == std::string("MIDDLE") ? 3 : 8);
        ExpectHeldThroughTheDialogue(kind);
    }
}

// Before her last card Solka stands with a full gauge of 750, shielded,
// her clock stopped at 70; the pause's last frame declares with 800. In
// spell practice the pause is 30 frames and she does not glide.
TEST_F(Stage11BossTest, SolkaPausesBeforeHerLastCard)
{
    struct Case {
        bool practice;
        int32_t pause;
        bool glides;
    };
    for (const Case c : {Case{false, 180, true}, Case{true, 30, false}}) {
        ResetFight();
        gGameStatus.practice = c.practice ? 1 : 0;
        if (c.practice)
            WaitInPracticeScript();
        Start(false, "MIDDLE", 1);
        gBoss.x = 100;
        gBoss.y = 300;
        Steps(c.pause);
        EXPECT_EQ(gBoss.hp, 750) << c.practice;
        EXPECT_EQ(gBoss.maxHp, 750) << c.practice;
        EXPECT_EQ(gBoss.time, 70) << c.practice;
        EXPECT_EQ(gBoss.invulnerable, 1) << c.practice;
        EXPECT_EQ(gBoss.gaugeLength2, 317.0) << c.practice;
        EXPECT_EQ(gBoss.spellActive, 0) << c.practice;
        Step();
        EXPECT_EQ(gBoss.spellActive, 1) << c.practice;
        EXPECT_EQ(gBoss.maxHp, 800) << c.practice;
        EXPECT_EQ(gBoss.GetBonus(), 8200000) << c.practice;
        Steps(100);
        EXPECT_EQ(gBoss.x != 100, c.glides) << c.practice;
    }
}

// Each of Nolve's attacks lays its saws and their tracks at phase frame
// 120: LAP 2 lays more.
TEST_F(Stage11BossTest, AttacksLayTheirSawsAtFrame120)
{
    struct Case {
        int32_t phase;
        bool lapTwo;
        const char* behaviour;
        int32_t saws;
        const char* track;
        size_t tracks;
    };
    const Case cases[] = {
        {8, false, "SAW1", 5, "SAWFRAME1", 5},   {8, true, "SAW1", 15, "SAWFRAME1", 15},
        {6, false, "SAW2", 10, "SAWFRAME2", 10}, {6, true, "SAW2", 40, "SAWFRAME2", 40},
        {4, false, "SAW3", 10, "SAWFRAME3", 5},  {4, true, "SAW3", 20, "SAWFRAME3", 5},
        {4, false, "SAW4", 2, "SAWFRAME4", 2},   {4, true, "SAW4", 4, "SAWFRAME4", 2},
        {2, false, "SAW5", 15, "SAWFRAME5", 15}, {2, true, "SAW5", 28, "SAWFRAME5", 28},
    };
    for (const Case& c : cases) {
        ResetFight();
        Start(c.lapTwo, "BOSS", c.phase);
        RunToAttackFrame(120);
        const std::string name = std::string(c.behaviour) + (c.lapTwo ? " LAP 2" : " LAP 1");
        EXPECT_EQ(BulletsWithBehaviour(c.behaviour), 0) << name;
        Step();
        EXPECT_EQ(BulletsWithBehaviour(c.behaviour), c.saws) << name;
        EXPECT_EQ(EffectsOfKind(c.track).size(), c.tracks) << name;
        for (const Bullet& b : gBulletManager.bullets)
            if (b.behaviour == c.behaviour) {
                EXPECT_EQ(b.uncancellable, 1) << name;
                EXPECT_EQ(b.killOffscreen, 0) << name;
            }
        // The tracks go with the phase.
        gBoss.hp = 0;
        Steps(2);
        EXPECT_EQ(EffectsOfKind(c.track).size(), 0u) << name;
        EXPECT_EQ(BulletsWithBehaviour(c.behaviour), 0) << name;
    }
}

// From phase frame 301 of the giant-saw card the player is dragged down a
// pixel a frame, unless bombing, invincible, hit or dying.
TEST_F(Stage11BossTest, GiantSawCardDragsThePlayerDown)
{
    struct Case {
        const char* name;
        uint8_t Player::*flag;
        bool dragged;
    };
    for (const Case c : {Case{"free", nullptr, true}, Case{"bombing", &Player::bombing, false},
                         Case{"invincible", &Player::invincible, false}, Case{"hit", &Player::hit, false}}) {
        ResetFight();
        Start(false, "BOSS", 5);
        RunToAttackFrame(61);
        EXPECT_EQ(EffectsOfKind("POWER").size(), 7u) << c.name;
        RunToAttackFrame(300);
        EXPECT_EQ(EffectsOfKind("NOKOGIRI").size(), 1u) << c.name;
        // The hook alone, with the player open to harm (a step shields it).
        gPlayer.y = 100.0;
        gPlayer.invincible = 0;
        Stage11UpdateBoss(gBoss);
        EXPECT_EQ(gPlayer.y, 100.0) << c.name;
        if (c.flag)
            gPlayer.*c.flag = 1;
        Stage11UpdateBoss(gBoss);
        EXPECT_EQ(gPlayer.y, c.dragged ? 101.0 : 100.0) << c.name;
    }
}

// The band card: its first fan at 180, its bands only from 360 (LAP 2 two
// of them); a frame divisible by 60 draws the single shot's numbers before
// the fan's.
TEST_F(Stage11BossTest, BandCardDrawsShotBeforeFan)
{
    Start(true, "BOSS", 7);
    RunToAttackFrame(180);
    RngSeed(5);
    const int32_t shotColour = RngNextInt(3);
    RngNextInt(360);
    RngNextInt(20);
    const int32_t fanColour = RngNextInt(3);
    RngSeed(5);
    const int32_t before = gBulletManager.bulletCount;
    Stage11UpdateBoss(gBoss);
    const int32_t fan = fanColour < 2 ? 20 : 24;
    ASSERT_EQ(gBulletManager.bulletCount, before + 1 + fan);
    EXPECT_EQ(gBulletManager.bullets[before].param, shotColour);
    EXPECT_EQ(gBulletManager.bullets[before + 1].param, fanColour);
    EXPECT_EQ(gBoss.vars[0], fanColour);
    EXPECT_EQ(EffectsOfKind("COLORFULT").size(), 0u);
    RunToAttackFrame(361);
    EXPECT_EQ(EffectsOfKind("COLORFULT").size(), 1u);
    EXPECT_EQ(EffectsOfKind("COLORFULY").size(), 1u);
}

// The press card: presses where the player stands at 300 (LAP 2 also 360
// and 420).
TEST_F(Stage11BossTest, PressCardPressesWhereThePlayerStood)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        Start(lapTwo, "BOSS", 3);
        gPlayer.x = 150.0;
        gPlayer.y = 350.0;
        RunToAttackFrame(421);
        const std::vector<const Effect*> presses = EffectsOfKind("HOTPRESS");
        ASSERT_EQ(presses.size(), lapTwo ? 3u : 1u) << lapTwo;
        EXPECT_EQ(presses[0]->x, 150.0);
        EXPECT_EQ(presses[0]->y, 350.0);
        EXPECT_GT(BulletsWithBehaviour("MELT"), 0) << lapTwo;
    }
}

// The OVERDRIVE card, from its own picture: shielded after its intro until
// its first volley at 120; its end ends the fight without a drop.
TEST_F(Stage11BossTest, OverdriveStartedDirectly)
{
    StartOverdrive(gImageRegistry.Get("NOLVEDOT"), FighterName(Fighter::Nolve),
                   "GameData/img/enemy/boss/char/nolve03.png", 1000);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * kStage11OverdriveCard), 1);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kStage11OverdriveCard), 0);
    RunToAttackFrame(120);
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_EQ(BulletsWithBehaviour("NORMAL"), 0);
    Step();
    EXPECT_EQ(gBoss.invulnerable, 0);
    EXPECT_EQ(BulletsWithBehaviour("NORMAL"), 48);
    RunToAttackFrame(361);
    EXPECT_EQ(EffectsOfKind("EXTENDANDROTA").size(), 1u);
    ExpectOverdriveEndsTheFight(kStage11OverdriveCard);
}

}  // namespace
