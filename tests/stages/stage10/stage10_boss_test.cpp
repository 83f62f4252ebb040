// Stage 10's fights as the hook runs them: the robot midboss's phases on
// both laps, its time-outs and its explosion's drop, and the timings of its
// volleys.
#include "play/boss_fight.h"
#include "play/effect.h"
#include "play/fighter_names.h"
#include "play/game_status.h"
#include "play/player.h"
#include "play/spell_cards.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage10/stage10.h"
#include "stages/stage10/stage10_boss.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"
#include "tests/stages/stage_fixture.h"

#include <utility>
#include <vector>

namespace {

constexpr int32_t kPlain = kPlainPhase;

// Every entry lasts 60 frames; a robot without hit points falls in the
// first attack frame.
const FightCase kMidbossFights[] = {
    {"LAP 1 midboss", false, "MIDDLE", 3, 0, {{3, kPlain, 61}, {2, kPlain, 61}, {1, kPlain, 61}}},
    {"LAP 2 midboss", true, "MIDDLE", 3, 0, {{3, kPlain, 61}, {2, kPlain, 61}, {1, kPlain, 61}}},
};

constexpr int32_t kStage10Cards[] = {kStage10RootCard,       kStage10RingCard,          kStage10LatticeCard,
                                     kStage10SphereCard,     kStage10RootCardLapTwo,    kStage10BorderCard,
                                     kStage10LatticeCardLapTwo, kStage10SphereCardLapTwo, kStage10OverdriveCard};

// Dalme stands 60 frames before her first attack and flies 90 before the
// others; a card's intro lasts 180 frames (the attack then starts at frame
// 1); the last card's interlude of 180 frames and flight of 120 come first.
const FightCase kBossFights[] = {
    {"LAP 1 boss", false, "BOSS", 7, 4,
     {{7, kPlain, 61},
      {6, kStage10RootCard, 182},
      {5, kPlain, 91},
      {4, kStage10RingCard, 182},
      {3, kPlain, 91},
      {2, kStage10LatticeCard, 182},
      {1, kStage10SphereCard, 181 + 120}}},
    {"LAP 2 boss", true, "BOSS", 7, 4,
     {{7, kPlain, 61},
      {6, kStage10RootCardLapTwo, 182},
      {5, kPlain, 91},
      {4, kStage10BorderCard, 182},
      {3, kPlain, 91},
      {2, kStage10LatticeCardLapTwo, 182},
      {1, kStage10SphereCardLapTwo, 181 + 120}}},
};

class Stage10BossTest : public Stage01FightTest {
protected:
    void ResetFight() override
    {
        Stage01FightTest::ResetFight();
        gStageState.stage = 10;
        gStageHooks[9] = {Stage10UpdateBullet, Stage10UpdateLaser, EmptyStageHook, EmptyStageHook,
                          EmptyStageHook,      EmptyStageHook,     Stage10UpdateBoss};
    }

    void Reset() { ResetFight(); }

    static void StartDalme(bool lapTwo, int32_t phases)
    {
        StartFight(lapTwo, "BOSS", phases, 4, "DALMEDOT", FighterName(Fighter::Dalme));
        gBoss.x = 224;
        gBoss.y = 136;
    }

    static void StartRobot(bool lapTwo, int32_t phases)
    {
        StartFight(lapTwo, "MIDDLE", phases, 0, "MB1DOT", Stage10::kMidbossName);
    }

    // The attack frames in which the next `frames` frames fired.
    static std::vector<int32_t> VolleyFrames(int32_t frames)
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < frames; ++i) {
            const int32_t f = gBoss.phaseFrame;
            const int32_t before = gBulletManager.nextId;
            Step();
            if (gBulletManager.nextId != before)
                out.push_back(f);
        }
        return out;
    }
};

TEST_F(Stage10BossTest, RobotGoesThroughItsThreePhases)
{
    ExpectFights(kMidbossFights, {}, false, "MB1DOT", Stage10::kMidbossName);
}

TEST_F(Stage10BossTest, DalmeGoesThroughHerPhasesCountingEachCardOnce)
{
    ExpectFights(kBossFights, kStage10Cards, false, "DALMEDOT", FighterName(Fighter::Dalme));
}

TEST_F(Stage10BossTest, PlaybackCountsNoAttempts)
{
    ExpectFights(kBossFights, kStage10Cards, true, "DALMEDOT", FighterName(Fighter::Dalme));
}

// The first phase flies the robot in from above the field; the later ones
// start where it stands. Every entry is shielded.
TEST_F(Stage10BossTest, OnlyTheFirstEntryFliesIn)
{
    StartRobot(false, 3);
    Step();
    EXPECT_LT(gBoss.y, 0);
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_EQ(gBoss.facing, 6);
    RunToAttackFrame(0);
    EXPECT_EQ(gBoss.x, 224);
    EXPECT_GT(gBoss.y, 120);  // easing in toward 136
    EXPECT_EQ(gBoss.invulnerable, 0);
    EXPECT_EQ(gBoss.bodyRadius, 45.0);
    EXPECT_EQ(gBoss.shotRadius, 100.0);

    Reset();
    StartRobot(true, 2);
    gBoss.x = 100;
    gBoss.y = 300;
    RunToAttackFrame(0);
    EXPECT_EQ(gBoss.x, 100);
    EXPECT_EQ(gBoss.y, 300);
}

// LAP 1's bursts: every 2 frames from 62 to 90, every 10 until 120, then
// every 2 again; phases 3 and 2 fire on every even frame from 62.
TEST_F(Stage10BossTest, VolleysStartAfterTheAimAndBurstsAlternateTheirRate)
{
    std::vector<int32_t> bursts;
    for (int32_t f = 62; f <= 90; f += 2)
        bursts.push_back(f);
    for (const int32_t f : {100, 110, 120, 122, 124})
        bursts.push_back(f);
    StartRobot(false, 1);
    RunToAttackFrame(0);
    EXPECT_EQ(VolleyFrames(125), bursts);

    Reset();
    StartRobot(false, 3);
    RunToAttackFrame(0);
    EXPECT_EQ(VolleyFrames(67), (std::vector<int32_t>{62, 64, 66}));
    EXPECT_EQ(gBulletManager.bulletCount, 3 * 15);
    // Each volley is 0.1 faster.
    EXPECT_NEAR(gBoss.vars[0], 0.3, 1e-6);
}

// A time-out counts on the last frame of the last second (the clock runs
// from the entry on); the last phase then explodes just as when shot down.
TEST_F(Stage10BossTest, TimeOutsEndPhasesAndTheLastOneExplodes)
{
    struct Case {
        int32_t phases;
        int32_t scoreItems;
        bool endsFight;
    };
    for (const Case c : {Case{3, 0, false}, Case{1, 40, true}}) {
        Reset();
        StartRobot(false, c.phases);
        EXPECT_EQ(RunUntilPhaseEnds(10000), 60 * 40 + 59) << c.phases;
        EXPECT_EQ(ItemsOfKind(ItemKindScore), c.scoreItems) << c.phases;
        EXPECT_EQ(gBoss.defeated, c.endsFight ? 1 : 0) << c.phases;
    }
}

// The explosion: 40 score items over (164..284, 180..300), y drawn first,
// then an extra life at (224, 210) and a connect item at (224, 150); no
// spell cell is touched.
TEST_F(Stage10BossTest, ExplosionDropsScoreAnExtraLifeAndAConnectItem)
{
    StartRobot(false, 1);
    RunToAttackFrame(1);
    gBulletManager.ClearAll();
    gBoss.hp = 0;
    const std::vector<int32_t> draws = SeededDraws(21, 120, 2);
    Step();
    EXPECT_EQ(gBoss.defeated, 1);
    EXPECT_EQ(gBoss.present, 0);
    EXPECT_EQ(Plays("BEXPLODE"), 1);
    std::vector<Item*> items = Items();
    ASSERT_GE(items.size(), 42u);
    EXPECT_EQ(std::pair(items[0]->x, items[0]->y), std::pair(164.0 + draws[1], 180.0 + draws[0]));
    EXPECT_EQ(items[40]->kind, ItemKindExtend);
    EXPECT_EQ(std::pair(items[40]->x, items[40]->y), std::pair(224.0, 210.0));
    EXPECT_EQ(items[41]->kind, ItemKindConnect);
    EXPECT_EQ(std::pair(items[41]->x, items[41]->y), std::pair(224.0, 150.0));
}

// A time-out counts on the last frame of the last second; cards then fail,
// write their attempt but no capture, and drop their ring of 16. LAP 2's
// opening attack lasts 99 seconds, LAP 1's 40.
TEST_F(Stage10BossTest, DalmeTimeOutsEndOnTheLastFrameAndCardsFail)
{
    struct Case {
        const char* name;
        bool lapTwo;
        int32_t phases;
        int32_t frames;  // from the phase's first frame to its last
        int32_t card;
        bool endsFight;
    };
    const Case cases[] = {
        {"LAP 1 opening", false, 7, 60 * 40 + 59, kPlain, false},
        {"LAP 2 opening", true, 7, 60 * 99 + 59, kPlain, false},
        {"LAP 1 roots", false, 6, 60 * 70 + 59, kStage10RootCard, false},
        {"LAP 2 borders", true, 4, 60 * 70 + 59, kStage10BorderCard, false},
        // The interlude holds the timer at 70 for its 181 frames (its
        // fraction at 0); the card's 70 seconds then run out 4200 frames on.
        {"LAP 1 sphere", false, 1, 181 + 60 * 70, kStage10SphereCard, true},
    };
    for (const Case& c : cases) {
        Reset();
        StartDalme(c.lapTwo, c.phases);
        EXPECT_EQ(RunUntilPhaseEnds(10000), c.frames) << c.name;
        EXPECT_EQ(gBoss.phasesLeft, c.phases - 1) << c.name;
        EXPECT_EQ(Plays("FAILED"), c.card == kPlain ? 0 : 1) << c.name;
        EXPECT_EQ(gBoss.defeated, c.endsFight ? 1 : 0) << c.name;
        if (c.card == kPlain)
            continue;
        EXPECT_EQ(ItemsOfKind(ItemKindScore), 16) << c.name;
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * c.card), 1) << c.name;
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * c.card + 1), 0) << c.name;
    }
}

// Kept as the fight has it: LAP 1's lattice card shows its result twice and
// pays the carried connect bonus (1.25 x, here 1000) twice; LAP 2's once.
TEST_F(Stage10BossTest, LapOneLatticeCardEndsWithTwoResults)
{
    struct Case {
        bool lapTwo;
        size_t results;
        int64_t connectPaid;
    };
    for (const Case c : {Case{false, 2, 2 * 1250}, Case{true, 1, 1250}}) {
        int64_t gain[2] = {};
        for (const int32_t carried : {0, 1000}) {
            Reset();
            StartDalme(c.lapTwo, 2);
            RunToAttackFrame(1);
            gBulletManager.ClearAll();
            gBoss.connectBonus = carried;
            const int64_t score = gGameStatus.score;
            gBoss.hp = 0;
            Step();
            gain[carried != 0 ? 1 : 0] = gGameStatus.score - score;
        }
        EXPECT_EQ(gBoss.phasesLeft, 1);
        const int32_t card = c.lapTwo ? kStage10LatticeCardLapTwo : kStage10LatticeCard;
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * card + 1), 1) << c.lapTwo;
        EXPECT_EQ(EffectsOfKind("SPELLGET").size(), c.results) << c.lapTwo;
        EXPECT_EQ(gain[1] - gain[0], c.connectPaid) << c.lapTwo;
    }
}

// The last card's interlude: the gauge stays full whatever it takes and the
// timer stands; in practice it lasts 30 frames instead of 180.
TEST_F(Stage10BossTest, SphereInterludeCannotBeHurtAndIsShortInPractice)
{
    StartDalme(false, 1);
    for (int32_t i = 0; i < 100; ++i) {
        gBoss.hp = 10;
        Step();
    }
    EXPECT_EQ(gBoss.hp, 750);
    EXPECT_EQ(gBoss.time, 70);
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_EQ(gBoss.phaseStep, 0);

    Reset();
    gGameStatus.practice = 1;
    StartDalme(false, 1);
    Steps(31);
    EXPECT_EQ(gBoss.phaseStep, 1);
    EXPECT_EQ(gBoss.maxHp, 1875);
    gGameStatus.practice = 0;
}

// Spell practice's OVERDRIVE mode: its own cut-in picture, no damage before
// the first beam at frame 120, and its end ends the fight without a drop.
TEST_F(Stage10BossTest, OverdriveStartedDirectlyEndsTheFight)
{
    StartOverdrive(gImageRegistry.Get("DALMEDOT"), FighterName(Fighter::Dalme),
                   "GameData/img/enemy/boss/char/dalme05.png", 1000);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * kStage10OverdriveCard), 1);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kStage10OverdriveCard), 0);
    RunToAttackFrame(120);
    EXPECT_EQ(gBoss.invulnerable, 1);
    Step();
    EXPECT_EQ(gBoss.invulnerable, 0);
    EXPECT_EQ(gBulletManager.laserCount, 1);
    ExpectOverdriveEndsTheFight(kStage10OverdriveCard);
}

// OVERDRIVE's four roots lie turned by a half, a quarter, none and three
// quarters of a turn, the game's single-precision turns.
TEST_F(Stage10BossTest, OverdriveRootsLieAtTheGamesTurns)
{
    StartOverdrive(gImageRegistry.Get("DALMEDOT"), FighterName(Fighter::Dalme),
                   "GameData/img/enemy/boss/char/dalme05.png", 1000);
    std::vector<double> turns;
    for (int32_t f : {120, 210, 300, 390}) {
        RunToAttackFrame(f);
        Step();
        turns.push_back(EffectsOfKind("HOTOROOT").back()->param);
    }
    EXPECT_EQ(turns, (std::vector<double>{kHalfTurn, kQuarterTurn, 0.0, kThreeQuarterTurn}));
}

// Normal play on LAP 2 ends the fight at phase 1; LAP 1 has no phase 99.
TEST_F(Stage10BossTest, PhaseNinetyNineOnlyOnLapTwo)
{
    StartDalme(false, kOverdrivePhase);
    Steps(5);
    EXPECT_EQ(gBoss.phaseStarted, 0);
}

}  // namespace
