// Stage 7's fights as the hook runs them: the phase order of the midboss
// and of the pair on both laps with the card each declares, time-outs,
// drops, the Spells cells, the partner's life beside the boss (break,
// drift, revive) and the OVERDRIVE card started directly.
#include "play/boss_fight.h"
#include "play/fighter_names.h"
#include "play/player.h"
#include "play/spell_cards.h"
#include "play/talk.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage07/stage07.h"
#include "stages/stage07/stage07_boss.h"
#include "stages/common/stage_common.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int32_t kStage07Cards[] = {kStage07MidbossCard,       kStage07AuraCard,          kStage07MirrorCard,
                                     kStage07LaserCard,         kStage07MidbossCardLapTwo, kStage07AuraCardLapTwo,
                                     kStage07MirrorCardLapTwo,  kStage07LaserCardLapTwo,   kStage07OverdriveCard};

class Stage07BossTest : public Stage01FightTest {
protected:
    // The stage's own row of hooks without its script, on a fresh field.
    void ResetFight() override
    {
        Stage01FightTest::ResetFight();
        gStageState.stage = 7;
        gStageHooks[6].script = EmptyStageHook;
        int32_t handle = 9400;
        for (const char* key : {"PROTECT", "BAN"})
            gSoundManager.effects.Register(key, handle++);
    }

    static void Start(bool lapTwo, const char* kind, int32_t phases)
    {
        StartFight(lapTwo, kind, phases, 3, kind == std::string("MIDDLE") ? "ETAMSUDOT" : "ETOVINDOT",
                   kind == std::string("MIDDLE") ? FighterName(Fighter::Tamsu) : FighterGroupName(FighterGroup::TovinDorwen));
    }

    static Enemy* Partner(const char* pattern)
    {
        for (Enemy& e : gEnemyManager.enemies)
            if (e.pattern == pattern)
                return &e;
        return nullptr;
    }
};

// Plain intros count before they compare (61 frames for a 60-frame intro);
// the cards' compare first (182 for 180). A boss without hit points falls
// in the attack's first frame. In playback no attempt is counted.
TEST_F(Stage07BossTest, EachFightGoesThroughItsPhases)
{
    const FightCase fights[] = {
        {"midboss LAP 1", false, "MIDDLE", 2, 1, {{2, kPlainPhase, 61}, {1, kStage07MidbossCard, 182}}},
        {"midboss LAP 2", true, "MIDDLE", 2, 1, {{2, kPlainPhase, 61}, {1, kStage07MidbossCardLapTwo, 182}}},
        {"boss LAP 1", false, "BOSS", 6, 3,
         {{6, kPlainPhase, 61},
          {5, kStage07AuraCard, 182},
          {4, kPlainPhase, 91},
          {3, kStage07MirrorCard, 182},
          {2, kPlainPhase, 121},
          {1, kStage07LaserCard, 182}}},
        {"boss LAP 2", true, "BOSS", 6, 3,
         {{6, kPlainPhase, 61},
          {5, kStage07AuraCardLapTwo, 182},
          {4, kPlainPhase, 91},
          {3, kStage07MirrorCardLapTwo, 182},
          {2, kPlainPhase, 121},
          {1, kStage07LaserCardLapTwo, 182}}},
    };
    for (const bool playback : {false, true})
        ExpectFights(fights, kStage07Cards, playback, "ETOVINDOT", FighterGroupName(FighterGroup::TovinDorwen));
}

// A phase's timer runs from its first frame, the intro's included, and it
// times out in the last frame of its last second; a card's time-out fails it (no capture written)
// and still drops its items.
TEST_F(Stage07BossTest, TimeOutsEndOnTheLastFrame)
{
    const PhaseTimeOut cases[] = {
        {"midboss lines", false, "MIDDLE", 2, 60 * 40 + 59, kPlainPhase, false},
        {"midboss box", true, "MIDDLE", 1, 60 * 70 + 59, kStage07MidbossCardLapTwo, true},
        {"mirror card", false, "BOSS", 3, 60 * 70 + 59, kStage07MirrorCard, false},
        {"fans", true, "BOSS", 2, 60 * 60 + 59, kPlainPhase, false},
    };
    for (const PhaseTimeOut& c : cases) {
        ResetFight();
        Start(c.lapTwo, c.kind, c.phase);
        ExpectTimeOut(c);
        EXPECT_EQ(ItemsOfKind(ItemKindScore), c.card == kPlainPhase ? 0 : 16) << c.name;
    }
}

// With time left over but not on the last frame of its second, the phase
// goes on; a boss without hit points falls at once.
TEST_F(Stage07BossTest, TheTimerEndsAPhaseOnlyOnTheLastFrameOfItsSecond)
{
    Start(false, "BOSS", 4);
    RunToAttackFrame(10);
    ExpectTimeOutOnlyOnTheLastFrameOfTheSecond(4);
}

// What each end drops: the midboss's card 16 score items, an extra life
// and a connect item; the pair's cards 16 score items; plain phases
// nothing. A shot-down card is captured.
TEST_F(Stage07BossTest, DropsAndCapturesByPhase)
{
    const PhaseDrop cases[] = {
        {"midboss card", "MIDDLE", 1, 16, 1, 1, 0, kStage07MidbossCard},
        {"midboss lines", "MIDDLE", 2, 0, 0, 0, 0, kPlainPhase},
        {"aura card", "BOSS", 5, 16, 0, 0, 0, kStage07AuraCard},
        {"walls", "BOSS", 4, 0, 0, 0, 0, kPlainPhase},
        {"laser card", "BOSS", 1, 16, 0, 0, 0, kStage07LaserCard},
    };
    for (const PhaseDrop& c : cases) {
        ResetFight();
        Start(false, c.kind, c.phase);
        ExpectShotDownDrop(c, 5);
    }
}

// The first phases wait out the dialogue shielded; the lines phase's body
// is 45 wide; after the dialogue Dorwen takes the Boss record's place.
TEST_F(Stage07BossTest, FirstPhasesWaitForTheDialogue)
{
    for (const char* kind : {"MIDDLE", "BOSS"}) {
        ResetFight();
        Start(false, kind, kind == std::string("MIDDLE") ? 2 : 6);
        ExpectHeldThroughTheDialogue(kind);
    }
    EXPECT_EQ(gBoss.spriteHandle, gImageRegistry.Get("DORWEN"));
    ResetFight();
    Start(false, "MIDDLE", 2);
    Step();
    EXPECT_EQ(gBoss.bodyRadius, 45.0);
}

// The lines phase: notes from f = 132 every 12 frames (LAP 2: 6), four a
// volley; at the cycle's end the lines start again and var 5 orders every
// note to take its zone again.
TEST_F(Stage07BossTest, LinesPhaseFiresNotesAndRestartsItsCycle)
{
    struct Case {
        bool lapTwo;
        int32_t cycleEnd;
        int32_t notesBy200;
    };
    for (const Case c : {Case{false, 784, 4 * 6}, Case{true, 1476, 4 * 13}}) {
        ResetFight();
        Start(c.lapTwo, "MIDDLE", 2);
        gBoss.y = 240;  // where the dialogue leaves her
        RunToAttackFrame(200);
        EXPECT_EQ(BulletsWithBehaviour("MUSICM"), c.notesBy200) << c.lapTwo;
        EXPECT_EQ(EffectsOfKind("TRANS").size(), 1u) << c.lapTwo;
        RunToAttackFrame(c.cycleEnd - 1, 2000);
        Step();
        EXPECT_EQ(gBoss.phaseFrame, 120) << c.lapTwo;
        EXPECT_EQ(gBoss.vars[5], 1.0) << c.lapTwo;
        EXPECT_EQ(gBoss.vars[0], -184.0) << c.lapTwo;
        EXPECT_EQ(gBoss.vars[1], 16.0) << c.lapTwo;
    }
}

// The box card: LAP 1 grows the box to 180 frames' worth and opens it at
// 331; the collapse at 450 (LAP 2: 540) orders every note to take its side
// again and restarts at 150.
TEST_F(Stage07BossTest, BoxCardGrowsOpensAndCollapses)
{
    Start(false, "MIDDLE", 1);
    RunToAttackFrame(181);
    EXPECT_EQ(BulletsWithBehaviour("MUSIC"), 4);
    RunToAttackFrame(331);
    EXPECT_NEAR(gBoss.vars[0], 181 * 1.34, 1e-3);
    EXPECT_NEAR(gBoss.vars[1], 181 * 1.17, 1e-3);
    Step();
    EXPECT_EQ(gBoss.vars[0], 9999.0);
    EXPECT_EQ(gBoss.vars[1], 9999.0);
    EXPECT_EQ(EffectsOfKind("SCALE1").size(), 1u);
    RunToAttackFrame(449);
    Step();
    EXPECT_EQ(gBoss.phaseFrame, 149);
    EXPECT_EQ(gBoss.vars[4], 1.0);
    EXPECT_EQ(gBoss.vars[0], 0.0);
    Step();
    EXPECT_EQ(gBoss.vars[4], 0.0);

    ResetFight();
    Start(true, "MIDDLE", 1);
    RunToAttackFrame(539);
    EXPECT_LT(gBoss.vars[0], 9999.0);
    Step();
    EXPECT_EQ(gBoss.phaseFrame, 149);
    EXPECT_EQ(gBoss.vars[4], 1.0);
    EXPECT_EQ(EffectsOfKind("SCALE2").size(), 1u);
}

// The mirror card's partner: whole, it shields the boss above the field;
// broken (below 3000), it lies down out of reach and the boss comes down
// to it, open to shots, charges, signals it to drift up for 60 frames and
// at 241 to revive, when the boss climbs back.
TEST_F(Stage07BossTest, BrokenPartnerDriftsUpAndRevivesOnTheBossSignal)
{
    Start(false, "BOSS", 3);
    Steps(181 + 200);
    Enemy* dorwen = Partner("DORWEN2");
    ASSERT_NE(dorwen, nullptr);
    EXPECT_EQ(dorwen->state, 3);
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_LT(gBoss.y, -150);
    EXPECT_EQ(dorwen->x, 448 - 224);  // mirroring the player at (224, 400)
    EXPECT_EQ(dorwen->y, 80);
    dorwen->hp = 2999;
    Step();
    EXPECT_EQ(dorwen->intangible, 1);
    EXPECT_EQ(dorwen->rotatedPose, 1);
    EXPECT_EQ(gBoss.vars[0], 1.0);
    EXPECT_EQ(gBoss.vars[1], 224.0);
    EXPECT_EQ(gBoss.vars[2], 80.0);
    EXPECT_EQ(gBoss.invulnerable, 0);
    Steps(120);  // the boss's frames 0 .. 119
    // Come down to the partner's place, 59/60 of the way.
    EXPECT_NEAR(gBoss.x, 224, 3);
    EXPECT_NEAR(gBoss.y, 80, 6);
    const int32_t lyingY = dorwen->y;
    Steps(120);  // 120 .. 239: drifting from 181
    EXPECT_EQ(dorwen->y, lyingY - 59);
    EXPECT_EQ(dorwen->intangible, 1);
    const size_t powerUps = EffectsOfKind("POWERBAN").size();
    Steps(2);    // 240, and 241, where the signal to revive comes
    EXPECT_EQ(dorwen->y, lyingY - 60);
    EXPECT_EQ(gBoss.vars[0], 0.0);
    EXPECT_EQ(dorwen->intangible, 0);
    EXPECT_EQ(dorwen->rotatedPose, 0);
    EXPECT_EQ(dorwen->hp, 3500);
    EXPECT_EQ(EffectsOfKind("POWERBAN").size(), powerUps + 1);
    Step();
    EXPECT_EQ(gBoss.invulnerable, 1);
    // Broken again, the cycle repeats.
    Steps(125);
    dorwen->hp = 100;
    Step();
    EXPECT_EQ(gBoss.vars[0], 1.0);
    EXPECT_EQ(gBoss.invulnerable, 0);
}

// The partner's life through the fight: Dorwen follows the boss through
// the aura card and leaves when it ends; enters mirroring at the mirror
// card and becomes the pacer when it ends, which becomes the circler when
// the last phase begins, which breaks away when the fight ends.
TEST_F(Stage07BossTest, PartnerChangesWithThePhases)
{
    Start(false, "BOSS", 5);
    Steps(2);
    ASSERT_NE(Partner("DORWEN1"), nullptr);
    RunToAttackFrame(150);
    EXPECT_EQ(Partner("DORWEN1")->x, gBoss.x);
    EXPECT_EQ(Partner("DORWEN1")->y, 240);
    gBoss.hp = 0;
    Step();
    EXPECT_EQ(gBoss.phasesLeft, 4);
    Steps(121);
    EXPECT_EQ(Partner("DORWEN1"), nullptr);

    ResetFight();
    Start(false, "BOSS", 3);
    RunToAttackFrame(5);
    gBoss.hp = 0;
    Step();
    Step();
    EXPECT_EQ(Partner("DORWEN2"), nullptr);
    ASSERT_NE(Partner("DORWEN3"), nullptr);
    RunToAttackFrame(5);
    gBoss.hp = 0;
    Step();
    Step();
    EXPECT_EQ(Partner("DORWEN3"), nullptr);
    ASSERT_NE(Partner("DORWEN4"), nullptr);
    RunToAttackFrame(5);
    gBoss.hp = 0;
    Step();
    Step();
    EXPECT_EQ(gBoss.defeated, 1);
    EXPECT_EQ(Partner("DORWEN4"), nullptr);
    EXPECT_FALSE(EffectsOfKind("BOSSBREAKB").empty());
}

// While a card runs the followers cannot be destroyed: every hit is undone
// within the frame.
TEST_F(Stage07BossTest, PartnersCannotBeDestroyedWhileTheCardRuns)
{
    struct Case {
        bool lapTwo;
        int32_t phase;
        const char* pattern;
    };
    for (const Case c : {Case{false, 5, "DORWEN1"}, Case{true, 1, "DORWEN4"}}) {
        ResetFight();
        gGameStatus.practice = 1;
        Start(c.lapTwo, "BOSS", c.phase);
        Steps(181 + 150);
        Enemy* partner = Partner(c.pattern);
        ASSERT_NE(partner, nullptr) << c.pattern;
        const int32_t protects = Plays("PROTECT");
        partner->hp = -20;
        Step();
        ASSERT_EQ(Partner(c.pattern), partner) << c.pattern;
        EXPECT_EQ(partner->hp, 5000) << c.pattern;
        EXPECT_EQ(Plays("PROTECT") - protects, 1) << c.pattern;
    }
}

// Broken for good, the pacer makes the boss fire every 5 frames (LAP 2:
// every 3) without the pause of the whole partner's bursts.
TEST_F(Stage07BossTest, BrokenPacerMakesTheBossFireWithoutPause)
{
    struct Case {
        bool lapTwo;
        int32_t period;
        int32_t perFan;
    };
    for (const Case c : {Case{false, 5, 5}, Case{true, 3, 10}}) {
        ResetFight();
        Start(c.lapTwo, "BOSS", 2);
        Step();
        SpawnEnemy(gBoss.x, gBoss.y, "DORWEN3", "DORWEN", 8, EnemyBreakBlue, 0, 0, 0);
        RunToAttackFrame(201);
        Enemy* pacer = Partner("DORWEN3");
        ASSERT_NE(pacer, nullptr);
        pacer->hp = 1799;
        Step();
        EXPECT_EQ(gBoss.vars[0], 1.0);
        EXPECT_EQ(pacer->intangible, 1);
        const int32_t before = gBulletManager.nextId;
        gEnemyManager.Clear();
        Steps(60);
        EXPECT_EQ(gBulletManager.nextId - before, 60 / c.period * c.perFan) << c.lapTwo;
    }
}

// The partner figure of the dialogue cannot be shot, walks to (320, 166)
// once the dialogue is past its second line, and flies off as Tovin when it
// is over.
TEST_F(Stage07BossTest, PartnerFigureWalksInAndFliesOff)
{
    gTalk.active = 1;
    gTalk.lineIndex = 2;
    Enemy* figure = SpawnEnemy(616, 240, "TOVIN", "DORWEN", 8, EnemyBreakBlue, 0, 0, 0);
    Steps(100);
    EXPECT_EQ(figure->shotRadius, 0.0);
    EXPECT_EQ(figure->playerRadius, 0.0);
    EXPECT_NEAR(figure->x, 320, 4);  // 89/90 of the way
    EXPECT_NEAR(figure->y, 166, 2);
    gTalk.active = 0;
    Step();
    EXPECT_EQ(figure->image, gImageRegistry.Get("ETOVINDOT"));
    Steps(88);
    ASSERT_EQ(gEnemyManager.enemyCount, 1);
    Step();
    EXPECT_EQ(gEnemyManager.enemyCount, 0);
}

// Phases that neither lap has leave the boss idle.
TEST_F(Stage07BossTest, PhaseWithoutACaseDoesNothing)
{
    struct Case {
        bool lapTwo;
        const char* kind;
        int32_t phases;
    };
    for (const Case c : {Case{false, "BOSS", 99}, Case{true, "BOSS", 7}, Case{true, "MIDDLE", 3},
                         Case{false, "MIDDLE1", 1}}) {
        ResetFight();
        gStageState.lapTwo = c.lapTwo ? 1 : 0;
        StartBossFight(c.phases, 1, 0, c.kind, FighterGroupName(FighterGroup::TovinDorwen));
        Steps(5);
        EXPECT_EQ(gBoss.phaseStarted, 0) << c.kind << " " << c.phases;
        EXPECT_EQ(gBoss.present, 1) << c.kind << " " << c.phases;
    }
}

// Spell practice's OVERDRIVE mode: counted in SpellsSP, the pair cut-in of
// Tamsu and Dorwen and Tovin's own, both partners from above the field; the
// boss is shielded while Dorwen is whole and open once she is broken; its
// end ends the fight without a drop.
TEST_F(Stage07BossTest, OverdriveStartedDirectly)
{
    for (const char* picture : {"tamsu09", "dorwen03", "tovin06"})
        ASSERT_TRUE(WriteTestPng(dir->Path() + "/GameData/img/player/char/" + picture + ".png", 8, 8));
    gGameStatus.practice = 1;
    gStageState.overdrive = 1;
    gPlayer.focusInverted = 1;
    gStageState.lapTwo = 1;
    WaitInPracticeScript();
    StartBossFight(99, 1, gImageRegistry.Get("ETOVINDOT"), "BOSS", FighterGroupName(FighterGroup::TovinDorwen));
    Step();
    EXPECT_EQ(gBoss.maxHp, 150);
    EXPECT_EQ(gBoss.GetBonus(), 9999999999);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * kStage07OverdriveCard), 1);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kStage07OverdriveCard), 0);
    ASSERT_EQ(EffectsOfKind("CUTINDB").size(), 1u);
    ASSERT_EQ(EffectsOfKind("CUTIN").size(), 1u);
    EXPECT_GT(gBoss.extraImages[2], 0);
    EXPECT_EQ(EffectsOfKind("CUTIN")[0]->image, gBoss.extraImages[2]);
    ASSERT_NE(Partner("DORWENOD"), nullptr);
    ASSERT_NE(Partner("TAMSUOD"), nullptr);
    Steps(180 + 300);
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_GT(BulletsWithBehaviour("ECHO"), 0);
    Partner("DORWENOD")->hp = 3199;
    Step();
    EXPECT_EQ(gBoss.invulnerable, 0);
    ExpectOverdriveEndsTheFight(kStage07OverdriveCard);
    Step();
    EXPECT_EQ(Partner("DORWENOD"), nullptr);
    EXPECT_EQ(Partner("TAMSUOD"), nullptr);
}

// Phase 6's first block draws, per knife, the distance, the direction and
// the turn, then the heading.
TEST_F(Stage07BossTest, KnivesRoundTheBossDrawInOrder)
{
    Start(false, "BOSS", 6);
    RunToAttackFrame(151);
    RngSeed(21);
    const int32_t distance = RngNextInt(100);
    const int32_t direction = RngNextInt(360);
    const int32_t turn = RngNextInt(1);
    const int32_t heading = RngNextInt(360);
    RngSeed(21);
    const int32_t before = gBulletManager.bulletCount;
    Stage07UpdateBoss(gBoss);
    ASSERT_EQ(gBulletManager.bulletCount, before + 1);
    const Bullet& knife = gBulletManager.bullets[before];
    EXPECT_EQ(gBoss.vars[0], distance);
    EXPECT_EQ(gBoss.vars[2], turn);
    EXPECT_NEAR(knife.x, gBoss.x + std::cos(direction * kDegToRad) * distance, 1e-6);
    EXPECT_NEAR(knife.angle, heading * kDegToRad, 1e-9);
    EXPECT_NEAR(knife.turnRate, (turn == 0 ? 1.25 : -1.25) * kDegToRad, 1e-9);
    EXPECT_EQ(knife.behaviour, "ZOMBIE");
    EXPECT_EQ(knife.param, 1);
}

}  // namespace
