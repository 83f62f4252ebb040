// Stage 9's fight as the hook runs it: the phase order on both laps with the
// card each declares, the mid-fight dialogue after the first card, the
// time-outs and drops, the revivals, the fire rings, the last card's bell
// and the OVERDRIVE card started directly.
#include "play/boss_fight.h"
#include "play/effect.h"
#include "play/fighter_names.h"
#include "play/game_status.h"
#include "play/player.h"
#include "play/spell_cards.h"
#include "play/talk.h"
#include "services/registries.h"
#include "stages/stage09/stage09.h"
#include "stages/stage09/stage09_boss.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"
#include "tests/stages/stage_row_fight_fixture.h"
#include "tests/stages/stage_fixture.h"

#include <string>
#include <vector>

namespace {

constexpr int32_t kPlain = kPlainPhase;

constexpr int32_t kStage09Cards[] = {
    kStage09SparkCard,         kStage09PhoenixCard,       kStage09FrogCard,         kStage09WallCard,
    kStage09BellCard,          kStage09SparkCardLapTwo,   kStage09PhoenixCardLapTwo, kStage09FrogCardLapTwo,
    kStage09WallCardLapTwo,    kStage09BellCardLapTwo,    kStage09OverdriveCard};

// The phases between the cards stand 60 frames (after a card: 180, the
// revival), the cards 181, and the last card revives for 241 frames and
// declares 180 frames before its attack; a boss without hit points falls
// in the next frame. The dialogue after the first card ends at once here.
std::vector<PhaseSeen> Phases(int32_t first)
{
    const int32_t cards[] = {first, first + 1, first + 2, first + 3, first + 4};
    return {{10, kPlain, 61},   {9, kPlain, 61},  {8, cards[0], 182}, {7, kPlain, 61},  {6, cards[1], 182},
            {5, kPlain, 181},   {4, cards[2], 182}, {3, kPlain, 181}, {2, cards[3], 182}, {1, cards[4], 422}};
}

const FightCase kFights[] = {
    {"LAP 1", false, "BOSS", 10, 5, Phases(kStage09SparkCard)},
    {"LAP 2", true, "BOSS", 10, 5, Phases(kStage09SparkCardLapTwo)},
};

class Stage09BossTest : public StageRowFightTest {
protected:
    Stage09BossTest() : StageRowFightTest(9) {}

    // The stage's bullets and fight; the script only waits for the fight
    // and ends the dialogue the fight opens.
    void ResetFight() override
    {
        StageRowFightTest::ResetFight();
        gStageState.stageClock = 3001;
        gStageHooks[8] = {Stage09UpdateBullet, EmptyStageHook, EndDialogueAtOnce, EmptyStageHook,
                          EmptyStageHook,      EmptyStageHook, Stage09UpdateBoss};
    }

    void Reset() { ResetFight(); }

    static void Start(bool lapTwo, int32_t phases)
    {
        StartFight(lapTwo, "BOSS", phases, 1, "FERATDOT", FighterName(Fighter::Ferat));
        gBoss.x = 224;
        gBoss.y = 136;
    }

    static void RunToStep(int32_t step, int32_t f)
    {
        RunToPhaseFrame(step, f);
    }
};

TEST_F(Stage09BossTest, EachLapGoesThroughItsPhasesCountingEachCardOnce)
{
    ExpectFights(kFights, kStage09Cards, false, "FERATDOT", FighterName(Fighter::Ferat));
}

TEST_F(Stage09BossTest, PlaybackCountsNoAttempts)
{
    ExpectFights(kFights, kStage09Cards, true, "FERATDOT", FighterName(Fighter::Ferat));
}

// Every phase times out on the last frame of its last second (60 x T + 59
// frames from its first); a card fails and drops its ring, the first card
// its extra life too. The last card's clock stands through its revival at
// 70 seconds with no frames left of the second, so the card's first frame
// already takes that second: it times out 60 x 70 + 1 frames after it.
TEST_F(Stage09BossTest, TimeOutsEndOnTheLastFrameAndCardsFail)
{
    struct Case {
        const char* name;
        bool lapTwo;
        int32_t phases;
        int32_t frames;
        int32_t card;
        int32_t scoreItems;
        int32_t extendItems;
        bool endsFight;
    };
    const Case cases[] = {
        {"opening attack", false, 10, 60 * 40 + 59, kPlain, 0, 0, false},
        {"LAP 2 first card", true, 8, 60 * 70 + 59, kStage09SparkCardLapTwo, 16, 1, false},
        {"LAP 1 third card", false, 4, 60 * 70 + 59, kStage09FrogCard, 16, 0, false},
        {"LAP 1 last card", false, 1, 241 + 60 * 70 + 1, kStage09BellCard, 16, 0, true},
    };
    for (const Case& c : cases) {
        Reset();
        gStageHooks[8].script = EmptyStageHook;  // the dialogue stays open
        Start(c.lapTwo, c.phases);
        EXPECT_EQ(RunUntilPhaseEnds(10000), c.frames) << c.name;
        EXPECT_EQ(gBoss.phasesLeft, c.phases - 1) << c.name;
        EXPECT_EQ(ItemsOfKind(ItemKindScore), c.scoreItems) << c.name;
        EXPECT_EQ(ItemsOfKind(ItemKindExtend), c.extendItems) << c.name;
        EXPECT_EQ(gBoss.defeated, c.endsFight ? 1 : 0) << c.name;
        if (c.card != kPlain) {
            EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * c.card), 1) << c.name;
            EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * c.card + 1), 0) << c.name;
        }
    }
}

// Outside practice the first card's end opens the dialogue, and the next
// phase waits for it with the boss shielded and out of sight; in practice
// the extra life still drops but the card's end is the end of the fight.
TEST_F(Stage09BossTest, FirstCardEndsInTheDialogueOrInPracticeTheFight)
{
    for (const bool practice : {false, true}) {
        Reset();
        gStageHooks[8].script = EmptyStageHook;
        gGameStatus.practice = practice ? 1 : 0;
        Start(false, 8);
        RunToStep(3, 1);
        gBoss.hp = 0;
        Step();
        const std::string label = practice ? "practice" : "play";
        EXPECT_EQ(gSaveFile.ReadInt(practice ? kSpellsPracticeFile : kSpellsFile, 2 * kStage09SparkCard + 1), 1)
            << label;
        EXPECT_EQ(ItemsOfKind(ItemKindExtend), 1) << label;
        EXPECT_EQ(gBoss.y, -9999) << label;
        EXPECT_EQ(gTalk.active, practice ? 0 : 1) << label;
        EXPECT_EQ(gBoss.defeated, practice ? 1 : 0) << label;
        if (practice)
            continue;
        Steps(30);
        EXPECT_EQ(gBoss.phasesLeft, 7);
        EXPECT_EQ(gBoss.phaseStarted, 0);
        EXPECT_EQ(gBoss.invulnerable, 1);
        gTalk.Reset();
        Step();
        EXPECT_EQ(gBoss.phaseStarted, 1);
        EXPECT_EQ(gBoss.hp, 800);
    }
}

// After a card the boss comes back where she stood: the revival's effects
// at entry frame 60, the boss placed on its last frame.
TEST_F(Stage09BossTest, RevivalsBringTheBossBack)
{
    Start(false, 5);
    gBoss.y = -9999;
    Steps(59);
    EXPECT_TRUE(EffectsOfKind("REFRAME").empty());
    Step();
    EXPECT_EQ(EffectsOfKind("REFRAME").size(), 1u);
    EXPECT_EQ(EffectsOfKind("POWER").size(), 1u);
    Steps(119);
    EXPECT_EQ(gBoss.y, -9999);
    Step();
    EXPECT_EQ(gBoss.x, 224);
    EXPECT_EQ(gBoss.y, 136);
    EXPECT_EQ(gBoss.phaseStep, 3);
    EXPECT_EQ(gBoss.invulnerable, 0);
}

// The last card: 750 hit points and a standing clock while the boss
// revives (no time-out even at 0 seconds, the fraction being 0), then the
// card with 1200 and its own 70 seconds.
TEST_F(Stage09BossTest, LastCardRevivesWithAStandingClock)
{
    Start(true, 1);
    gBoss.y = -9999;
    Steps(100);
    EXPECT_EQ(gBoss.hp, 750);
    EXPECT_EQ(gBoss.time, 70);
    EXPECT_EQ(gBoss.invulnerable, 1);
    gBoss.time = 0;
    Step();
    EXPECT_EQ(gBoss.phasesLeft, 1);
    RunToStep(1, 2);
    EXPECT_EQ(gBoss.maxHp, 1200);
    EXPECT_EQ(gBoss.x, 224);
    EXPECT_EQ(gBoss.y, 180);
    EXPECT_EQ(std::string(gBoss.spellName), SpellCardAt(kStage09BellCard)->name);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kStage09BellCardLapTwo), 1);
    RunToStep(3, 120);
    int32_t rim = 0;
    int32_t clapper = 0;
    for (const Bullet& b : NextVolley()) {
        rim += b.uncancellable != 0 && b.red == 128 ? 1 : 0;
        clapper += b.uncancellable != 0 && b.red == 255 ? 1 : 0;
    }
    EXPECT_EQ(rim, 192);
    EXPECT_EQ(clapper, 61);
}

// Ring 0 grows 6.5 pixels a frame to 383.5; LAP 1 puts it out at the end
// of its 300-frame cycle, LAP 2 keeps it while ring 1 grows and puts both
// out at 390.
TEST_F(Stage09BossTest, FireRingsGrowAndGoOutByLap)
{
    struct Case {
        bool lapTwo;
        int32_t at;  // the cycle counter var 6 in the frame
        double ring0, ring1;  // after it
    };
    const Case cases[] = {
        {false, 240, 0.0, 0.0},   {false, 298, 377.0, 0.0},   {false, 299, 0.0, 0.0},
        {true, 299, 383.5, 0.0},  {true, 388, 383.5, 377.0}, {true, 389, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        Reset();
        Start(c.lapTwo, 9);
        RunToStep(3, 0);
        for (int32_t i = 0; i < 1000 && gBoss.vars[6] != c.at; ++i)
            Step();
        ASSERT_EQ(gBoss.vars[6], c.at);
        Step();
        EXPECT_EQ(gBoss.vars[0], c.ring0) << c.lapTwo << " " << c.at;
        EXPECT_EQ(gBoss.vars[7], c.ring1) << c.lapTwo << " " << c.at;
        if (c.at == 240)
            EXPECT_EQ(EffectsOfKind("FIRERING").size(), 1u);
    }
}

// The first card's sweep: its start drawn at frame 180 (135 degrees past
// the player, give or take 5), then bursts of 5 (LAP 2: a stone and two
// sparks) of drawn speeds, on even frames from 182 (LAP 2: every frame).
TEST_F(Stage09BossTest, SparkSweepsStartPastThePlayerAndBurst)
{
    for (const bool lapTwo : {false, true}) {
        Reset();
        Start(lapTwo, 8);
        RunToStep(3, 180);
        Step();
        EXPECT_EQ(gBoss.x, 224);
        EXPECT_NEAR(gBoss.y, 240, 1);  // the move's last step is cut toward zero
        EXPECT_GE(gBoss.vars[0], 220.0) << lapTwo;
        EXPECT_LE(gBoss.vars[0], 229.0) << lapTwo;
        Steps(lapTwo ? 0 : 1);
        const std::vector<Bullet> burst = NextVolley();
        ASSERT_EQ(burst.size(), lapTwo ? 3u : 5u) << lapTwo;
        EXPECT_EQ(burst[0].behaviour, lapTwo ? "STONE" : "NORMAL");
        // 1 + n / 10 with n drawn from 0..30, both ends included.
        for (const Bullet& b : burst) {
            EXPECT_GE(b.speed, 1.0);
            EXPECT_LE(b.speed, 4.0 + 1e-6);
        }
    }
}

// OVERDRIVE from spell practice: no damage before the first walls at frame
// 240, a row of 53 and a column of 64 hidden fire bullets, and its end ends
// the fight without a drop.
TEST_F(Stage09BossTest, OverdriveStartedDirectlyEndsTheFight)
{
    StartOverdrive(gImageRegistry.Get("FERATDOT"), FighterName(Fighter::Ferat),
                   "GameData/img/enemy/boss/char/ferat02.png", 950);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * kStage09OverdriveCard), 1);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kStage09OverdriveCard), 0);
    RunToStep(3, 240);
    EXPECT_EQ(gBoss.invulnerable, 1);
    const std::vector<Bullet> walls = NextVolley();
    EXPECT_EQ(gBoss.invulnerable, 0);
    ASSERT_EQ(walls.size(), 117u);
    EXPECT_EQ(walls[0].collidable, 0);
    EXPECT_EQ(walls[0].alpha, 0);
    EXPECT_EQ(walls[53].param, 1);
    EXPECT_EQ(EffectsOfKind("FIRELINE2").size(), 1u);
    ExpectOverdriveEndsTheFight(kStage09OverdriveCard);
}

// Normal play on LAP 2 ends the fight at phase 1; LAP 1 has no phase 99.
TEST_F(Stage09BossTest, PhaseNinetyNineOnlyOnLapTwo)
{
    Start(false, 99);
    Steps(5);
    EXPECT_EQ(gBoss.phaseStarted, 0);
}

}  // namespace
