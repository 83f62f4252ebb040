// Stage 15's boss, phases 10 to 7, as the hook runs them on both laps: the
// phases and cards in order (nothing counted in playback), the end tests
// with and without the last second's fraction, the gear phase's shield,
// warps and gears, the box card's walls, loops and shield, the looping
// lasers' restarts by hit points, and the inertia wind.
#include "play/boss.h"
#include "play/fighter_names.h"
#include "play/game_status.h"
#include "play/item.h"
#include "play/player.h"
#include "play/talk.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/save_file.h"
#include "stages/stage15/stage15_boss.h"
#include "stages/stage15/stage15_boss_shared.h"
#include "stages/common/stage_common.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"
#include "tests/stages/stage_row_fight_fixture.h"
#include "tests/stages/stage_fixture.h"

#include <span>
#include <string>
#include <vector>

namespace {

using namespace Stage15Fight;

class Stage15BossTest : public StageRowFightTest {
protected:
    Stage15BossTest() : StageRowFightTest(15) {}

    static void StartBoss(bool lapTwo, int32_t phases)
    {
        StartFight(lapTwo, "BOSS", phases, 6, "WENDARODOT", FighterName(Fighter::Wendaro));
    }

    // The boss at phase `phases`, its intro run (attack phases 90 frames,
    // cards 181), with hit points to spare.
    static void StartAttackStep(bool lapTwo, int32_t phases)
    {
        StartBoss(lapTwo, phases);
        Steps(CardOf(phases) < 0 ? 90 : 181);
        ASSERT_EQ(gBoss.phaseStep, 3);
        gBoss.hp = 100000;
    }

    void HookTo(int32_t f) const
    {
        for (int32_t i = 0; i < 2000 && gBoss.phaseFrame != f; ++i)
            Hook(1);
        ASSERT_EQ(gBoss.phaseFrame, f);
    }
};

constexpr int32_t kCards[] = {kBoxCard, kWindCard, kBoxCardLapTwo, kWindCardLapTwo};

// Intros of 90 frames (attacks) and 181 (cards); each phase falls in its
// attack's first frame without hit points; each card counted once, and
// nothing in playback.
TEST_F(Stage15BossTest, BossGoesThroughPhasesTenToSevenCountingEachCardOnce)
{
    for (const bool playback : {false, true}) {
        for (const bool lapTwo : {false, true}) {
            const std::string label = std::string(lapTwo ? "LAP 2" : "LAP 1") + (playback ? " playback" : "");
            ResetFight();
            gGameStatus.replaying = playback ? 1 : 0;
            StartBoss(lapTwo, 10);
            const std::vector<PhaseSeen> seen = FightThrough(kSpellsFile, kCards);
            ASSERT_GE(seen.size(), 4u) << label;
            const int32_t box = playback ? kPlainPhase : lapTwo ? kBoxCardLapTwo : kBoxCard;
            const int32_t wind = playback ? kPlainPhase : lapTwo ? kWindCardLapTwo : kWindCard;
            const std::vector<PhaseSeen> phases = {{10, kPlainPhase, 91}, {9, box, 182}, {8, kPlainPhase, 91},
                                                   {7, wind, 182}};
            EXPECT_EQ(std::vector<PhaseSeen>(seen.begin(), seen.begin() + 4), phases) << label;
            const std::vector<int32_t> cells = AttemptCells(kSpellsFile, kCards);
            const int32_t counted = playback ? 0 : 1;
            const std::vector<int32_t> want = lapTwo ? std::vector<int32_t>{0, 0, counted, counted}
                                                     : std::vector<int32_t>{counted, counted, 0, 0};
            EXPECT_EQ(cells, want) << label;
        }
    }
}

// While the dialogue before the fight runs the boss is only shielded; its
// first phase begins on the first frame after it.
TEST_F(Stage15BossTest, GearPhaseWaitsForTheDialogue)
{
    StartBoss(false, 10);
    gTalk.active = 1;
    gBoss.invulnerable = 0;
    Hook(5);
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_EQ(gBoss.phaseStarted, 0);
    gTalk.active = 0;
    Hook(1);
    EXPECT_EQ(gBoss.phaseStarted, 1);
    EXPECT_EQ(gBoss.maxHp, 800);
    EXPECT_EQ(gBoss.GetBonus(), 0);
}

// Phase 10 ends as soon as its time is out; phase 8 and the cards wait for
// the last second's fraction.
TEST_F(Stage15BossTest, OnlyTheGearPhaseEndsWithoutTheFraction)
{
    struct Case {
        int32_t phase;
        double fraction;
        bool ends;
    };
    const Case cases[] = {{10, 30.0, true}, {8, 30.0, false}, {8, 1.0, true},
                          {9, 30.0, false}, {9, 1.0, true},   {7, 30.0, false}};
    for (const Case& c : cases) {
        ResetFight();
        StartAttackStep(false, c.phase);
        gBoss.time = 0;
        gBoss.timerFraction = c.fraction;
        Hook(1);
        EXPECT_EQ(gBoss.phasesLeft, c.ends ? c.phase - 1 : c.phase) << c.phase << " " << c.fraction;
    }
}

// Shielded until the first corner fans at 120; away at 300 (x kept), back
// at 360 at a drawn place (x drawn before y), the loop again from 60 at 420
// with the rings' sense turned round.
TEST_F(Stage15BossTest, GearPhaseShieldsLeavesAndComesBack)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        StartAttackStep(lapTwo, 10);
        EXPECT_EQ(gBoss.invulnerable, 1);
        EXPECT_EQ(gBoss.vars[2], lapTwo ? 15.0 : 30.0);
        HookTo(120);
        EXPECT_EQ(gBoss.invulnerable, 1);
        Hook(1);
        EXPECT_EQ(gBoss.invulnerable, 0);
        EXPECT_EQ(gBulletManager.bulletCount, 4);
        EXPECT_NEAR(gBoss.vars[2], lapTwo ? 13.6 : 27.2, 1e-5);
        const int32_t x = gBoss.x;
        HookTo(300);
        EXPECT_EQ(gBoss.y, -9999);
        EXPECT_EQ(gBoss.x, x);
        EXPECT_EQ(gBoss.present, 1);
        Hook(59);
        RngSeed(21);
        Hook(1);  // f 359 counts to 360
        const std::vector<int32_t> xs = SeededDraws(21, 256);
        EXPECT_EQ(gBoss.x, xs[0] + 96);
        RngSeed(21);
        RngNextInt(256);
        EXPECT_EQ(gBoss.y, RngNextInt(75) + 80);
        HookTo(419);
        Hook(1);
        EXPECT_EQ(gBoss.phaseFrame, 60);
        EXPECT_EQ(gBoss.vars[3], 1.0);
    }
}

// Gears fall only at 500 hit points or fewer, the first after the drawn
// wait, each drawing its param, then its x, then the next wait.
TEST_F(Stage15BossTest, GearsFallOnlyBelowFiveHundredHitPoints)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        StartAttackStep(lapTwo, 10);
        const double wait = gBoss.vars[0];
        EXPECT_GE(wait, lapTwo ? 30.0 : 60.0);
        EXPECT_LE(wait, lapTwo ? 60.0 : 90.0);
        Hook(100);
        EXPECT_EQ(BulletsWithBehaviour("GEAR"), 0);
        gBulletManager.ClearAll();
        gBoss.hp = 500;
        Hook(static_cast<int32_t>(wait) - 1);
        EXPECT_EQ(BulletsWithBehaviour("GEAR"), 0) << lapTwo;
        RngSeed(8);
        const int32_t firstId = gBulletManager.nextId;
        Hook(1);
        ASSERT_EQ(BulletsWithBehaviour("GEAR"), 1) << lapTwo;
        const Bullet* gear = gBulletManager.FindById(firstId);
        ASSERT_NE(gear, nullptr);
        RngSeed(8);
        EXPECT_EQ(gear->param, RngNextInt(1));
        EXPECT_EQ(gear->x, RngNextInt(320) + 64);
        EXPECT_EQ(gBoss.vars[0], RngNextInt(30) + (lapTwo ? 30 : 60));
        EXPECT_EQ(gear->y, -16.0);
        EXPECT_EQ(gear->image, gImageRegistry.Get(lapTwo ? "GEARB" : "GEARR"));
        EXPECT_EQ(gBoss.vars[4], 0.0);
    }
}

// The box card: four walls at 120; 20 (LAP 1) or 60 (LAP 2) stream
// bullets a loop; no aimed fans and no damage before the third loop, whose
// first fan comes at 450 (LAP 1) or 360 (LAP 2).
TEST_F(Stage15BossTest, BoxCardRaisesItsWallsAndShieldsUntilTheThirdLoop)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        StartAttackStep(lapTwo, 9);
        EXPECT_EQ(gBoss.x, 224);
        EXPECT_EQ(gBoss.y, 240);
        HookTo(121);
        EXPECT_EQ(LasersWithBehaviour("FEEDLASER"), 4);
        const char* kind = lapTwo ? "FEEDFORWARD" : "FEEDBACK";
        HookTo(659);
        Hook(1);
        EXPECT_EQ(gBoss.phaseFrame, 350);
        EXPECT_EQ(BulletsWithBehaviour(kind), lapTwo ? 60 : 20) << lapTwo;
        EXPECT_EQ(gBoss.invulnerable, 1);
        Hook(310);  // the second loop
        EXPECT_EQ(gBoss.vars[5], 2.0);
        EXPECT_EQ(gBoss.invulnerable, 1);
        const int32_t firstFan = lapTwo ? 360 : 450;
        HookTo(firstFan);
        EXPECT_EQ(gBoss.invulnerable, 1);
        const int32_t before = BulletsWithBehaviour(kind);
        Hook(1);
        EXPECT_EQ(gBoss.invulnerable, 0) << lapTwo;
        EXPECT_EQ(BulletsWithBehaviour(kind), before + 10) << lapTwo;
    }
}

// Phases 8 and 4: the switches by hit points at 60; at 700 and at 400 the
// attack starts over with the field turned to items; from above 700 to 400
// or below takes two frames; below 200 one last orange fan.
TEST_F(Stage15BossTest, LoopingLasersStartOverAtSevenHundredAndFourHundred)
{
    struct Case {
        int32_t hp;
        double sides, ends;
    };
    for (const Case c : {Case{1000, 1.0, 0.0}, Case{700, 0.0, 1.0}, Case{400, 1.0, 1.0}}) {
        ResetFight();
        StartAttackStep(false, 8);
        gBoss.vars[3] = c.hp > 700 ? 0.0 : c.hp > 400 ? 1.0 : 2.0;
        gBoss.hp = c.hp;
        HookTo(61);
        EXPECT_EQ(gBoss.vars[0], c.sides) << c.hp;
        EXPECT_EQ(gBoss.vars[1], c.ends) << c.hp;
    }
    struct Drop {
        int32_t hp;
        double stageAfterOne, stageAfterTwo;
    };
    for (const Drop d : {Drop{700, 1.0, 1.0}, Drop{701, 0.0, 0.0}, Drop{400, 1.0, 2.0}}) {
        ResetFight();
        StartAttackStep(false, 8);
        HookTo(100);
        SpawnShot(100.0, 100.0, BulletSpawn{});
        const int32_t items = static_cast<int32_t>(Items().size());
        gBoss.hp = d.hp;
        Hook(1);
        EXPECT_EQ(gBoss.vars[3], d.stageAfterOne) << d.hp;
        if (d.stageAfterOne == 1.0) {
            EXPECT_EQ(gBoss.phaseFrame, 0);
            EXPECT_EQ(gBoss.invulnerable, 1);
            EXPECT_EQ(gBulletManager.bulletCount, 0);
            EXPECT_GT(static_cast<int32_t>(Items().size()), items) << "the bullets became items";
        }
        Hook(1);
        EXPECT_EQ(gBoss.vars[3], d.stageAfterTwo) << d.hp;
    }
}

TEST_F(Stage15BossTest, LoopingLaserFansByPhaseAndLapAndTheLastOrangeFan)
{
    struct Case {
        int32_t phase;
        bool lapTwo;
        int32_t count, lastCount;
        double turn;  // degrees a frame, the first fan's
    };
    const Case cases[] = {{8, false, 6, 3, 0.0}, {8, true, 8, 4, 0.0}, {4, false, 5, 3, 1.0}, {4, true, 8, 4, 1.5}};
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.phase) + (c.lapTwo ? " LAP 2" : " LAP 1");
        ResetFight();
        gStageState.lapTwo = c.lapTwo ? 1 : 0;
        StartBossFight(c.phase, 6, gImageRegistry.Get("WENDARODOT"), "BOSS", FighterName(Fighter::Wendaro));
        for (int32_t i = 0; i < 90; ++i)
            LoopingLaserPhase(gBoss);
        ASSERT_EQ(gBoss.phaseStep, 3) << label;
        EXPECT_EQ(EffectsOfKind("AREAEDGE").size(), 1u) << label;
        ASSERT_EQ(EffectsOfKind("WENDAROEFFECT").size(), 1u) << label;
        EXPECT_EQ(EffectsOfKind("WENDAROEFFECT")[0]->param, c.phase) << label;
        gBoss.hp = 1000;
        while (gBoss.phaseFrame <= 179)
            LoopingLaserPhase(gBoss);
        EXPECT_EQ(LasersWithBehaviour("SLOOP"), c.count) << label;
        const Laser* first = &gBulletManager.lasers[0];
        EXPECT_NEAR(first->nodes[0].turnRate, c.turn * 0.01745329238474369, 1e-9) << label;
        EXPECT_EQ(gBoss.invulnerable, 0);
        // The third stage's single fan at 120, then the orange one below 200.
        gBoss.vars[3] = 2.0;
        gBoss.phaseFrame = 120;
        gBulletManager.ClearAll();
        LoopingLaserPhase(gBoss);
        EXPECT_EQ(LasersWithBehaviour("SLOOP"), c.lastCount) << label;
        gBoss.hp = 199;
        LoopingLaserPhase(gBoss);
        EXPECT_EQ(gBoss.vars[3], 3.0);
        ASSERT_EQ(LasersWithBehaviour("SLOOP"), 2 * c.lastCount) << label;
        EXPECT_EQ(gBulletManager.lasers[c.lastCount].image, gImageRegistry.Get("HLASERO"));
        for (int32_t i = 0; i < 400; ++i)
            LoopingLaserPhase(gBoss);
        EXPECT_EQ(LasersWithBehaviour("SLOOP"), 2 * c.lastCount) << label << ": no fan after the orange one";
    }
}

// The warp comes first at 390, then every 210 frames, to a drawn place
// (x before y) with flashes of 30 frames.
TEST_F(Stage15BossTest, LoopingLaserPhaseWarpsEveryTwoHundredTenFrames)
{
    StartAttackStep(true, 8);
    HookTo(389);
    const size_t flashes = EffectsOfKind("WARPBOSS").size();
    RngSeed(4);
    Hook(1);
    ASSERT_EQ(EffectsOfKind("WARPBOSS").size(), flashes + 2);
    EXPECT_EQ(EffectsOfKind("WARPBOSS").back()->param, 30.0);
    RngSeed(4);
    EXPECT_EQ(gBoss.x, RngNextInt(256) + 96);
    EXPECT_EQ(gBoss.y, RngNextInt(90) + 80);
    Hook(209);
    EXPECT_EQ(EffectsOfKind("WARPBOSS").size(), flashes + 2);
    Hook(1);
    EXPECT_EQ(EffectsOfKind("WARPBOSS").size(), flashes + 4);
}

// The wind pushes 5 pixels a frame, 0.04 less each frame, from 360 to 480
// (LAP 1); LAP 2 blows the vertical wind from 360 to 420 and the
// horizontal one, at full strength again, from 420 to 480. The ship stays
// in its box.
TEST_F(Stage15BossTest, InertiaWindPushesThePlayerOnBothLaps)
{
    auto sum = [](int32_t frames) {
        double s = 0.0;
        for (int32_t i = 0; i < frames; ++i)
            s += 5.0 - 0.04 * i;
        return s;
    };
    // LAP 1: the drawn wind, its markers (a row set of 32 for the sides),
    // ten frames of push, then held at the box's edge.
    StartAttackStep(false, 7);
    RngSeed(6);
    HookTo(121);
    EXPECT_EQ(gBoss.vars[0], SeededDraws(6, 3)[0]);
    EXPECT_EQ(BulletsWithBehaviour("KANSEIW"), gBoss.vars[0] < 2 ? 36 : 32);
    gBoss.vars[0] = 3.0;  // right
    HookTo(241);
    EXPECT_EQ(BulletsWithBehaviour("KANSEIS"), 40);
    HookTo(360);
    gPlayer.x = 100.0;
    gPlayer.y = 240.0;
    Hook(10);
    EXPECT_NEAR(gPlayer.x, 100.0 + sum(10), 1e-3);
    EXPECT_EQ(gPlayer.y, 240.0);
    HookTo(481);
    EXPECT_EQ(gPlayer.x, 403.0);
    const double x = gPlayer.x;
    Hook(1);
    EXPECT_EQ(gPlayer.x, x);

    // LAP 2: down, then left.
    ResetFight();
    StartAttackStep(true, 7);
    HookTo(181);
    EXPECT_EQ(BulletsWithBehaviour("KANSEIW"), 36 + 32);
    gBoss.vars[0] = 1.0;
    gBoss.vars[4] = 0.0;
    HookTo(241);
    EXPECT_EQ(BulletsWithBehaviour("KANSEIS"), 72);
    HookTo(360);
    gPlayer.x = 300.0;
    gPlayer.y = 100.0;
    HookTo(420);
    EXPECT_NEAR(gPlayer.y, 100.0 + sum(60), 1e-3);
    EXPECT_EQ(gPlayer.x, 300.0);
    Hook(1);  // f 420: the last of the vertical push, and the horizontal one at 5
    EXPECT_NEAR(gPlayer.y, 100.0 + sum(61), 1e-3);
    EXPECT_NEAR(gPlayer.x, 295.0, 1e-9);
    HookTo(481);
    EXPECT_NEAR(gPlayer.x, 300.0 - sum(61), 1e-3);
    // A loop later the strength is full again and the charge starts over.
    HookTo(659);
    Hook(1);
    EXPECT_EQ(gBoss.phaseFrame, 0);
    EXPECT_EQ(gBoss.vars[1], 5.0);
    EXPECT_EQ(gBoss.chargeStarted, 0);
}

}  // namespace
