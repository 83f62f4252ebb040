// Stage 5's fights as the hook runs them: the robots and the boss on both
// laps with the card each phase declares, counted once and not in
// playback; time-outs with and without the last-second test; the robots'
// explosion and drops; the Interceptor's shield; the last card's standing
// clock; the OVERDRIVE dive started directly.
#include "play/boss_fight.h"
#include "play/fighter_names.h"
#include "play/player.h"
#include "services/registries.h"
#include "services/sound_manager.h"
#include "stages/stage05/stage05.h"
#include "stages/stage05/stage05_boss.h"
#include "stages/common/stage_common.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"
#include "tests/stages/stage_row_fight_fixture.h"

#include <string>
#include <vector>

namespace {

constexpr int32_t kPlain = kPlainPhase;

constexpr int32_t kStage05Cards[] = {kStage05FirstFloodCard,        kStage05SecondFloodCard,
                                     kStage05LastFloodCard,         kStage05FirstFloodCardLapTwo,
                                     kStage05SecondFloodCardLapTwo, kStage05LastFloodCardLapTwo,
                                     kStage05OverdriveCard};

// The robots come down for 45 frames; the boss's plain phases have intros of
// 90, its cards of 181; the last card waits 180 frames and declares in its
// 181st, then shields the boss for 119 more. A fighter without hit points
// falls in the next frame of its attack.
const FightCase kFights[] = {
    {"LAP 1 Searcher", false, "MIDDLE1", 1, 0, {{1, kPlain, 46}}},
    {"LAP 2 Interceptor", true, "MIDDLE2", 1, 0, {{1, kPlain, 46}}},
    {"LAP 1 boss", false, "BOSS", 5, 3,
     {{5, kPlain, 91},
      {4, kStage05FirstFloodCard, 182},
      {3, kPlain, 91},
      {2, kStage05SecondFloodCard, 182},
      {1, kStage05LastFloodCard, 301}}},
    {"LAP 2 boss", true, "BOSS", 5, 3,
     {{5, kPlain, 91},
      {4, kStage05FirstFloodCardLapTwo, 182},
      {3, kPlain, 91},
      {2, kStage05SecondFloodCardLapTwo, 182},
      {1, kStage05LastFloodCardLapTwo, 301}}},
};

class Stage05BossTest : public StageRowFightTest {
protected:
    Stage05BossTest() : StageRowFightTest(5) {}

    // The stage's bullets, lasers and fights without its script (which
    // would start its own fights) or backgrounds.
    void ResetFight() override
    {
        StageRowFightTest::ResetFight();
        gSoundManager.effects.Register("BEXPLODE", 9500);
        gStageHooks[4] = {Stage05UpdateBullet, Stage05UpdateLaser, EmptyStageHook,  EmptyStageHook,
                          EmptyStageHook,      EmptyStageHook,     Stage05UpdateBoss};
    }

    static void Start(bool lapTwo, const char* kind, int32_t phases, int32_t spells)
    {
        StartFight(lapTwo, kind, phases, spells, "PEMBADOT", FighterName(Fighter::Pemba));
    }

    // Frames until the phase ends, with the air of any flood kept full.
    static int32_t RunToPhaseEnd(int32_t limit)
    {
        const int32_t phase = gBoss.phasesLeft;
        int32_t frames = 0;
        while (frames < limit && gBoss.present != 0 && gBoss.phasesLeft == phase) {
            gBoss.SetVar(1, 100.0);
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(Stage05BossTest, EachFighterGoesThroughItsPhasesCountingEachCardOnce)
{
    ExpectFights(kFights, kStage05Cards, false, "PEMBADOT", FighterName(Fighter::Pemba));
}

TEST_F(Stage05BossTest, PlaybackCountsNoAttempts)
{
    ExpectFights(kFights, kStage05Cards, true, "PEMBADOT", FighterName(Fighter::Pemba));
}

struct TimeOutCase {
    const char* name;
    bool lapTwo;
    const char* kind;
    int32_t phases;
    int32_t frames;  // from the phase's first frame to its last
    int32_t card;
    int32_t scoreItems, connectItems, extendItems;
    bool endsFight;
};

// These phases end as soon as the clock shows 0, not on the last frame of
// the last second: 60 x T + 1 frames after their start (the last card's
// after its declaration, which ends its 180-frame wait). The robots
// explode and drop their items also when out of time, and touch no spell
// card.
TEST_F(Stage05BossTest, TimeOutsEndWhenTheClockShowsZero)
{
    const TimeOutCase cases[] = {
        {"Searcher", false, "MIDDLE1", 1, 60 * 40 + 1, kPlain, 30, 1, 0, true},
        {"LAP 2 Interceptor", true, "MIDDLE2", 1, 60 * 80 + 1, kPlain, 40, 1, 1, true},
        {"LAP 2 rings", true, "BOSS", 3, 60 * 40 + 1, kPlain, 0, 0, 0, false},
        {"LAP 1 second flood", false, "BOSS", 2, 60 * 80 + 1, kStage05SecondFloodCard, 16, 0, 0, false},
        {"LAP 2 last flood", true, "BOSS", 1, 180 + 60 * 70 + 1, kStage05LastFloodCardLapTwo, 16, 0, 0, true},
    };
    for (const TimeOutCase& c : cases) {
        ResetFight();
        Start(c.lapTwo, c.kind, c.phases, 1);
        gBulletManager.ClearAll();
        EXPECT_EQ(RunToPhaseEnd(20000), c.frames) << c.name;
        EXPECT_EQ(gBoss.phasesLeft, c.phases - 1) << c.name;
        EXPECT_EQ(ItemsOfKind(ItemKindScore), c.scoreItems) << c.name;
        EXPECT_EQ(ItemsOfKind(ItemKindConnect), c.connectItems) << c.name;
        EXPECT_EQ(ItemsOfKind(ItemKindExtend), c.extendItems) << c.name;
        EXPECT_EQ(gBoss.defeated, c.endsFight ? 1 : 0) << c.name;
        EXPECT_EQ(Plays("BBREAK") + Plays("BFBREAK"), c.kind == std::string("BOSS") ? 1 : 0) << c.name;
        EXPECT_EQ(Plays("BEXPLODE"), c.kind == std::string("BOSS") ? 0 : 1) << c.name;
        if (c.card != kPlain)
            EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * c.card + 1), 0) << c.name;
        else
            EXPECT_EQ(AttemptCells(kSpellsFile, kStage05Cards), std::vector<int32_t>(7, 0)) << c.name;
    }
}

// The OVERDRIVE card alone waits for the last frame of its last second:
// 60 x 99 + 59 frames; it fails and ends the fight.
TEST_F(Stage05BossTest, OverdriveTimesOutOnTheLastFrameOfItsLastSecond)
{
    const std::string picture = "GameData/img/enemy/boss/char/pemba05.png";
    ASSERT_TRUE(WriteTestPng(dir->Path() + "/" + picture, 8, 8));
    gGameStatus.practice = 1;
    gStageState.overdrive = 1;
    Start(true, "BOSS", 99, 1);
    EXPECT_EQ(RunToPhaseEnd(20000), 60 * 99 + 59);
    EXPECT_EQ(gBoss.defeated, 1);
    EXPECT_EQ(Plays("FAILED"), 1);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * kStage05OverdriveCard + 1), 0);
}

// The Interceptor takes no damage in its first 180 attack frames; it has
// 500 hit points on LAP 2 against 700 on LAP 1.
TEST_F(Stage05BossTest, InterceptorShieldedAtFirst)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        Start(lapTwo, "MIDDLE2", 1, 0);
        Steps(46);
        EXPECT_EQ(gBoss.maxHp, lapTwo ? 500 : 700);
        ASSERT_EQ(gBoss.phaseStep, 3);
        Steps(179);
        EXPECT_EQ(gBoss.invulnerable, 1);
        Step();
        EXPECT_EQ(gBoss.invulnerable, 0);
        EXPECT_EQ(gBulletManager.laserCount, lapTwo ? 4 : 2);
    }
}

// The last card stands at 70 seconds and 750 hit points for its 180-frame
// wait, declares with 1000 in the wait's last frame and keeps the boss
// shielded until the 120th frame after the declaration; LAP 2 alike.
TEST_F(Stage05BossTest, LastCardHoldsItsClockAndHitPointsUntilDeclared)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        Start(lapTwo, "BOSS", 1, 1);
        ExpectHeldCard(180, lapTwo ? kStage05LastFloodCardLapTwo : kStage05LastFloodCard);
    }
}

// The second flood: hurt only while the player is 64 or more pixels below
// the boss, whose contact circle grows to 100 while the player is above.
TEST_F(Stage05BossTest, SecondFloodShieldsTheBossFromAbove)
{
    Start(false, "BOSS", 2, 1);
    Steps(182 + 120);
    ASSERT_EQ(gBoss.phaseFrame, 122);
    struct Case {
        double playerY;
        uint8_t invulnerable;
        double bodyRadius;
    };
    for (const Case c : {Case{gBoss.y + 63.0, 1, 100.0}, Case{gBoss.y + 64.0, 0, 25.0}, Case{100.0, 1, 100.0}}) {
        gPlayer.y = c.playerY;
        gBoss.SetVar(1, 100.0);
        Step();
        EXPECT_EQ(gBoss.invulnerable, c.invulnerable) << c.playerY;
        EXPECT_EQ(gBoss.bodyRadius, c.bodyRadius) << c.playerY;
    }
}

// OVERDRIVE: counted in SpellsSP with its own cut-in; from attack frame 300
// the player moving below the middle line scrolls every bullet up instead,
// down to a depth of 1060 where the boss stands at y 300; moving above it
// scrolls back. The end drops nothing and ends the fight.
TEST_F(Stage05BossTest, OverdriveDiveScrollsTheField)
{
    const std::string picture = "GameData/img/enemy/boss/char/pemba05.png";
    ASSERT_TRUE(WriteTestPng(dir->Path() + "/" + picture, 8, 8));
    gGameStatus.practice = 1;
    gStageState.overdrive = 1;
    gPlayer.focusInverted = 1;
    Start(true, "BOSS", 99, 1);
    Step();
    EXPECT_EQ(gBoss.maxHp, 825);
    EXPECT_EQ(gBoss.GetBonus(), 9999999999);
    ASSERT_GT(gBoss.extraImages[0], 0);
    EXPECT_EQ(EffectsOfKind("CUTIN").at(0)->image, gBoss.extraImages[0]);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * kStage05OverdriveCard), 1);

    gPlayer.y = 200.0;
    for (int32_t i = 0; i < 181 + 299; ++i) {
        gBoss.SetVar(1, 100.0);
        Step();
    }
    ASSERT_EQ(gBoss.phaseFrame, 301);
    EXPECT_EQ(gBoss.y, 1360);
    BulletArgs a;
    a.y = 300.0;
    a.behaviour = "NORMAL";
    a.killOffscreen = 0;
    Bullet* b = SpawnBullet(a);
    struct Move {
        double playerY;
        double depth, bulletShift;
    };
    // From depth 0: 100 below the line scrolls 100; 40 above it at depth 100
    // scrolls back 40; 2000 below stops the depth at 1060, the bullets
    // moved by the whole 2000.
    const Move moves[] = {{340.0, 100.0, -100.0}, {200.0, 60.0, 40.0}, {2240.0, 1060.0, -2000.0}};
    for (const Move& m : moves) {
        gPlayer.y = m.playerY;
        gBoss.SetVar(1, 100.0);
        const double y = b->y;
        Step();
        EXPECT_EQ(gBoss.vars[3], m.depth) << m.playerY;
        EXPECT_EQ(b->y - y, m.bulletShift) << m.playerY;
        EXPECT_EQ(gPlayer.y, 240.0) << m.playerY;
    }
    EXPECT_EQ(gBoss.y, 300);
    ExpectOverdriveEndsTheFight(kStage05OverdriveCard);
}

}  // namespace
