// Stage 4's fight as the hook runs it: the phase order on both laps with the
// card each declares and the player's forced focus, time-outs, the
// OVERDRIVE card started directly, the rabbits' draws and the quirks kept.
#include "play/boss_fight.h"
#include "play/fighter_names.h"
#include "play/player.h"
#include "play/spell_cards.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage04/stage04_boss.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"

#include <string>
#include <vector>

namespace {

constexpr int32_t kPlain = -1;

constexpr int32_t kStage04Cards[] = {kStage04MoonCard,       kStage04LaserCard,       kStage04OrbitCard,
                                     kStage04MoonCardLapTwo, kStage04LaserCardLapTwo, kStage04OrbitCardLapTwo,
                                     kStage04OverdriveCard};

struct PhaseSeen {
    int32_t phase;
    int32_t card;    // k, from the attempt cell the declaration raised
    int32_t frames;  // from the phase's first frame to its last
    int32_t forceFast, forceFocus;  // as the phase ends
    bool operator==(const PhaseSeen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PhaseSeen& p)
{
    return out << "{" << p.phase << ", " << p.card << ", " << p.frames << ", " << p.forceFast << ", "
               << p.forceFocus << "}";
}

class Stage04BossTest : public Stage01FightTest {
protected:
    void SetUp() override
    {
        Stage01FightTest::SetUp();
        Reset();
    }

    // The stage's own row of hooks, on a fresh field.
    void Reset()
    {
        ResetFight();
        gStageState.stage = 4;
    }

    static void Start(bool lapTwo, int32_t phases)
    {
        gStageState.lapTwo = lapTwo ? 1 : 0;
        StartBossFight(phases, 3, gImageRegistry.Get("SOLKADOT"), "BOSS", FighterName(Fighter::Solka));
    }

    static std::vector<int32_t> Attempts(const char* file) { return AttemptCells(file, kStage04Cards); }

    // Runs the fight to its end, taking the boss's hit points as soon as an
    // attack has begun. The card of a phase is the one whose attempt cell rose.
    static std::vector<PhaseSeen> FightThrough(const char* file)
    {
        std::vector<PhaseSeen> seen;
        std::vector<int32_t> cells = Attempts(file);
        int32_t phase = -1;
        for (int32_t frame = 0; frame < 5000 && gBoss.present != 0; ++frame) {
            if (gBoss.phasesLeft != phase) {
                phase = gBoss.phasesLeft;
                seen.push_back({phase, kPlain, 0, 0, 0});
            }
            if (gBoss.phaseStep == 3)
                gBoss.hp = 0;
            Step();
            const std::vector<int32_t> now = Attempts(file);
            for (size_t i = 0; i < now.size(); ++i)
                if (now[i] != cells[i])
                    seen.back().card = kStage04Cards[i];
            cells = now;
            ++seen.back().frames;
            seen.back().forceFast = gPlayer.forceFast;
            seen.back().forceFocus = gPlayer.forceFocus;
        }
        return seen;
    }
};

// The intros: 240 frames (phase 5), 181 (the moon cards), 271 (phase 3),
// 180 (the laser cards) and 300 plus a 120-frame declaration (phase 1); a
// boss without hit points falls in the attack's first frame. The player is
// forced fast through phases 5 and 4, focused through 3 and 2, free in 1.
TEST_F(Stage04BossTest, EachLapGoesThroughItsPhasesCountingEachCardOnceOutsidePlayback)
{
    struct Case {
        bool lapTwo;
        std::vector<int32_t> cards;
    };
    const Case laps[] = {{false, {kStage04MoonCard, kStage04LaserCard, kStage04OrbitCard}},
                         {true, {kStage04MoonCardLapTwo, kStage04LaserCardLapTwo, kStage04OrbitCardLapTwo}}};
    for (const int32_t replaying : {0, 1}) {
        for (const Case& c : laps) {
            Reset();
            gGameStatus.replaying = replaying;
            Start(c.lapTwo, 5);
            const std::vector<PhaseSeen> expected = {
                {5, kPlain, 241, 1, 0},
                {4, replaying ? kPlain : c.cards[0], 182, 1, 0},
                {3, kPlain, 272, 0, 1},
                {2, replaying ? kPlain : c.cards[1], 181, 0, 1},
                {1, replaying ? kPlain : c.cards[2], 421, 0, 0},
            };
            const std::string name = std::string(c.lapTwo ? "LAP 2" : "LAP 1") + (replaying ? ", playback" : "");
            EXPECT_EQ(FightThrough(kSpellsFile), expected) << name;
            EXPECT_EQ(gBoss.defeated, 1) << name;
            for (const int32_t k : c.cards)
                EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * k), replaying ? 0 : 1) << name << " k " << k;
            EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kStage04OverdriveCard), 0) << name;
        }
    }
}

// Declared again, a card's attempt cell rises by one more.
TEST_F(Stage04BossTest, EachDeclarationAddsOneAttempt)
{
    for (int32_t round = 1; round <= 2; ++round) {
        Reset();
        gSaveFile.WriteInt(kSpellsFile, 2 * kStage04LaserCard, round - 1);
        Start(false, 2);
        Step();
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kStage04LaserCard), round);
        EXPECT_STREQ(gBoss.spellName, SpellCardAt(kStage04LaserCard)->name);
    }
}

// The timers of phases 5 and 1 stand at their full value through their
// intros (240 and 300 frames), but the seconds keep the cadence they have
// had since the phase began; phase 4's timer runs from the first frame.
TEST_F(Stage04BossTest, TimeOutsEndOnTheLastFrameAndCardsFail)
{
    const PhaseTimeOut cases[] = {
        {"LAP 1 phase 5", false, "BOSS", 5, 240 + 60 * 40, kPlain, false},
        {"LAP 1 moon card", false, "BOSS", 4, 60 * 70 + 59, kStage04MoonCard, false},
        {"LAP 2 orbit card", true, "BOSS", 1, 300 + 60 * 70 + 1, kStage04OrbitCardLapTwo, true},
    };
    for (const PhaseTimeOut& c : cases) {
        Reset();
        Start(c.lapTwo, c.phase);
        ExpectTimeOut(c);
        EXPECT_EQ(Plays("SPELLGET"), 0) << c.name;
        EXPECT_EQ(ItemsOfKind(ItemKindScore), c.card == kPlain ? 0 : 16) << c.name;
    }
}

// Spell practice's OVERDRIVE mode starts the boss at phase 99: counted in
// SpellsSP, its own cut-in picture, moon 0 at f = 120 and moon 1 at 240,
// each with 374 rabbits, the boss shielded until the second; its end ends
// the fight without a drop and puts the inverted focus right.
TEST_F(Stage04BossTest, OverdriveStartedDirectlyEndsTheFight)
{
    StartOverdrive(gImageRegistry.Get("SOLKADOT"), FighterName(Fighter::Solka), "GameData/img/enemy/boss/char/solka04.png", 1000);
    EXPECT_EQ(Attempts(kSpellsPracticeFile).back(), 1);
    EXPECT_EQ(Attempts(kSpellsFile).back(), 0);

    Steps(180 + 120);  // the intro, then f = 1..120 of the attack
    EXPECT_EQ(BulletsWithBehaviour("REFLECTLUNA"), 1);
    EXPECT_EQ(BulletsWithBehaviour("RABBIT"), 374);
    Steps(119);        // f = 239
    EXPECT_EQ(gBoss.invulnerable, 1);
    Step();
    EXPECT_EQ(gBoss.invulnerable, 0);
    EXPECT_EQ(BulletsWithBehaviour("REFLECTLUNA"), 2);
    EXPECT_EQ(BulletsWithBehaviour("RABBIT"), 2 * 374);

    ExpectOverdriveEndsTheFight(kStage04OverdriveCard);
}

// The pre-fight dialogue holds phase 5 with the boss shielded. On LAP 2 a
// frame with both periods due draws, in order, the low left rabbit's line
// (404 + R(464), mostly below the field), the low right one's, then the
// high lines left and right.
TEST_F(Stage04BossTest, RabbitsDrawTheirLinesInSpawnOrder)
{
    Start(true, 5);
    gTalk.active = 1;
    Steps(20);
    EXPECT_EQ(gBoss.phaseStarted, 0);
    EXPECT_EQ(gBoss.invulnerable, 1);
    gTalk.active = 0;
    RunToAttackFrame(120);
    constexpr int32_t kSeed = 99;
    RngSeed(kSeed);
    std::vector<std::pair<double, double>> expected = {{16, 404}, {432, 404}, {16, 16},
                                                       {16, 195}, {432, 16},  {432, 195}};
    for (auto& [x, y] : expected) {
        const int32_t range = y == 404 ? (x == 16 ? 464 : 120) : 179;
        y += RngNextInt(range);
    }
    const int32_t before = gBulletManager.bullets.Size();
    RngSeed(kSeed);
    Stage04UpdateBoss(gBoss);
    std::vector<std::pair<double, double>> spawned;
    for (int32_t i = before; i < gBulletManager.bullets.Size(); ++i) {
        const Bullet& rabbit = gBulletManager.bullets[i];
        EXPECT_EQ(rabbit.behaviour, "JUMP");
        EXPECT_EQ(rabbit.param, rabbit.x == 16 ? 0 : 1);
        spawned.emplace_back(rabbit.x, rabbit.y);
    }
    EXPECT_EQ(spawned, expected);
}

// Quirks kept: the moon and its rings come once per card however often the
// boss wanders; in the laser card the restart is tested after the frame
// counts on and the wander before, so the boss never wanders there.
TEST_F(Stage04BossTest, OneMoonPerCardAndTheLaserCardStandsStill)
{
    Start(false, 4);
    RunToAttackFrame(121);
    const int32_t rabbits = BulletsWithBehaviour("RABBIT");
    EXPECT_EQ(rabbits, 2 + 4 + 5 + 6 + 7 + 8 + 9 + 10);
    Steps(1500);
    EXPECT_EQ(BulletsWithBehaviour("REFLECTLUNA"), 1);
    EXPECT_EQ(BulletsWithBehaviour("RABBIT"), rabbits);

    Reset();
    Start(false, 2);
    RunToAttackFrame(390);
    const double x = gBoss.x;
    Step();
    EXPECT_EQ(gBoss.phaseFrame, 120);
    EXPECT_EQ(gBoss.vars[1], 1.0);  // the next laser fan turns the other way
    RunToAttackFrame(390);
    Step();
    EXPECT_EQ(gBoss.x, x);
    EXPECT_EQ(gBoss.vars[1], 0.0);
}

// The fight has no midboss and no phase 99 on LAP 1: the hook does nothing.
TEST_F(Stage04BossTest, PhaseWithoutACaseDoesNothing)
{
    struct Case {
        bool lapTwo;
        const char* kind;
        int32_t phases;
    };
    for (const Case c : {Case{false, "BOSS", 99}, Case{true, "MIDDLE", 5}, Case{true, "BOSS", 6}}) {
        Reset();
        gStageState.lapTwo = c.lapTwo ? 1 : 0;
        StartBossFight(c.phases, 1, 0, c.kind, FighterName(Fighter::Solka));
        Steps(5);
        EXPECT_EQ(gBoss.phaseStarted, 0) << c.kind << " " << c.phases;
        EXPECT_EQ(gBoss.present, 1) << c.kind << " " << c.phases;
    }
}

}  // namespace
