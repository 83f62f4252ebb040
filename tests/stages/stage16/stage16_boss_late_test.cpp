// Stage 16's last phases as the hook runs them: phases 5 to 1 in order on
// both laps with the card each declares (nothing counted in playback), the
// two-step start, the corridor card's own end by time alone with its
// capture, ring and Extend, its conveyor and corridors, the energy balls'
// rhythm, the cannon's marks and aim, the last card's layers by hit points
// and time, the time-outs, and the OVERDRIVE card.
#include "play/boss_fight.h"
#include "play/fighter_names.h"
#include "play/game_status.h"
#include "play/item.h"
#include "play/player.h"
#include "play/spell_cards.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage16/stage16.h"
#include "stages/stage16/stage16_boss.h"
#include "stages/common/stage_common.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"
#include "tests/stages/stage_row_fight_fixture.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int32_t kLateCards[] = {kStage16ExplosionCard,
                                  kStage16CorridorCard,
                                  kStage16CannonCard,
                                  kStage16LastCard,
                                  kStage16ExplosionCard + kStage16LapTwoCards,
                                  kStage16CorridorCard + kStage16LapTwoCards,
                                  kStage16CannonCard + kStage16LapTwoCards,
                                  kStage16LastCard + kStage16LapTwoCards,
                                  kStage16OverdriveCard};

constexpr int32_t kLapTwo = kStage16LapTwoCards;

class Stage16LateBossTest : public StageRowFightTest {
protected:
    Stage16LateBossTest() : StageRowFightTest(16) {}

    static void StartBoss(bool lapTwo, int32_t phases)
    {
        StartFight(lapTwo, "BOSS", phases, 9, "NARVDOT", FighterName(Fighter::Narvosk));
    }

    // The boss put straight into a card's attack at frame f, on the lap.
    static void AttackAt(bool lapTwo, int32_t phase, int32_t f)
    {
        StartBoss(lapTwo, phase);
        gBoss.phaseStarted = 1;
        gBoss.spellActive = 1;
        gBoss.phaseStep = 3;
        gBoss.phaseFrame = f;
        gBoss.chargeStarted = 1;
        gBoss.hp = 3750;
        gBoss.time = 100;
    }

    static int32_t Spawned(const char* kind)
    {
        return static_cast<int32_t>(EffectsOfKind(kind).size());
    }
};

// Phases 5 to 1: the rings' 90-frame intro, the energy balls' 181, the
// corridor card's 121 frames of waiting, 180 of leaving and its whole
// time (hit points do nothing there), the cannon's 181 + 180 and the last
// card's 121 + 180 before their attacks. Each card is counted once, and
// in playback none.
TEST_F(Stage16LateBossTest, PhasesFiveToOneRunInOrderCountingEachCardOnce)
{
    const FightCase fights[] = {
        {"LAP 1",
         false,
         "BOSS",
         5,
         4,
         {{5, kPlainPhase, 91},
          {4, kStage16ExplosionCard, 182},
          {3, kStage16CorridorCard, 3121},
          {2, kStage16CannonCard, 361},
          {1, kStage16LastCard, 301}}},
        {"LAP 2",
         true,
         "BOSS",
         5,
         4,
         {{5, kPlainPhase, 91},
          {4, kStage16ExplosionCard + kLapTwo, 182},
          {3, kStage16CorridorCard + kLapTwo, 3121},
          {2, kStage16CannonCard + kLapTwo, 361},
          {1, kStage16LastCard + kLapTwo, 301}}},
    };
    for (const bool playback : {false, true})
        ExpectFights(fights, kLateCards, playback, "NARVDOT", FighterName(Fighter::Narvosk));
}

// Step 0 holds the clock at the card's seconds with the step's hit points
// and the bonus that stands; the card is declared in the next step's first
// frame with its own, and the boss stays shielded until the attack.
TEST_F(Stage16LateBossTest, LastCardsStartInTwoSteps)
{
    struct Case {
        const char* name;
        bool lapTwo;
        int32_t phase, holdFrames, heldHp, hp, time, k;
        int32_t x, y;  // where the boss is headed when the attack begins
        uint8_t shieldAtAttack;
    };
    const Case cases[] = {
        {"corridor", false, 3, 120, 9999, 9999, 50, kStage16CorridorCard, 224, -500, 0},
        {"cannon LAP 1", false, 2, 180, 900, 1000, 99, kStage16CannonCard, 224, 344, 1},
        {"cannon LAP 2", true, 2, 180, 1000, 750, 99, kStage16CannonCard + kLapTwo, 224, 344, 1},
        {"last card", false, 1, 120, 3750, 3750, 200, kStage16LastCard, 224, 136, 1},
    };
    for (const Case& c : cases) {
        ResetFight();
        StartBoss(c.lapTwo, c.phase);
        gBoss.x = 224;
        gBoss.y = 136;
        gBoss.bonus = 1234;
        Steps(c.holdFrames);
        EXPECT_EQ(gBoss.maxHp, c.heldHp) << c.name;
        EXPECT_EQ(gBoss.time, c.time) << c.name;
        EXPECT_EQ(gBoss.spellActive, 0) << c.name;
        EXPECT_EQ(gBoss.gaugeLength2, 317.0) << c.name;
        EXPECT_EQ(gBoss.invulnerable, 1) << c.name;
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * c.k), 0) << c.name;
        Step();
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * c.k), 1) << c.name;
        EXPECT_EQ(gBoss.maxHp, c.hp) << c.name;
        EXPECT_EQ(gBoss.spellActive, 1) << c.name;
        EXPECT_EQ(gBoss.bonusFrozen, c.phase == 3 ? 1 : 0) << c.name;
        ASSERT_EQ(Spawned("CUTIN"), 1) << c.name;
        EXPECT_EQ(EffectsOfKind("CUTIN")[0]->image, gImageRegistry.Get("NARVPIC")) << c.name;
        Steps(178);
        EXPECT_EQ(gBoss.phaseStep, 1) << c.name;
        EXPECT_EQ(gBoss.invulnerable, 1) << c.name;
        Step();
        EXPECT_EQ(gBoss.phaseStep, 3) << c.name;
        EXPECT_EQ(gBoss.phaseFrame, 1) << c.name;
        EXPECT_EQ(gBoss.x, c.x) << c.name;
        EXPECT_NEAR(gBoss.y, c.y, 5) << c.name;  // the move stops just short
        EXPECT_EQ(gBoss.invulnerable, c.shieldAtAttack) << c.name;
    }
}

// The corridor card ends only when its time runs out, captured unless the
// bonus was lost, with no FAILED; the capture cell is written outside
// playback, to the practice file in spell practice, where the end ends the
// fight; the ring and an Extend drop at the field's centre.
TEST_F(Stage16LateBossTest, CorridorCardEndsOnlyByTimeWithItsOwnEnd)
{
    struct Case {
        const char* name;
        bool lapTwo, loseBonus, playback, practice;
        int64_t paid;
        int32_t captures;
    };
    const Case cases[] = {
        {"LAP 1", false, false, false, false, 40000000, 1}, {"LAP 2", true, false, false, false, 80000000, 1},
        {"bonus lost", false, true, false, false, 0, 0},    {"playback", false, false, true, false, 40000000, 0},
        {"practice", true, false, false, true, 80000000, 1},
    };
    for (const Case& c : cases) {
        ResetFight();
        gGameStatus.replaying = c.playback ? 1 : 0;
        gGameStatus.practice = c.practice ? 1 : 0;
        const char* file = c.practice ? kSpellsPracticeFile : kSpellsFile;
        const int32_t k = kStage16CorridorCard + (c.lapTwo ? kLapTwo : 0);
        StartBoss(c.lapTwo, 3);
        Steps(c.practice ? 31 : 121);
        EXPECT_EQ(gSaveFile.ReadInt(file, 2 * k), c.playback ? 0 : 1) << c.name;
        Steps(180 + 200);
        EXPECT_LT(gBoss.y, -490) << c.name;
        gBoss.hp = 0;  // out of reach; hit points play no part
        Step();
        EXPECT_EQ(gBoss.phasesLeft, 3) << c.name;
        if (c.loseBonus)
            gBoss.bonusFailed = 1;
        const int64_t score = gGameStatus.score;
        const int32_t frames = RunUntilPhaseEnds(5000);
        EXPECT_GT(frames, 2400) << c.name;
        EXPECT_LT(frames, 2700) << c.name;
        EXPECT_LE(gBoss.time, 0) << c.name;
        EXPECT_EQ(gGameStatus.score - score, c.paid) << c.name;
        EXPECT_EQ(Plays("SPELLGET"), c.loseBonus ? 0 : 1) << c.name;
        EXPECT_EQ(Plays("FAILED"), 0) << c.name;
        EXPECT_EQ(Plays(c.practice ? "BFBREAK" : "BBREAK"), 1) << c.name;
        EXPECT_EQ(gSaveFile.ReadInt(file, 2 * k + 1), c.captures) << c.name;
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * k + 1) + gSaveFile.ReadInt(kSpellsPracticeFile, 2 * k + 1),
                  c.captures)
            << c.name;
        EXPECT_EQ(gBoss.present, c.practice ? 0 : 1) << c.name;
        EXPECT_EQ(gBoss.defeated, c.practice ? 1 : 0) << c.name;
        EXPECT_EQ(gBoss.phasesLeft, 2) << c.name;
        EXPECT_EQ(gBoss.spellActive, 0) << c.name;
        EXPECT_EQ(gBulletManager.bulletCount, 0) << c.name;
        ASSERT_EQ(ItemsOfKind(ItemKindScore), 16) << c.name;
        ASSERT_EQ(ItemsOfKind(ItemKindExtend), 1) << c.name;
        for (const Item& item : gItemManager.items) {
            if (item.kind == ItemKindScore || item.kind == ItemKindExtend) {
                EXPECT_NEAR(item.y, 240.0, 51.0) << c.name;
            }
        }
    }
}

// The conveyor: the first corridor of the tests that holds the player
// carries it from rest, 0.03 more a frame each frame; a new corridor
// restarts it, sounds and shows its exit's two bombs; boundaries belong
// to the corridor whose test includes them, and outside all of them
// nothing moves.
TEST_F(Stage16LateBossTest, ConveyorCarriesThePlayerRoundTheBlock)
{
    struct Case {
        const char* name;
        double x, y;
        double lastCorridor;  // vars[0] and vars[2] before: 0 is the left corridor
        int32_t frames;
        double wantX, wantY;
        int32_t bombs;
        double bombX, bombY;  // the first bomb
    };
    const double carried = 0.03 * 10 * 9 / 2;  // the 11th frame's position
    const Case cases[] = {
        {"left, as at first", 100, 400, 0, 11, 100, 400 - carried, 0, 0, 0},
        {"left from the top", 100, 400, 1, 11, 100, 400 - carried, 2, 160, 349},
        {"top", 100, 100, 0, 11, 100 + carried, 100, 2, 64, 166},
        {"right", 350, 200, 0, 11, 350, 200 + carried, 2, 288, 51},
        {"bottom", 300, 400, 0, 11, 300 - carried, 400, 2, 320, 314},
        {"y 166 left of the block", 100, 166, 1, 1, 100, 166, 2, 160, 349},
        {"x 288 above the block", 288, 100, 0, 1, 288, 100, 2, 64, 166},
        {"y 314 right of the block", 350, 314, 0, 1, 350, 314, 2, 288, 51},
        {"x 160 below the block", 160, 400, 0, 1, 160, 400, 2, 320, 314},
        {"the block", 224, 240, 0, 11, 224, 240, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ResetFight();
        AttackAt(false, 3, 241);
        gBoss.vars[0] = c.lastCorridor;
        gBoss.vars[2] = c.lastCorridor;
        gPlayer.x = c.x;
        gPlayer.y = c.y;
        const int32_t chimes = Plays("CONB");
        Hook(c.frames);
        EXPECT_NEAR(gPlayer.x, c.wantX, 1e-4) << c.name;
        EXPECT_NEAR(gPlayer.y, c.wantY, 1e-4) << c.name;
        const std::vector<const Effect*> bombs = EffectsOfKind("PANDBMINIS");
        ASSERT_EQ(static_cast<int32_t>(bombs.size()), c.bombs) << c.name;
        EXPECT_EQ(Plays("CONB") - chimes, c.bombs / 2) << c.name;
        if (c.bombs > 0) {
            EXPECT_EQ(bombs[0]->x, c.bombX) << c.name;
            EXPECT_EQ(bombs[0]->y, c.bombY) << c.name;
            EXPECT_EQ(bombs[0]->param, 120.0) << c.name;
        }
    }
}

// The corridor card's block rises at 120 from the charge's 30 points, the
// zones appear at 240, and each wave draws its offset once.
TEST_F(Stage16LateBossTest, CorridorCardRaisesTheBlockAndSendsWaves)
{
    struct Case {
        bool lapTwo;
        int32_t f;
        int32_t bullets;  // spawned by that frame
    };
    const Case cases[] = {{false, 450, 12}, {true, 450, 24},  {false, 1260, 10}, {true, 1260, 0},
                          {true, 1440, 20}, {false, 2250, 30}, {true, 2385, 30},  {false, 2295, 0}};
    for (const Case& c : cases) {
        ResetFight();
        AttackAt(c.lapTwo, 3, c.f);
        gPlayer.x = 224.0;
        gPlayer.y = 240.0;
        const uint64_t draws = RngDrawCount();
        Hook();
        EXPECT_EQ(gBulletManager.bulletCount, c.bullets) << c.lapTwo << " " << c.f;
        EXPECT_EQ(RngDrawCount() - draws, c.bullets > 0 && c.f < 2000 ? 1u : 0u) << c.lapTwo << " " << c.f;
    }
    ResetFight();
    AttackAt(false, 3, 1);
    gBoss.chargeStarted = 0;
    Hook();
    EXPECT_EQ(Spawned("POWER"), 30);
    Hook(119);
    EXPECT_EQ(gBulletManager.bulletCount, 30);
    EXPECT_EQ(Bullets()[0]->x, 160.0);
    EXPECT_EQ(Bullets()[29]->y, 316.0);
    EXPECT_EQ(Spawned("GRAVR"), 0);
    Hook(120);
    EXPECT_EQ(Spawned("GRAVR"), 1);
}

// LAP 1's first energy ball comes at attack frame 179, which becomes 299,
// then every 300 frames; LAP 2's at 179 and then every 180; they go down
// to the right (30 + a draw) and down to the left (150 - a draw) in turn.
TEST_F(Stage16LateBossTest, EnergyBallsComeInTheirRhythm)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        AttackAt(lapTwo, 4, 1);
        std::vector<int32_t> at;
        std::vector<double> headings;
        for (int32_t frame = 0; frame < 900; ++frame) {
            const int32_t f = gBoss.phaseFrame;
            const int32_t before = Spawned("WALLPRE");
            Hook();
            if (Spawned("WALLPRE") > before) {
                at.push_back(f == 179 && !lapTwo ? 299 : f);
                headings.push_back(EffectsOfKind("WALLPRE").back()->param);
            }
        }
        const std::vector<int32_t> want = lapTwo ? std::vector<int32_t>{179, 359, 539, 719, 899}
                                                 : std::vector<int32_t>{299, 599, 899};
        EXPECT_EQ(at, want) << lapTwo;
        for (size_t i = 0; i < headings.size(); ++i) {
            const double from = i % 2 == 0 ? 30.0 : 140.0;
            EXPECT_GE(headings[i], from) << i;
            EXPECT_LE(headings[i], from + 10) << i;
        }
        EXPECT_EQ(gBoss.invulnerable, 0);
    }
}

// The first cannon shot leaves straight up through the mark at (224, 81);
// the later ones follow vars[0], taken when the mark is put down on LAP 1
// and 180 frames later, when the sniping mark stops, on LAP 2.
TEST_F(Stage16LateBossTest, CannonAimsThroughItsMarks)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        AttackAt(lapTwo, 2, 1);
        gBoss.x = 224;
        gBoss.y = 344;
        Hook(59);
        EXPECT_EQ(Spawned("TARGETTIME"), 0);
        Hook();
        ASSERT_EQ(Spawned("TARGETTIME"), 1);
        EXPECT_EQ(EffectsOfKind("TARGETTIME")[0]->y, 81.0);
        Hook(60);
        ASSERT_EQ(gBulletManager.bulletCount, 1);
        EXPECT_NEAR(Bullets()[0]->angle, Radians(270.0), 1e-6);
        EXPECT_EQ(Bullets()[0]->param, 1);
        EXPECT_EQ(gBoss.chargeLong, 1);
        gBulletManager.ClearAll();
        Hook(520 - 121);
        gPlayer.x = 100.0;
        gPlayer.y = 400.0;
        const double firstAim = AimAtPlayer(gBoss.x, gBoss.y);
        Hook();
        EXPECT_EQ(Spawned(lapTwo ? "TARGETSNIPE" : "TARGETTIME"), lapTwo ? 1 : 2);
        EXPECT_EQ(gBoss.vars[0], lapTwo ? 0.0 : firstAim);
        gPlayer.x = 300.0;
        const double secondAim = AimAtPlayer(gBoss.x, gBoss.y);
        Hook(700 - 521);
        EXPECT_EQ(gBoss.vars[0], lapTwo ? 0.0 : firstAim);
        Hook();
        EXPECT_EQ(gBoss.vars[0], lapTwo ? secondAim : firstAim);
        Hook(899 - 701);
        EXPECT_EQ(gBoss.phaseFrame, 899);
        Hook();
        EXPECT_EQ(gBoss.phaseFrame, 520);
    }
}

// The last card's layers by hit points (strictly below 3000, 2250 and
// 1500) and the desperation flag below 750 or at 30 seconds left, with its
// faster periods: what one frame fires.
TEST_F(Stage16LateBossTest, LastCardAddsLayersAsTheBossWeakens)
{
    struct Case {
        const char* name;
        bool lapTwo;
        int32_t hp, time, f;
        bool alreadyDesperate;
        int32_t bullets, lasers;
        double turn;  // of the first laser
        bool desperate;
    };
    const Case cases[] = {
        {"full", false, 3750, 100, 240, false, 8, 0, 0.0, false},
        {"at 3000", false, 3000, 100, 240, false, 8, 0, 0.0, false},
        {"below 3000", false, 2999, 100, 240, false, 8 + 3, 0, 0.0, false},
        {"below 2250", false, 2249, 100, 240, false, 8 + 3, 6, 0.0, false},
        {"below 1500", false, 1499, 100, 240, false, 8 + 3, 6, 1.25, false},
        {"below 1500, LAP 2", true, 1499, 100, 240, false, 8 + 3, 8, 1.25, false},
        {"straight, LAP 2", true, 2000, 100, 240, false, 8 + 3, 8, 0.0, false},
        {"below 750", false, 749, 100, 240, false, 8 + 3, 6, 1.25, true},
        {"30 seconds", false, 3750, 30, 240, false, 8, 0, 0.0, true},
        {"31 seconds", false, 3750, 31, 240, false, 8, 0, 0.0, false},
        {"desperate at full", false, 3750, 100, 276, true, 8 + 3, 0, 0.0, true},
        {"desperate lasers", false, 3750, 100, 240, true, 3, 6, 1.25, true},
    };
    for (const Case& c : cases) {
        ResetFight();
        AttackAt(c.lapTwo, 1, c.f);
        gBoss.hp = c.hp;
        gBoss.time = c.time;
        gBoss.vars[4] = c.alreadyDesperate ? 1.0 : 0.0;
        Hook();
        EXPECT_EQ(gBulletManager.bulletCount, c.bullets) << c.name;
        EXPECT_EQ(gBulletManager.laserCount, c.lasers) << c.name;
        if (c.lasers > 0) {
            EXPECT_NEAR(gBulletManager.lasers[0].nodes[0].turnRate, Radians(c.turn), 1e-6) << c.name;
        }
        EXPECT_EQ(gBoss.vars[4] == 1.0, c.desperate) << c.name;
    }
    // Once set, the flag stays with the hit points restored.
    ResetFight();
    AttackAt(false, 1, 240);
    gBoss.hp = 700;
    Hook();
    gBoss.hp = 3750;
    Hook(50);
    EXPECT_EQ(gBoss.vars[4], 1.0);
}

// Both time-outs wait for the last frame of the last second: a card at 0
// seconds with the fraction above 1 goes on, and fails when it reaches 1.
TEST_F(Stage16LateBossTest, CardsTimeOutOnTheFractionsLastFrame)
{
    for (const int32_t phase : {2, 1}) {
        ResetFight();
        StartBoss(false, phase);
        Steps(500);
        ASSERT_EQ(gBoss.phaseStep, 3) << phase;
        gBoss.time = 0;
        gBoss.timerFrames = 1;
        gBoss.timerFraction = 3.0;
        Step();
        EXPECT_EQ(gBoss.phasesLeft, phase) << phase;
        Step();
        EXPECT_EQ(gBoss.phasesLeft, phase - 1) << phase;
        EXPECT_EQ(Plays("FAILED"), 1) << phase;
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * (phase == 2 ? kStage16CannonCard : kStage16LastCard) + 1), 0);
        EXPECT_EQ(ItemsOfKind(ItemKindScore), 16) << phase;
        EXPECT_EQ(gBoss.defeated, phase == 1 ? 1 : 0) << phase;
    }
}

// The OVERDRIVE card: the boss's own portrait from the registry as the
// cut-in (no picture loaded), 3750 hit points, 99 seconds and the largest
// bonus; shielded until its first star fan, and its end clears the
// inverted focus and drops nothing.
TEST_F(Stage16LateBossTest, OverdriveUsesThePortraitAndEndsTheFight)
{
    gGameStatus.practice = 1;
    gStageState.overdrive = 1;
    gPlayer.focusInverted = 1;
    StartBoss(true, kOverdrivePhase);
    Step();
    EXPECT_EQ(gBoss.maxHp, 3750);
    EXPECT_EQ(gBoss.time, 99);
    EXPECT_EQ(gBoss.GetBonus(), 9999999999);
    EXPECT_EQ(gBoss.gaugeLength2, 317.0);
    EXPECT_EQ(gBoss.extraImages[0], 0);
    ASSERT_EQ(Spawned("CUTIN"), 1);
    EXPECT_EQ(EffectsOfKind("CUTIN")[0]->image, gImageRegistry.Get("NARVPIC"));
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * kStage16OverdriveCard), 1);
    Steps(180 + 139);  // the intro, then the attack's frames 1 to 139
    EXPECT_EQ(gBoss.phaseStep, 3);
    EXPECT_EQ(gBoss.invulnerable, 1);
    Step();
    EXPECT_EQ(gBoss.invulnerable, 0);
    ExpectOverdriveEndsTheFight(kStage16OverdriveCard);
    EXPECT_EQ(gPlayer.focusInverted, 0);
}

}  // namespace
