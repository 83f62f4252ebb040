// Stage 15's boss from phase 6 on, as the hook runs it: the stream cross's
// time-out and warps, the closing walls' shielded start, the steered
// streams' stages by hit points, the survival card's held start and its own
// end (capture, Extend, spell practice, playback), the wandering hit
// point's stages by hit points and time, and the OVERDRIVE card.
#include "play/boss_fight.h"
#include "play/fighter_names.h"
#include "play/game_status.h"
#include "play/item.h"
#include "play/player.h"
#include "play/spell_cards.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/save_file.h"
#include "stages/stage15/stage15_boss.h"
#include "stages/stage15/stage15_boss_shared.h"
#include "stages/common/stage_common.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"
#include "tests/stages/stage_row_fight_fixture.h"
#include "tests/stages/stage_fixture.h"

#include <string>
#include <vector>

namespace {

constexpr int32_t kAway = -9999;

using namespace Stage15Fight;

class Stage15LateBossTest : public StageRowFightTest {
protected:
    Stage15LateBossTest() : StageRowFightTest(15) {}

    void ResetFight() override
    {
        StageRowFightTest::ResetFight();
        gStageHooks[14].updateBoss = Stage15UpdateBoss;
        gPlayer.vulnerable = 1;
    }

    static void StartBoss(bool lapTwo, int32_t phases)
    {
        StartFight(lapTwo, "BOSS", phases, 6, "WENDARODOT", FighterName(Fighter::Wendaro));
    }

    // A card's phase started and run until its attack step's frame f.
    static void StartAt(bool lapTwo, int32_t phase, int32_t f)
    {
        StartBoss(lapTwo, phase);
        Steps(1);
        RunToAttackFrame(f, 5000);
        ASSERT_EQ(gBoss.phaseStep, 3);
    }
};

// ---- Phase 6 -------------------------------------------------------------------

// The cross's time-out ends the phase on its first frame at 0 seconds,
// with no wait for the second's end; the card's end waits for it.
TEST_F(Stage15LateBossTest, StreamCrossEndsAtTimeZeroWithoutTheFraction)
{
    struct Case {
        int32_t phase;
        double fraction;
        bool ends;
    };
    for (const Case c : {Case{6, 30.0, true}, Case{5, 30.0, false}, Case{5, 1.0, true}}) {
        ResetFight();
        StartAt(false, c.phase, 10);
        gBoss.time = 0;
        gBoss.timerFraction = c.fraction;
        Hook(1);
        EXPECT_EQ(gBoss.phasesLeft, c.ends ? c.phase - 1 : c.phase) << c.phase << " " << c.fraction;
    }
}

// Shielded through the intro until the cross's first volley at f 63 | 62;
// away from f 470 to 529 with its clock running, back inside 96..352 x
// 80..155; at 590 the loop starts again at 60.
TEST_F(Stage15LateBossTest, StreamCrossShieldsLeavesAndLoops)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        StartAt(lapTwo, 6, 0);
        EXPECT_EQ(gBoss.invulnerable, 1) << lapTwo;
        RunToAttackFrame(lapTwo ? 62 : 63);
        EXPECT_EQ(gBoss.invulnerable, 1) << lapTwo;
        Step();
        EXPECT_EQ(gBoss.invulnerable, 0) << lapTwo;
        gBoss.hp = 100000;
        RunToAttackFrame(470);
        EXPECT_EQ(gBoss.y, kAway) << lapTwo;
        const double clock = gBoss.time * 60 + gBoss.timerFraction;
        RunToAttackFrame(529);
        EXPECT_EQ(gBoss.y, kAway) << lapTwo;
        EXPECT_EQ(gBoss.time * 60 + gBoss.timerFraction, clock - 59) << lapTwo;
        Step();
        EXPECT_GE(gBoss.x, 96) << lapTwo;
        EXPECT_LE(gBoss.x, 352) << lapTwo;
        EXPECT_GE(gBoss.y, 80) << lapTwo;
        EXPECT_LE(gBoss.y, 155) << lapTwo;
        const double twist = gBoss.vars[4];
        RunToAttackFrame(589);
        Step();
        EXPECT_EQ(gBoss.phaseFrame, 60) << lapTwo;
        EXPECT_EQ(gBoss.vars[4], 1.0 - twist) << lapTwo;
    }
}

// f 410: four fans (30 | 90 each) and a ring of gears (20 | 90), one
// random draw per gear for its param.
TEST_F(Stage15LateBossTest, StreamCrossBurstAndGearRing)
{
    struct Case {
        bool lapTwo;
        int32_t fans, gears;
    };
    for (const Case c : {Case{false, 4 * 30, 20}, Case{true, 4 * 90, 90}}) {
        ResetFight();
        StartAt(c.lapTwo, 6, 410);
        gBoss.hp = 100000;
        const std::vector<Bullet> volley = NextVolley();
        ASSERT_EQ(static_cast<int32_t>(volley.size()), c.fans + c.gears) << c.lapTwo;
        int32_t gears = 0;
        for (const Bullet& b : volley)
            gears += b.behaviour == "GEAR2" ? 1 : 0;
        EXPECT_EQ(gears, c.gears) << c.lapTwo;
        EXPECT_EQ(volley.back().scale, 0.5);
        EXPECT_EQ(volley.back().animated, 1);
    }
}

// ---- Phase 5 -------------------------------------------------------------------

// Shielded until the first volley at f 360; the walls at f 120 (top and
// bottom, on LAP 2 the sides too); a volley is 15 rings of 6.
TEST_F(Stage15LateBossTest, ClosingWallsShieldUntilTheFirstVolley)
{
    struct Case {
        bool lapTwo;
        int32_t walls;
    };
    for (const Case c : {Case{false, 2}, Case{true, 4}}) {
        ResetFight();
        StartAt(c.lapTwo, 5, 1);
        EXPECT_EQ(gBoss.x, 224);
        EXPECT_EQ(gBoss.y, 106);
        EXPECT_EQ(gBoss.maxHp, c.lapTwo ? 700 : 800);
        EXPECT_EQ(gBoss.bodyRadius, 0.0);
        RunToAttackFrame(121);
        EXPECT_EQ(LasersWithBehaviour("ESCLASER"), c.walls) << c.lapTwo;
        RunToAttackFrame(360);
        EXPECT_EQ(gBoss.invulnerable, 1) << c.lapTwo;
        const int32_t before = gBulletManager.bulletCount;
        Step();
        EXPECT_EQ(gBoss.invulnerable, 0) << c.lapTwo;
        EXPECT_EQ(gBulletManager.bulletCount - before, 90) << c.lapTwo;
    }
}

// ---- Phase 3 -------------------------------------------------------------------

// The side shots start below 500 | 600 hit points with a short charge,
// their first pair 180 | 150 frames later at the player's height; on LAP
// 2 the aimed fans below 300. The stream bullets stay off screen.
TEST_F(Stage15LateBossTest, SteeredStreamsAddShotsAsHitPointsFall)
{
    struct Case {
        bool lapTwo;
        int32_t threshold, firstPair;
    };
    for (const Case c : {Case{false, 500, 180}, Case{true, 600, 150}}) {
        ResetFight();
        StartAt(c.lapTwo, 3, 100);
        gBoss.hp = c.threshold;
        Step();
        EXPECT_EQ(gBoss.vars[1], 0.0) << c.lapTwo;
        gBoss.hp = c.threshold - 1;
        const int32_t charges = Plays("CONS");
        Step();
        EXPECT_EQ(gBoss.vars[1], 1.0) << c.lapTwo;
        EXPECT_EQ(Plays("CONS"), charges + 1) << c.lapTwo;
        int32_t crossers = 0;
        for (int32_t i = 0; i < c.firstPair - 1; ++i) {
            for (const Bullet& b : NextVolley())
                crossers += b.scale == 1.5 ? 1 : 0;
        }
        EXPECT_EQ(crossers, 0) << c.lapTwo;
        const std::vector<Bullet> pair = NextVolley();
        ASSERT_FALSE(pair.empty()) << c.lapTwo;
        EXPECT_EQ(pair.back().y, gPlayer.y) << c.lapTwo;
        EXPECT_EQ(gBoss.vars[5], 0.0) << c.lapTwo;
        gBoss.hp = 299;
        Step();
        EXPECT_EQ(gBoss.vars[5], c.lapTwo ? 1.0 : 0.0) << c.lapTwo;
    }
    std::vector<const Bullet*> streams;
    for (const Bullet* b : Bullets())
        if (b->behaviour == "SRT")
            streams.push_back(b);
    ASSERT_FALSE(streams.empty());
    for (const Bullet* b : streams)
        EXPECT_EQ(b->killOffscreen, 0);
}

// The first warp at f 390, then every 210 frames.
TEST_F(Stage15LateBossTest, SteeredStreamsWarpEvery210Frames)
{
    RngSeed(15);
    StartAt(false, 3, 1);
    gBoss.hp = 100000;
    std::vector<int32_t> warps;
    int32_t x = gBoss.x, y = gBoss.y;
    for (int32_t i = 0; i < 820; ++i) {
        const int32_t f = gBoss.phaseFrame;
        Step();
        if (gBoss.x != x || gBoss.y != y)
            warps.push_back(f);
        x = gBoss.x;
        y = gBoss.y;
    }
    EXPECT_EQ(warps, (std::vector<int32_t>{390, 600, 810}));
}

// ---- Phase 2 ---------------------------------------------------------------------

int32_t CutInOnLayer(int32_t layer)
{
    for (const Effect* e : EffectsOfKind("CUTIN"))
        if (e->layer == layer)
            return e->image;
    return -1;
}

// The last two cards begin held, their clock standing at 75 | 200 seconds,
// for 121 frames (61 in spell practice), the last of which declares them
// with two cut-ins, counted once; 180 frames later the attack begins.
TEST_F(Stage15LateBossTest, LastCardsStartHeldThenDeclareWithTwoCutIns)
{
    struct Case {
        int32_t phase;
        bool practice;
        int32_t held, seconds, card, y;
    };
    const Case cases[] = {{2, false, 121, 75, kBlackHoleCard, 240},
                          {2, true, 61, 75, kBlackHoleCard, 240},
                          {1, false, 121, 200, kWanderingHitCard, 166}};
    for (const Case& c : cases) {
        ResetFight();
        gGameStatus.practice = c.practice ? 1 : 0;
        const char* file = c.practice ? kSpellsPracticeFile : kSpellsFile;
        StartBoss(false, c.phase);
        Step();
        EXPECT_EQ(gBoss.x, 224) << c.phase;
        EXPECT_EQ(gBoss.y, c.y) << c.phase;
        EXPECT_EQ(EffectsOfKind("WARPBOSS").size(), c.phase == 2 ? 2u : 1u) << c.phase;
        Steps(c.held - 2);
        EXPECT_EQ(gBoss.phaseStep, 0) << c.phase << " " << c.practice;
        EXPECT_EQ(gBoss.time, c.seconds) << c.phase;
        EXPECT_EQ(gBoss.spellActive, 0) << c.phase;
        EXPECT_EQ(gBoss.gaugeLength2, 317.0) << c.phase;
        EXPECT_EQ(gSaveFile.ReadInt(file, 2 * c.card), 0) << c.phase;
        Step();
        EXPECT_EQ(gBoss.phaseStep, 1) << c.phase;
        EXPECT_EQ(gBoss.spellActive, 1) << c.phase;
        EXPECT_EQ(gSaveFile.ReadInt(file, 2 * c.card), 1) << c.phase;
        EXPECT_EQ(CutInOnLayer(5), gImageRegistry.Get("WENDAROPICA")) << c.phase;
        EXPECT_EQ(CutInOnLayer(12), gImageRegistry.Get("WENDAROPIC")) << c.phase;
        EXPECT_EQ(gBoss.bonusFrozen, c.phase == 2 ? 1 : 0) << c.phase;
        Steps(179);
        EXPECT_EQ(gBoss.phaseStep, 3) << c.phase;
        EXPECT_EQ(gBoss.phaseFrame, 1) << c.phase;
    }
}

// Hit points do not end the survival card, the boss leaves the field at
// f 120, the field darkens, and the bonus stands still.
TEST_F(Stage15LateBossTest, SurvivalCardIgnoresHitPointsAndKeepsItsBonus)
{
    StartAt(false, 2, 121);
    EXPECT_EQ(gBoss.y, kAway);
    EXPECT_EQ(EffectsOfKind("DARKR").size(), 1u);
    gBoss.hp = 0;
    Steps(600);
    EXPECT_EQ(gBoss.phasesLeft, 2);
    EXPECT_EQ(gBoss.GetBonus(), 40000000);
    EXPECT_GT(BulletsWithBehaviour("BHOLL"), 0);
}

// Its own end, only on the frame the time is out and the fraction is 1.0:
// the break (BFBREAK in spell practice), the capture unless the bonus was
// lost (not written in playback), the ring and an Extend at the centre,
// and the next phase or, in spell practice, the end of the fight.
TEST_F(Stage15LateBossTest, SurvivalCardEndsByTimeWithItsCaptureAndExtend)
{
    struct Case {
        const char* name;
        bool lapTwo, failed, practice, playback;
        int64_t bonus;
    };
    const Case cases[] = {
        {"captured", false, false, false, false, 40000000},
        {"captured, LAP 2", true, false, false, false, 80000000},
        {"lost", false, true, false, false, 0},
        {"practice", false, false, true, false, 40000000},
        {"playback", false, false, false, true, 40000000},
    };
    for (const Case& c : cases) {
        ResetFight();
        gGameStatus.practice = c.practice ? 1 : 0;
        gGameStatus.replaying = c.playback ? 1 : 0;
        const char* file = c.practice ? kSpellsPracticeFile : kSpellsFile;
        const int32_t card = c.lapTwo ? kBlackHoleCardLapTwo : kBlackHoleCard;
        StartAt(c.lapTwo, 2, 300);
        gBulletManager.ClearAll();
        if (c.failed) {
            gBoss.bonusFailed = 1;
            gBoss.bonus = 0;
        }
        const int64_t score = gGameStatus.score;
        const int32_t gets = Plays("SPELLGET");
        const int32_t breaks = Plays(c.practice ? "BFBREAK" : "BBREAK");
        gBoss.time = 0;
        gBoss.timerFraction = 2.0;
        Hook(1);
        EXPECT_EQ(gBoss.phasesLeft, 2) << c.name;
        gBoss.timerFraction = 1.0;
        Hook(1);
        EXPECT_EQ(Plays(c.practice ? "BFBREAK" : "BBREAK"), breaks + 1) << c.name;
        EXPECT_EQ(Plays("SPELLGET"), gets + (c.failed ? 0 : 1)) << c.name;
        EXPECT_EQ(Plays("FAILED"), 0) << c.name;
        EXPECT_EQ(gGameStatus.score - score, c.bonus) << c.name;
        const bool written = !c.failed && !c.playback;
        EXPECT_EQ(gSaveFile.ReadInt(file, 2 * card + 1), written ? 1 : 0) << c.name;
        EXPECT_EQ(gSaveFile.ReadInt(file, 2 * card), c.playback ? 0 : 1) << c.name;
        EXPECT_EQ(ItemsOfKind(ItemKindScore), 16) << c.name;
        ASSERT_EQ(ItemsOfKind(ItemKindExtend), 1) << c.name;
        EXPECT_EQ(Items().back()->x, 224.0) << c.name;
        EXPECT_EQ(Items().back()->y, 240.0) << c.name;
        EXPECT_EQ(gBoss.spellActive, 0) << c.name;
        EXPECT_EQ(gBoss.present, c.practice ? 0 : 1) << c.name;
        EXPECT_EQ(gBoss.defeated, c.practice ? 1 : 0) << c.name;
        EXPECT_EQ(gBoss.phasesLeft, 1) << c.name;
        EXPECT_EQ(gBoss.bonusFrozen, c.practice ? 1 : 0) << c.name;
    }
}

// ---- Phase 1 ---------------------------------------------------------------------

int32_t PointsOfStage(int32_t stage)
{
    int32_t n = 0;
    for (const Effect* e : EffectsOfKind("ATARI"))
        n += e->param == stage ? 1 : 0;
    return n;
}

// At f 120 the player's own hit point goes off and one wandering point
// takes its place; the boss can be hurt from then on.
TEST_F(Stage15LateBossTest, WanderingPointReplacesThePlayersHitPoint)
{
    StartAt(false, 1, 120);
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_EQ(gPlayer.vulnerable, 1);
    EXPECT_EQ(EffectsOfKind("WENDAROEFFECT").size(), 1u);
    Step();
    EXPECT_EQ(gBoss.invulnerable, 0);
    EXPECT_EQ(gPlayer.vulnerable, 0);
    EXPECT_EQ(PointsOfStage(0), 1);
}

// The stages by hit points, each turning the field's bullets into items:
// the points of the stage before end and the new ones come up, two on LAP
// 2 in stages 1 and 2; below 750 (or under 30 seconds, skipping what is
// left) the last stage with the volleys every 30 frames.
TEST_F(Stage15LateBossTest, WanderingPointStagesByHitPointsAndTime)
{
    struct Step {
        int32_t hp, time;
        double stage;
        int32_t points;
    };
    struct Case {
        bool lapTwo;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {false, {{3000, 100, 0, 1}, {2999, 100, 1, 1}, {2249, 100, 2, 1}, {1499, 100, 3, 1}, {749, 100, 3, 1}}},
        {true, {{2999, 100, 1, 2}, {2249, 100, 2, 2}, {1499, 100, 3, 1}, {749, 100, 4, 1}}},
        {false, {{3749, 29, 3, 1}}},
        {true, {{3749, 29, 4, 1}}},
    };
    for (const Case& c : cases) {
        ResetFight();
        StartAt(c.lapTwo, 1, 150);
        for (const auto& s : c.steps) {
            SpawnShot(100.0, 100.0, BulletSpawn{});
            const double before = gBoss.vars[0];
            gBoss.hp = s.hp;
            gBoss.time = s.time;
            Stage01FightTest::Step();
            if (gBoss.vars[0] != before) {
                EXPECT_EQ(gBulletManager.bulletCount, 0) << c.lapTwo << " hp " << s.hp;
                EXPECT_FALSE(Items().empty()) << c.lapTwo << " hp " << s.hp;
            }
            EXPECT_EQ(gBoss.vars[0], s.stage) << c.lapTwo << " hp " << s.hp;
            EXPECT_EQ(PointsOfStage(ToInt32(s.stage)), s.points) << c.lapTwo << " hp " << s.hp;
            EXPECT_EQ(EffectsOfKind("ATARI").size(), static_cast<size_t>(s.points)) << c.lapTwo << " hp " << s.hp;
        }
        EXPECT_EQ(gBoss.vars[4], 1.0) << c.lapTwo;
        RunToAttackFrame(ToInt32(gBoss.phaseFrame / 30 + 1) * 30);
        const std::vector<Bullet> first = NextVolley();
        RunToAttackFrame(ToInt32(gBoss.phaseFrame / 30 + 1) * 30);
        EXPECT_FALSE(first.empty()) << c.lapTwo;
        EXPECT_EQ(NextVolley().size(), first.size()) << c.lapTwo;
    }
}

// Shot down, the last card ends the fight with its ring of score items;
// the wandering points end with the card and the player has its own hit
// point back.
TEST_F(Stage15LateBossTest, WanderingPointCardEndsTheFightAndGivesTheHitPointBack)
{
    StartAt(true, 1, 200);
    gBoss.hp = 0;
    Step();
    EXPECT_EQ(gBoss.present, 0);
    EXPECT_EQ(gBoss.defeated, 1);
    EXPECT_EQ(ItemsOfKind(ItemKindScore), 16);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * kWanderingHitCardLapTwo + 1), 1);
    EXPECT_EQ(EffectsOfKind("ATARI").size(), 0u);
    EXPECT_EQ(gPlayer.vulnerable, 1);
}

// ---- The last two cards in a row ---------------------------------------------------

constexpr int32_t kLastCards[] = {kBlackHoleCard, kWanderingHitCard, kBlackHoleCardLapTwo,
                                  kWanderingHitCardLapTwo};

// From phase 2: the survival card runs its full 75 seconds from its
// declaration (121 + 4500 frames) whatever its hit points, then the last
// card falls at its first attack frame and ends the fight; each card
// counted once, nothing in playback.
TEST_F(Stage15LateBossTest, LastTwoCardsRunInOrderCountingEachOnce)
{
    const FightCase fights[] = {
        {"LAP 1", false, "BOSS", 2, 2, {{2, kBlackHoleCard, 4621}, {1, kWanderingHitCard, 301}}},
        {"LAP 2", true, "BOSS", 2, 2, {{2, kBlackHoleCardLapTwo, 4621}, {1, kWanderingHitCardLapTwo, 301}}},
    };
    for (const bool playback : {false, true})
        ExpectFights(fights, kLastCards, playback, "WENDARODOT", FighterName(Fighter::Wendaro));
}

// ---- The OVERDRIVE card ------------------------------------------------------------

// Its own cut-in, the boss warped in at (224, 166); five points at its last
// stage; its end ends the fight without a drop.
TEST_F(Stage15LateBossTest, OverdriveEndsTheFight)
{
    StartOverdrive(gImageRegistry.Get("WENDARODOT"), FighterName(Fighter::Wendaro),
                   "GameData/img/enemy/boss/char/wendaro05.png", 3750);
    EXPECT_EQ(gBoss.x, 224);
    EXPECT_EQ(gBoss.y, 166);
    EXPECT_EQ(EffectsOfKind("WARPBOSS").size(), 1u);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * kOverdriveCard), 1);
    RunToAttackFrame(121);
    EXPECT_EQ(PointsOfStage(0), 1);
    gBoss.hp = 700;
    Step();
    EXPECT_EQ(gBoss.vars[0], 4.0);
    EXPECT_EQ(PointsOfStage(4), 5);
    ExpectOverdriveEndsTheFight(kOverdriveCard);

    ResetFight();
    StartBoss(false, kOverdrivePhase);
    Steps(5);
    EXPECT_EQ(gBoss.phaseStarted, 0);
}

}  // namespace
