// Stage 8's fights as the hook runs them: the phase order of the midboss
// and of the boss on both laps with the card each declares, the time-outs
// and the timer-fraction test, the survival card's own end, the drops,
// the Spells cells (nothing written in playback) and the OVERDRIVE card
// with the partner.
#include "play/boss_fight.h"
#include "play/fighter_names.h"
#include "play/player.h"
#include "play/spell_cards.h"
#include "services/registries.h"
#include "stages/stage08/stage08_boss.h"
#include "stages/common/stage_common.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"
#include "tests/stages/stage_row_fight_fixture.h"

#include <string>
#include <vector>

namespace {

constexpr int32_t kStage08Cards[] = {kStage08MidbossCard,       kStage08SweepCard,       kStage08CharmCard,
                                     kStage08StoneCard,         kStage08MidbossCardLapTwo, kStage08SweepCardLapTwo,
                                     kStage08CharmCardLapTwo,   kStage08StoneCardLapTwo,   kStage08OverdriveCard};

class Stage08BossTest : public StageRowFightTest {
protected:
    Stage08BossTest() : StageRowFightTest(8) {}

    static void StartMidboss(bool lapTwo, int32_t phases)
    {
        StartFight(lapTwo, "MIDDLE", phases, 1, "ETORBDOT", FighterName(Fighter::Torb));
    }

    static void StartBoss(bool lapTwo, int32_t phases)
    {
        StartFight(lapTwo, "BOSS", phases, 3, "EKESUDOT", FighterName(Fighter::Kesu));
    }

    static std::vector<PhaseSeen> Through() { return FightThrough(kSpellsFile, kStage08Cards); }
};

// The intros: 30 frames (the dash), 181 (every card), 60 (phase 6), 90 (phases
// 4 and 2; LAP 2's phase 4: 60); a boss without hit points falls in the
// attack's first frame, except on the survival card, which waits 121 frames
// before it is declared and then lasts its 65 seconds whatever its hit
// points. In playback no attempt is counted.
TEST_F(Stage08BossTest, EachFightGoesThroughItsPhasesCountingEachCardOnce)
{
    const FightCase midbosses[] = {
        {"midboss LAP 1", false, "MIDDLE", 2, 1, {{2, kPlainPhase, 31}, {1, kStage08MidbossCard, 182}}},
        {"midboss LAP 2", true, "MIDDLE", 2, 1, {{2, kPlainPhase, 31}, {1, kStage08MidbossCardLapTwo, 182}}},
    };
    const FightCase bosses[] = {
        {"boss LAP 1", false, "BOSS", 6, 3,
         {{6, kPlainPhase, 61}, {5, kStage08SweepCard, 182}, {4, kPlainPhase, 91}, {3, kStage08CharmCard, 182},
          {2, kPlainPhase, 91}, {1, kStage08StoneCard, 121 + 3900}}},
        {"boss LAP 2", true, "BOSS", 6, 3,
         {{6, kPlainPhase, 61}, {5, kStage08SweepCardLapTwo, 182}, {4, kPlainPhase, 61},
          {3, kStage08CharmCardLapTwo, 182}, {2, kPlainPhase, 91}, {1, kStage08StoneCardLapTwo, 121 + 3900}}},
    };
    for (const bool playback : {false, true}) {
        ExpectFights(midbosses, kStage08Cards, playback, "ETORBDOT", FighterName(Fighter::Torb));
        ExpectFights(bosses, kStage08Cards, playback, "EKESUDOT", FighterName(Fighter::Kesu));
    }
}

// Shot down, the midboss leaves an Extend and a Connect item at the top
// centre after the ring of score items round her.
TEST_F(Stage08BossTest, MidbossCardDropsExtendAndConnectAtTheTop)
{
    StartMidboss(false, 1);
    Steps(182);
    gBoss.x = 100;
    gBoss.y = 300;
    gBoss.hp = 0;
    Step();
    EXPECT_EQ(gBoss.defeated, 1);
    EXPECT_EQ(ItemsOfKind(ItemKindScore), 16);
    ASSERT_EQ(ItemsOfKind(ItemKindExtend), 1);
    ASSERT_EQ(ItemsOfKind(ItemKindConnect), 1);
    for (const Item& item : gItemManager.items) {
        if (item.kind == ItemKindExtend || item.kind == ItemKindConnect)
            EXPECT_EQ(item.x, 224.0);
        if (item.kind == ItemKindScore)
            EXPECT_NEAR(item.x, 100.0, 51.0);
    }
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kStage08MidbossCard + 1), 1);
}

// The end test on the hook alone: hit points end every phase but the
// survival card; a time-out ends one only in the frame the fraction is
// exactly 1.0.
TEST_F(Stage08BossTest, PhasesEndByHitPointsOrOnTheLastFrameOfTheirTime)
{
    struct Case {
        const char* name;
        const char* kind;
        int32_t phase;
        int32_t hp, time;
        double fraction;
        bool ends;
    };
    const Case cases[] = {
        {"dash, time out mid-second", "MIDDLE", 2, 100, 0, 0.5, false},
        {"dash, time out", "MIDDLE", 2, 100, 0, 1.0, true},
        {"kunai, no hit points", "BOSS", 6, 0, 10, 30.0, true},
        {"sweep card, time out mid-second", "BOSS", 5, 100, 0, 59.0, false},
        {"sweep card, time out", "BOSS", 5, 100, 0, 1.0, true},
        {"survival card, no hit points", "BOSS", 1, 0, 10, 30.0, false},
        {"survival card, time out mid-second", "BOSS", 1, 100, 0, 2.0, false},
        {"survival card, time out", "BOSS", 1, 100, 0, 1.0, true},
    };
    for (const Case& c : cases) {
        ResetFight();
        StartFight(false, c.kind, c.phase, 3, "EKESUDOT", "");
        Steps(500);  // into the attack (the survival card's too)
        ASSERT_EQ(gBoss.phaseStep, 3) << c.name;
        gBoss.hp = c.hp;
        gBoss.time = c.time;
        gBoss.timerFraction = c.fraction;
        Stage08UpdateBoss(gBoss);
        EXPECT_EQ(gBoss.phasesLeft, c.ends ? c.phase - 1 : c.phase) << c.name;
    }
}

// Run to its time-out: the survival card pays its whole bonus (no decay)
// and counts a capture, drops its ring round the field's centre and ends
// the fight; with the bonus lost, or in playback, nothing is counted.
TEST_F(Stage08BossTest, SurvivalCardEndsOnlyByTimeWithItsOwnEnd)
{
    struct Case {
        const char* name;
        bool lapTwo;
        bool loseBonus;
        bool playback;
        int64_t paid;
        int32_t captures;
    };
    const Case cases[] = {
        {"LAP 1", false, false, false, 6000000, 1},
        {"LAP 2", true, false, false, 7000000, 1},
        {"bonus lost", false, true, false, 0, 0},
        {"playback", false, false, true, 6000000, 0},
    };
    for (const Case& c : cases) {
        ResetFight();
        gGameStatus.replaying = c.playback ? 1 : 0;
        StartBoss(c.lapTwo, 1);
        const int32_t k = c.lapTwo ? kStage08StoneCardLapTwo : kStage08StoneCard;
        Steps(120);
        EXPECT_EQ(gBoss.time, 65) << c.name;
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * k), 0) << c.name;  // declared in the next frame
        Step();
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * k), c.playback ? 0 : 1) << c.name;
        EXPECT_EQ(gBoss.bonusFrozen, 1) << c.name;
        Steps(180 + 120);
        EXPECT_EQ(gBoss.y, -9999) << c.name;
        EXPECT_EQ(gBulletManager.bulletCount, c.lapTwo ? 5 : 3) << c.name;
        EXPECT_EQ(EffectsOfKind("POISONS").size(), 1u) << c.name;
        if (c.loseBonus)
            gBoss.bonusFailed = 1;
        const int64_t score = gGameStatus.score;
        EXPECT_EQ(RunUntilPhaseEnds(5000), 3900 - 300) << c.name;
        EXPECT_EQ(gGameStatus.score - score, c.paid) << c.name;
        EXPECT_EQ(Plays("SPELLGET"), c.loseBonus ? 0 : 1) << c.name;
        EXPECT_EQ(Plays("FAILED"), 0) << c.name;
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * k + 1), c.captures) << c.name;
        EXPECT_EQ(gBoss.present, 0) << c.name;
        EXPECT_EQ(gBoss.defeated, 1) << c.name;
        EXPECT_EQ(gBoss.spellActive, 0) << c.name;
        EXPECT_EQ(gBulletManager.bulletCount, 0) << c.name;
        ASSERT_EQ(ItemsOfKind(ItemKindScore), 16) << c.name;
        for (const Item& item : gItemManager.items)
            if (item.kind == ItemKindScore)
                EXPECT_NEAR(item.x, 224.0, 51.0) << c.name;
    }
}

// In spell practice the survival card waits 30 frames, and its capture
// goes to the practice file.
TEST_F(Stage08BossTest, SurvivalCardInPracticeWaitsThirtyFrames)
{
    gGameStatus.practice = 1;
    StartBoss(true, 1);
    Steps(30);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * kStage08StoneCardLapTwo), 0);
    Step();
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * kStage08StoneCardLapTwo), 1);
    EXPECT_EQ(RunUntilPhaseEnds(5000), 3900);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * kStage08StoneCardLapTwo + 1), 1);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kStage08StoneCardLapTwo + 1), 0);
}

// The OVERDRIVE card: the partner comes with it, both pilots in the cut-in,
// the boss shielded until 120 of the attack; the partner hands its damage
// to her, and her end ends the fight and breaks the partner.
TEST_F(Stage08BossTest, OverdriveFightsWithThePartner)
{
    for (const char* path : {"GameData/img/player/char/kesu07.png", "GameData/img/player/char/torb03.png"})
        ASSERT_TRUE(WriteTestPng(dir->Path() + "/" + path, 8, 8));
    gGameStatus.practice = 1;
    gStageState.overdrive = 1;
    gPlayer.focusInverted = 1;
    StartBoss(true, kOverdrivePhase);
    Step();
    EXPECT_EQ(gBoss.maxHp, 1250);
    EXPECT_EQ(gBoss.time, 99);
    EXPECT_EQ(gBoss.GetBonus(), 9999999999);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * kStage08OverdriveCard), 1);
    ASSERT_EQ(gEnemyManager.enemyCount, 1);
    EXPECT_EQ(gEnemyManager.enemies[0].pattern, "TORBOD");
    const std::vector<const Effect*> cutIns = EffectsOfKind("CUTINDB");
    ASSERT_EQ(cutIns.size(), 1u);
    EXPECT_GT(gBoss.extraImages[0], 0);
    EXPECT_EQ(cutIns[0]->param, gBoss.extraImages[0]);  // her picture
    EXPECT_EQ(cutIns[0]->image, gBoss.extraImages[1]);  // his

    Steps(180 + 119);  // the intro, then f = 1..119 of the attack
    EXPECT_EQ(gBoss.invulnerable, 1);
    Step();
    EXPECT_EQ(gBoss.invulnerable, 0);
    // The partner is 120 frames into its first cycle: unshielded.
    Steps(1);
    const int32_t hp = gBoss.hp;
    gEnemyManager.enemies[0].hp -= 40;
    Step();
    EXPECT_EQ(gBoss.hp, hp - 40);

    ExpectOverdriveEndsTheFight(kStage08OverdriveCard);
    Step();
    EXPECT_EQ(gEnemyManager.enemyCount, 0);
    EXPECT_EQ(EffectsOfKind("BOSSBREAKB").size(), 2u);  // hers and the partner's
}

// The midboss's zigzag: where she stands after given frames of the attack,
// relative to where it began; every cycle ends where it began and the next
// one runs mirrored.
TEST_F(Stage08BossTest, DashFigureClosesAndMirrorsEachCycle)
{
    struct Case {
        bool lapTwo;
        int32_t frames, dx, dy;
    };
    const Case cases[] = {
        {false, 134, 0, -130}, {false, 147, 156, 0},   {false, 360, 0, 0}, {false, 360 + 147, -156, 0},
        {true, 134, -156, 0},  {true, 160, 156, 0},    {true, 522, 0, 0},  {true, 522 + 134, 156, 0},
    };
    for (const Case& c : cases) {
        ResetFight();
        StartMidboss(c.lapTwo, 2);
        Steps(30);
        ASSERT_EQ(gBoss.phaseStep, 3);
        const int32_t x = gBoss.x;
        const int32_t y = gBoss.y;
        Steps(c.frames);
        const std::string name = std::string(c.lapTwo ? "LAP 2 " : "LAP 1 ") + std::to_string(c.frames);
        EXPECT_EQ(gBoss.x - x, c.dx) << name;
        EXPECT_EQ(gBoss.y - y, c.dy) << name;
    }
}

// The first sweep of the LAP 1 sweeping card: cut to whole pixels she moves
// 12 a frame from 566, so only the volleys at f 168 .. 192 find her inside
// the field: five volleys of six charms.
TEST_F(Stage08BossTest, SweepThrowsOnlyInsideTheField)
{
    StartBoss(false, 5);
    Steps(181 + 150);  // the intro, then f = 1..150 of the attack
    EXPECT_EQ(gBoss.x, 566);
    EXPECT_EQ(gBoss.y, 80);
    const int32_t shots = Plays("SHOT");
    Steps(60);
    EXPECT_EQ(Plays("SHOT") - shots, 5);
    int32_t charms = 0;
    for (const Bullet& b : gBulletManager.bullets)
        charms += b.colour == 4 ? 1 : 0;
    EXPECT_EQ(charms, 5 * 6);
    EXPECT_EQ(gBoss.x, -118);  // at the start of the second sweep
    EXPECT_EQ(gBoss.y, 144);
}

}  // namespace
