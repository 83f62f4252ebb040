// Stage 13's midboss as the hook runs it: its phase order, the time-outs,
// the closing rings, the Extend and Bomb after the rain, and the exit.
#include "play/boss_fight.h"
#include "play/item.h"
#include "shell/registries.h"
#include "stages/stage13_boss.h"
#include "stages/stage_common.h"
#include "tests/stages/stage01_fight_fixture.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace {

class Stage13BossTest : public Stage01FightTest {
protected:
    void SetUp() override
    {
        Stage01FightTest::SetUp();
        savedRow_ = gStageHooks[12];
        ResetFight();
    }

    void TearDown() override
    {
        gStageHooks[12] = savedRow_;
        Stage01FightTest::TearDown();
    }

    void ResetFight() override
    {
        Stage01FightTest::ResetFight();
        gStageState.stage = 13;
        gStageHooks[12].script = EmptyStageHook;
    }

    static void StartMidboss(bool lapTwo, int32_t phases)
    {
        StartFight(lapTwo, "MIDDLE", phases, 0, "QUELMDOT", " ");
    }

    // Runs the hook alone (no bullet moves) for n frames.
    static void Hook(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i)
            Stage13UpdateBoss(gBoss);
    }

private:
    StageHooks savedRow_{};
};

// Four attack phases with 60-frame intros, each falling in its attack's
// first frame without hit points, then the 90-frame exit, which hit
// points do not end.
TEST_F(Stage13BossTest, MidbossGoesThroughItsPhasesAndLeaves)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        StartMidboss(lapTwo, 5);
        const std::vector<PhaseSeen> seen = FightThrough(kSpellsFile, std::span<const int32_t>());
        const std::vector<PhaseSeen> want = {{5, kPlainPhase, 61}, {4, kPlainPhase, 61}, {3, kPlainPhase, 61},
                                             {2, kPlainPhase, 61}, {1, kPlainPhase, 90}};
        EXPECT_EQ(seen, want) << lapTwo;
        EXPECT_EQ(gBoss.defeated, 1);
        EXPECT_EQ(gBoss.present, 0);
    }
}

// The end test: hit points end an attack phase, a time-out only in the
// frame the fraction is exactly 1.0.
TEST_F(Stage13BossTest, PhasesEndByHitPointsOrOnTheLastFrameOfTheirTime)
{
    struct Case {
        int32_t phase, hp, time;
        double fraction;
        bool ends;
    };
    const Case cases[] = {
        {5, 0, 10, 30.0, true},   {5, 100, 0, 0.5, false}, {5, 100, 0, 1.0, true},
        {3, 100, 0, 1.0, true},   {2, 100, 0, 2.0, false}, {2, 0, 10, 30.0, true},
    };
    for (const Case& c : cases) {
        ResetFight();
        StartMidboss(false, c.phase);
        Steps(61);
        ASSERT_EQ(gBoss.phaseStep, 3) << c.phase;
        gBoss.hp = c.hp;
        gBoss.time = c.time;
        gBoss.timerFraction = c.fraction;
        Hook(1);
        EXPECT_EQ(gBoss.phasesLeft, c.ends ? c.phase - 1 : c.phase) << c.phase << " " << c.fraction;
    }
}

// Shot down before t 60 the rings phase has fired nothing; the break
// still sounds.
TEST_F(Stage13BossTest, RingsShotDownEarlyFireNothing)
{
    StartMidboss(false, 5);
    Steps(60);
    const int32_t breaks = Plays("BBREAK");
    gBoss.hp = 0;
    Hook(1);
    EXPECT_EQ(gBoss.phasesLeft, 4);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_EQ(Plays("BBREAK"), breaks + 1);
}

// Eleven volleys from t 60 to 90 on a circle of 64 pixels closing by 6.4
// a volley: the last starts at the boss itself.
TEST_F(Stage13BossTest, RingsCloseInToTheBoss)
{
    struct Case {
        bool lapTwo;
        int32_t perVolley;
    };
    for (const Case c : {Case{false, 24 + 5}, Case{true, 40 + 5}}) {
        ResetFight();
        StartMidboss(c.lapTwo, 5);
        Steps(60);
        ASSERT_EQ(gBoss.phaseStep, 3);
        gBoss.hp = 100000;
        Hook(91);
        ASSERT_EQ(gBulletManager.bulletCount, 11 * c.perVolley) << c.lapTwo;
        const std::vector<Bullet*> all = Bullets();
        // The first ring's opposite bullets are its diameter apart; the last
        // volley's bullets all start at one point.
        const Bullet* a = all[0];
        const Bullet* b = all[c.lapTwo ? 20 : 12];
        EXPECT_NEAR(std::hypot(a->x - b->x, a->y - b->y), 128.0, 1e-3) << c.lapTwo;
        const Bullet* last = all.back();
        const Bullet* lastFirst = all[all.size() - c.perVolley];
        EXPECT_NEAR(std::hypot(last->x - lastFirst->x, last->y - lastFirst->y), 0.0, 1e-9) << c.lapTwo;
        EXPECT_EQ(last->behaviour, "REVERSE");
    }
}

// The rain's end, shot down or timed out: the Extend and the Bomb come
// after the field's bullets have become items.
TEST_F(Stage13BossTest, RainEndsWithExtendAndBombAfterTheClear)
{
    struct Case {
        int32_t hp, time;
        double fraction;
    };
    for (const Case c : {Case{0, 10, 30.0}, Case{500, 0, 1.0}}) {
        ResetFight();
        StartMidboss(false, 2);
        Steps(61);
        SpawnShot(100.0, 100.0, BulletSpawn{});
        gBoss.hp = c.hp;
        gBoss.time = c.time;
        gBoss.timerFraction = c.fraction;
        Hook(1);
        ASSERT_EQ(gBoss.phasesLeft, 1);
        const std::vector<Item*> items = Items();
        ASSERT_GE(items.size(), 3u);
        const Item* extend = items[items.size() - 2];
        const Item* bomb = items.back();
        EXPECT_EQ(extend->kind, ItemKindExtend);
        EXPECT_EQ(extend->x, 128.0);
        EXPECT_EQ(bomb->kind, ItemKindBomb);
        EXPECT_EQ(bomb->x, 320.0);
        EXPECT_EQ(ItemsOfKind(ItemKindExtend), 1);
    }
}

// The exit: hidden and shielded, the midboss waits 61 frames, flies up and
// is gone after 90, whatever its hit points.
TEST_F(Stage13BossTest, ExitIsHiddenShieldedAndEndsTheFight)
{
    StartMidboss(false, 1);
    Hook(1);
    EXPECT_EQ(gBoss.hidden, 1);
    EXPECT_EQ(gBoss.invulnerable, 1);
    const int32_t hp = gBoss.hp;
    EXPECT_EQ(hp, 625);
    gBoss.y = 100;
    Hook(60);
    const int32_t y = gBoss.y;
    EXPECT_EQ(y, 100);
    Hook(2);
    EXPECT_LT(gBoss.y, y);
    gBoss.hp = 0;
    Hook(26);
    EXPECT_EQ(gBoss.defeated, 0);
    Hook(1);
    EXPECT_EQ(gBoss.defeated, 1);
    EXPECT_EQ(gBoss.present, 0);
}

}  // namespace
