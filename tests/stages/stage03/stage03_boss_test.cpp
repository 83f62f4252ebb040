// Stage 3's fight as the hook runs it: who fights each phase on both laps,
// the card each declares and the forced movement, the dialogue hold,
// time-outs, the attempt counts in and out of playback, the volleys of
// Ternia's attack, and the OVERDRIVE card started directly.
#include "play/boss_fight.h"
#include "play/fighter_names.h"
#include "play/player.h"
#include "services/registries.h"
#include "stages/stage03/stage03_boss.h"
#include "stages/common/stage_common.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"

#include <string>
#include <vector>

namespace {

constexpr int32_t kPlain = -1;
constexpr int32_t kCards[] = {kStage03ColumnsCard,       kStage03BellsCard,       kStage03SightsCard,
                              kStage03ColumnsCardLapTwo, kStage03BellsCardLapTwo, kStage03SightsCardLapTwo,
                              kStage03OverdriveCard};

enum Forced { None, Fast, Focus };

struct PhaseSeen {
    int32_t phase;
    int32_t card;    // k, from the attempt cell the phase raised
    int32_t frames;  // from the phase's first frame to its last
    std::string fighter;  // the name over the gauge in the attack
    Forced forced;        // the player's forced movement in the attack
    bool operator==(const PhaseSeen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PhaseSeen& p)
{
    return out << "{" << p.phase << ", " << p.card << ", " << p.frames << ", " << p.fighter << ", " << p.forced
               << "}";
}

// The attacks' intros last 240 (Holvina) and 271 (Ternia) frames, the
// sisters' cards 181, and the pair's card 300 plus a declaration of 120
// whose first frame is the intro's last; a boss without hit points falls in
// the next frame.
std::vector<PhaseSeen> ExpectedFight(int32_t columns, int32_t bells, int32_t sights)
{
    return {{5, kPlain, 241, FighterName(Fighter::Holvina), Fast},   {4, columns, 182, FighterName(Fighter::Holvina), Fast},
            {3, kPlain, 272, FighterName(Fighter::Ternia), Focus},   {2, bells, 182, FighterName(Fighter::Ternia), Focus},
            {1, sights, 421, FighterGroupName(FighterGroup::Sisters), None}};
}

class Stage03BossTest : public Stage01FightTest {
protected:
    void SetUp() override
    {
        savedRow_ = gStageHooks[2];
        Stage01FightTest::SetUp();
        UseStage03();
    }

    void TearDown() override
    {
        gStageHooks[2] = savedRow_;
        Stage01FightTest::TearDown();
    }

    void ResetStage03()
    {
        ResetFight();
        UseStage03();
    }

    // Only the boss hook runs; the fight's bullets and lasers are gone as
    // soon as they are spawned (their kinds are the stage's own business),
    // so the field never fills.
    static void UseStage03()
    {
        gStageState.stage = 3;
        gStageHooks[2] = {[](Bullet& b) { b.dead = 1; }, [](Laser& l) { l.dead = 1; }, EmptyStageHook,
                          EmptyStageHook, EmptyStageHook, EmptyStageHook, Stage03UpdateBoss};
    }

    static void StartSisters(bool lapTwo, int32_t phases)
    {
        gStageState.lapTwo = lapTwo ? 1 : 0;
        WaitInPracticeScript();
        StartBossFight(phases, 3, gImageRegistry.Get("TERNIADOT"), "BOSS", FighterGroupName(FighterGroup::Sisters));
    }

    static std::vector<int32_t> Attempts(const char* file)
    {
        std::vector<int32_t> cells;
        for (const int32_t k : kCards)
            cells.push_back(gSaveFile.ReadInt(file, 2 * k));
        return cells;
    }

    // Runs the fight to its end, taking the boss's hit points as soon as an
    // attack has begun. The card of a phase is the one whose attempt cell
    // rose while it ran.
    static std::vector<PhaseSeen> FightThrough(const char* file)
    {
        std::vector<PhaseSeen> seen;
        std::vector<int32_t> cells = Attempts(file);
        int32_t phase = 0;
        for (int32_t frame = 0; frame < 5000 && gBoss.present != 0; ++frame) {
            if (gBoss.phasesLeft != phase) {
                phase = gBoss.phasesLeft;
                seen.push_back({phase, kPlain, 0, "", None});
            }
            PhaseSeen& p = seen.back();
            if (gBoss.phaseStep == 3) {
                gBoss.hp = 0;
                p.fighter = gBoss.displayName;
                p.forced = gPlayer.forceFast != 0 ? Fast : gPlayer.forceFocus != 0 ? Focus : None;
            }
            Step();
            ++p.frames;
            const std::vector<int32_t> now = Attempts(file);
            for (size_t i = 0; i < now.size(); ++i)
                if (now[i] != cells[i])
                    p.card = kCards[i];
            cells = now;
        }
        return seen;
    }

private:
    StageHooks savedRow_{};
};

TEST_F(Stage03BossTest, EachLapGoesThroughItsFivePhasesCountingEachCardOnce)
{
    struct Case {
        bool lapTwo;
        std::vector<PhaseSeen> expected;
    };
    const Case cases[] = {
        {false, ExpectedFight(kStage03ColumnsCard, kStage03BellsCard, kStage03SightsCard)},
        {true, ExpectedFight(kStage03ColumnsCardLapTwo, kStage03BellsCardLapTwo, kStage03SightsCardLapTwo)},
    };
    for (const Case& c : cases) {
        ResetStage03();
        StartSisters(c.lapTwo, 5);
        EXPECT_EQ(FightThrough(kSpellsFile), c.expected) << "LAP " << (c.lapTwo ? 2 : 1);
        for (const PhaseSeen& p : c.expected) {
            if (p.card != kPlain) {
                EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * p.card), 1) << "k " << p.card;
            }
        }
        EXPECT_EQ(gBoss.defeated, 1);
        EXPECT_EQ(gPlayer.forceFast, 0);
        EXPECT_EQ(gPlayer.forceFocus, 0);
    }
}

// Every declaration outside playback counts one attempt; in playback none.
TEST_F(Stage03BossTest, AttemptsRiseByOnePerDeclarationOutsidePlaybackOnly)
{
    const std::vector<int32_t> once{1, 1, 1, 0, 0, 0, 0};
    const std::vector<int32_t> twice{2, 2, 2, 0, 0, 0, 0};
    for (const auto& [replaying, expected] :
         {std::pair{0, once}, std::pair{1, once}, std::pair{0, twice}}) {
        gGameStatus.replaying = replaying;
        StartSisters(false, 5);
        const std::vector<PhaseSeen> seen = FightThrough(kSpellsFile);
        ASSERT_EQ(seen.size(), 5u);
        EXPECT_EQ(Attempts(kSpellsFile), expected) << "replaying " << replaying;
        EXPECT_EQ(Attempts(kSpellsPracticeFile), std::vector<int32_t>(std::size(kCards), 0));
    }
}

TEST_F(Stage03BossTest, FirstPhaseOnlyHoldsTheBossWhileTheDialogueRuns)
{
    StartSisters(false, 5);
    gTalk.active = 1;
    Steps(30);
    EXPECT_EQ(gBoss.phaseStarted, 0);
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_EQ(gBoss.displayName, std::string(FighterGroupName(FighterGroup::Sisters)));
    gTalk.active = 0;
    Steps(120);
    EXPECT_EQ(gBoss.maxHp, 450);
    EXPECT_EQ(gBoss.time, 40);
    EXPECT_EQ(gBoss.displayName, std::string(FighterName(Fighter::Holvina)));  // swapped in the black, at f = 120
    EXPECT_EQ(gBoss.spriteHandle, gImageRegistry.Get("HOLVINADOT"));
    EXPECT_EQ(gPlayer.x, 209.0);
    EXPECT_EQ(gPlayer.y, 404.0);
    Steps(119);
    EXPECT_EQ(gBoss.invulnerable, 1);
    Step();
    EXPECT_EQ(gBoss.phaseStep, 3);
    EXPECT_EQ(gBoss.invulnerable, 0);
}

// A phase ends on the last frame of its last second; only a card plays
// "FAILED" and drops its ring. The pair's card is declared 300 frames into
// the phase, whose intro has held the timer's fraction at 0: its first
// second is gone at the next tick, so it lasts 60 x 70 frames from there.
// Its end ends the fight.
TEST_F(Stage03BossTest, TimeOutsEndOnTheLastFrameAndCardsFail)
{
    struct Case {
        bool lapTwo;
        int32_t phase;
        int32_t card;
        int32_t frames;
    };
    const Case cases[] = {
        {false, 4, kStage03ColumnsCard, 60 * 70 + 59},
        {true, 2, kStage03BellsCardLapTwo, 60 * 70 + 59},
        {false, 1, kStage03SightsCard, 301 + 60 * 70},
        {true, 3, kPlain, 0},
    };
    for (const Case& c : cases) {
        ResetStage03();
        StartSisters(c.lapTwo, c.phase);
        const int32_t frames = RunUntilPhaseEnds(10000);
        if (c.card == kPlain) {
            EXPECT_LT(frames, 10000) << c.phase;
            EXPECT_EQ(Plays("FAILED"), 0);
            EXPECT_EQ(Plays("BBREAK"), 1);
            EXPECT_EQ(gBoss.phasesLeft, c.phase - 1);
            continue;
        }
        EXPECT_EQ(frames, c.frames) << c.phase;
        EXPECT_EQ(Plays("FAILED"), 1) << c.phase;
        EXPECT_EQ(Plays("SPELLGET"), 0) << c.phase;
        EXPECT_EQ(ItemsOfKind(ItemKindScore), 16) << c.phase;
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * c.card + 1), 0) << c.phase;
        EXPECT_EQ(gBoss.defeated, c.phase == 1 ? 1 : 0) << c.phase;
    }
}

// The interval between Ternia's volleys shrinks by 6 (LAP 1) or 3.3333
// (LAP 2) a volley; in the game's arithmetic the sixteenth LAP 2 volley
// still comes, at 10.0005.
TEST_F(Stage03BossTest, TerniasVolleysComeAtShrinkingIntervals)
{
    struct Case {
        bool lapTwo;
        std::vector<int32_t> frames;
    };
    const Case cases[] = {
        {false, {120, 228, 324, 408, 480, 540, 588, 624, 648, 660, 720}},
        {true, {120, 168, 212, 250, 276, 301, 320, 324, 330, 360, 364, 368, 380, 384, 390, 400}},
    };
    for (const Case& c : cases) {
        ResetStage03();
        StartSisters(c.lapTwo, 3);
        while (gBoss.phaseStep != 3)
            Step();
        std::vector<int32_t> volleys;
        while (gBoss.moving == 0 && gBoss.phaseFrame < 1000) {
            const int32_t f = gBoss.phaseFrame;
            const double turn = gBoss.vars[2];
            Step();
            if (gBoss.vars[2] != turn)
                volleys.push_back(f);
        }
        EXPECT_EQ(volleys, c.frames) << "LAP " << (c.lapTwo ? 2 : 1);
    }
}

// Spell practice's OVERDRIVE mode starts the boss at phase 99: both
// pictures loaded for the pair cut-in, the card counted in SpellsSP, the
// boss unhurt for 459 frames, and its end ends the fight without a drop.
TEST_F(Stage03BossTest, OverdriveStartedDirectlyEndsTheFight)
{
    const std::string pictures = "GameData/img/enemy/boss/char/";
    ASSERT_TRUE(WriteTestPng(dir->Path() + "/" + pictures + "ternia02.png", 8, 8));
    ASSERT_TRUE(WriteTestPng(dir->Path() + "/" + pictures + "holvina04.png", 8, 8));
    gGameStatus.practice = 1;
    gStageState.overdrive = 1;
    gPlayer.focusInverted = 1;
    StartSisters(true, 99);
    Steps(121);  // the intro, and the declaration in its last frame
    EXPECT_EQ(gBoss.maxHp, 1000);
    EXPECT_EQ(gBoss.time, 99);
    EXPECT_EQ(gBoss.GetBonus(), 9999999999);
    EXPECT_EQ(gBoss.displayName, std::string(FighterGroupName(FighterGroup::Sisters)));
    ASSERT_GT(gBoss.extraImages[0], 0);
    ASSERT_GT(gBoss.extraImages[1], gBoss.extraImages[0]);
    ASSERT_EQ(EffectsOfKind("CUTINDB").size(), 1u);
    EXPECT_EQ(EffectsOfKind("CUTINDB")[0]->image, gBoss.extraImages[1]);
    EXPECT_EQ(EffectsOfKind("CUTINDB")[0]->param, gBoss.extraImages[0]);
    EXPECT_EQ(EffectsOfKind("BRUN2").size(), 1u);
    EXPECT_EQ(Attempts(kSpellsPracticeFile).back(), 1);
    EXPECT_EQ(Attempts(kSpellsFile).back(), 0);

    Steps(119 + 219);  // the rest of the declaration, then f = 1 .. 219 of the attack
    EXPECT_EQ(gBoss.invulnerable, 1);
    Step();
    EXPECT_EQ(gBoss.invulnerable, 0);

    ExpectOverdriveEndsTheFight(kStage03OverdriveCard);
}

// Phase 99 exists only on LAP 2, and only the boss kind fights.
TEST_F(Stage03BossTest, PhaseWithoutACaseDoesNothing)
{
    struct Case {
        bool lapTwo;
        const char* kind;
        int32_t phases;
    };
    for (const Case c : {Case{false, "BOSS", 99}, Case{true, "MIDDLE", 5}, Case{true, "BOSS", 6}}) {
        ResetStage03();
        gStageState.lapTwo = c.lapTwo ? 1 : 0;
        StartBossFight(c.phases, 1, gImageRegistry.Get("TERNIADOT"), c.kind, FighterGroupName(FighterGroup::Sisters));
        Steps(5);
        EXPECT_EQ(gBoss.phaseStarted, 0) << c.kind << " " << c.phases;
        EXPECT_EQ(gBoss.present, 1) << c.kind << " " << c.phases;
    }
}

}  // namespace
