// Stage 15's midboss as the boss hook runs it: the phases in order on both
// laps with the Extend and Bomb at the end, the two plain phases that end
// without waiting for their last second, the dialogue hold, the lattice and
// its edge waves, the mines, the closing rings, the clouded screen with its
// standing pillars, and the last card's wait, mine grid, marks and refills.
#include "play/boss_fight.h"
#include "play/fighter_names.h"
#include "play/game_status.h"
#include "play/item.h"
#include "play/player.h"
#include "play/talk.h"
#include "services/front_end.h"
#include "services/numeric.h"
#include "services/save_file.h"
#include "stages/stage15/stage15_boss.h"
#include "stages/stage15/stage15_midboss.h"
#include "stages/common/stage_common.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"
#include "tests/stages/stage_row_fight_fixture.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <span>
#include <string_view>
#include <vector>

namespace {

constexpr int32_t kStage15MidbossCards[] = {kStage15MineCard,        kStage15CloudCard,
                                            kStage15TargetCard,      kStage15MineCardLapTwo,
                                            kStage15CloudCardLapTwo, kStage15TargetCardLapTwo};

class Stage15MidbossTest : public StageRowFightTest {
protected:
    Stage15MidbossTest() : StageRowFightTest(15) {}

    void ResetFight() override
    {
        StageRowFightTest::ResetFight();
        gTalk.active = 0;
    }

    static void StartMidboss(bool lapTwo, int32_t phases)
    {
        StartFight(lapTwo, "MIDDLE", phases, 3, "PEMBADOT", FighterName(Fighter::Pemba));
    }

    // Full frames until the attack step's next frame is f, with the hit
    // points kept out of reach.
    static void ToAttackFrame(int32_t f)
    {
        for (int32_t i = 0; i < 3000 && !(gBoss.phaseStep == 3 && gBoss.phaseFrame == f); ++i) {
            gBoss.hp = 100000;
            Step();
        }
        ASSERT_EQ(gBoss.phaseStep, 3);
        ASSERT_EQ(gBoss.phaseFrame, f);
    }

    static void ClearBullets() { gBulletManager.bullets.Clear(); }

    static std::vector<Bullet*> Behaving(std::string_view behaviour)
    {
        std::vector<Bullet*> out;
        for (Bullet* b : Bullets())
            if (b->behaviour == behaviour)
                out.push_back(b);
        return out;
    }
};

// Two plain phases and three cards, each card counted once; the intro
// lengths: 90 frames for the plain phases, 181 for the cards that fly in,
// and 180 + 181 for the last card's wait and declaration (the wait's last
// frame declares). The last card leaves the Extend at (320, 180) and the
// Bomb at (128, 180).
TEST_F(Stage15MidbossTest, GoesThroughItsPhasesAndDropsAnExtendAndABomb)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        StartMidboss(lapTwo, 5);
        const std::vector<PhaseSeen> seen = FightThrough(kSpellsFile, kStage15MidbossCards);
        const int32_t k = lapTwo ? kStage15MineCardLapTwo : kStage15MineCard;
        const std::vector<PhaseSeen> want = {
            {5, kPlainPhase, 91}, {4, k, 182}, {3, kPlainPhase, 91}, {2, k + 1, 182}, {1, k + 2, 361}};
        EXPECT_EQ(seen, want) << lapTwo;
        EXPECT_EQ(gBoss.defeated, 1);
        EXPECT_EQ(ItemsOfKind(ItemKindExtend), 1) << lapTwo;
        EXPECT_EQ(ItemsOfKind(ItemKindBomb), 1) << lapTwo;
        for (const Item& item : gItemManager.items) {
            if (item.kind == ItemKindExtend)
                EXPECT_EQ(item.x, 320);
            if (item.kind == ItemKindBomb)
                EXPECT_EQ(item.x, 128);
        }
    }
}

// Phases 5 and 3 end in the frame their time is gone; the cards only when
// the fraction of their last second is back at 1.0.
TEST_F(Stage15MidbossTest, PlainPhasesEndWithoutWaitingForTheLastSecond)
{
    struct Case {
        int32_t phase;
        double fraction;
        bool ends;
    };
    const Case cases[] = {{5, 30.0, true}, {3, 30.0, true}, {3, 1.0, true},  {4, 30.0, false},
                          {4, 1.0, true},  {2, 30.0, false}, {1, 30.0, false}, {1, 1.0, true}};
    for (const Case& c : cases) {
        ResetFight();
        StartMidboss(false, c.phase);
        ToAttackFrame(5);
        gBoss.hp = 100;
        gBoss.time = 0;
        gBoss.timerFraction = c.fraction;
        Hook();
        EXPECT_EQ(gBoss.phasesLeft, c.ends ? c.phase - 1 : c.phase) << c.phase << " " << c.fraction;
    }
}

// While the dialogue runs she shows 950 hit points and 80 seconds and is
// shielded; the phase begins in the first frame after it.
TEST_F(Stage15MidbossTest, DialogueHoldsTheFirstPhase)
{
    StartMidboss(false, 5);
    gTalk.active = 1;
    Hook(30);
    EXPECT_EQ(gBoss.hp, 950);
    EXPECT_EQ(gBoss.time, 80);
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_EQ(gBoss.phaseStarted, 0);
    EXPECT_EQ(gBoss.phaseFrame, 0);
    gTalk.active = 0;
    Hook();
    EXPECT_EQ(gBoss.phaseStarted, 1);
    EXPECT_EQ(gBoss.phaseFrame, 1);
}

// The lattice at t 120: a row and a column per line, one draw each (8 on
// LAP 1, 20 on LAP 2); with the player away every point has its bullet,
// with the player on the field none lands within 32 pixels of it. The
// edge waves at 240 draw once and ignore the player.
TEST_F(Stage15MidbossTest, LatticeKeepsClearOfThePlayerAndEdgeWavesDoNot)
{
    struct Case {
        bool lapTwo;
        int32_t draws, full, edge;
        double edgeRowY, edgeColumnX;
    };
    for (const Case& c : {Case{false, 8, 8 * (22 + 24), 22 + 24, -40.0, -24.0},
                          Case{true, 20, 20 * (31 + 32), 31 + 32, -16.0, 0.0}}) {
        for (const double playerX : {2000.0, 224.0}) {
            ResetFight();
            StartMidboss(c.lapTwo, 5);
            ToAttackFrame(120);
            gPlayer.x = playerX;
            gPlayer.y = 400.0;
            ClearBullets();
            EXPECT_EQ(RandomDrawsMadeBy([this] { Hook(); }), c.draws) << c.lapTwo;
            const std::vector<Bullet*> lattice = Behaving("WAVE");
            if (playerX > 1000.0)
                EXPECT_EQ(static_cast<int32_t>(lattice.size()), c.full) << c.lapTwo;
            else
                EXPECT_LT(static_cast<int32_t>(lattice.size()), c.full) << c.lapTwo;
            for (const Bullet* b : lattice) {
                const double dx = b->x - gPlayer.x;
                const double dy = b->y - gPlayer.y;
                EXPECT_GT(dx * dx + dy * dy, 1024.0);
                EXPECT_GE(b->param, 150);
                EXPECT_EQ(b->uncancellable, 1);
                EXPECT_EQ(b->killOffscreen, 0);
            }
            ToAttackFrame(240);
            gPlayer.x = 0.0;
            gPlayer.y = c.edgeRowY;
            ClearBullets();
            EXPECT_EQ(RandomDrawsMadeBy([this] { Hook(); }), 1) << c.lapTwo;
            const std::vector<Bullet*> edge = Behaving("WAVE");
            ASSERT_EQ(static_cast<int32_t>(edge.size()), c.edge) << c.lapTwo;
            EXPECT_EQ(edge.front()->y, c.edgeRowY);
            EXPECT_EQ(edge.back()->x, c.edgeColumnX);
            EXPECT_EQ(edge.front()->param, 0);
        }
    }
}

// Once the wander has come to rest the cycle starts again at 45 (LAP 1) or
// 240 (LAP 2) and the lattice is not laid a second time.
TEST_F(Stage15MidbossTest, LatticeIsLaidOnceAndTheEdgeWavesRepeat)
{
    struct Case {
        bool lapTwo;
        int32_t restart;
    };
    for (const Case& c : {Case{false, 45}, Case{true, 240}}) {
        ResetFight();
        StartMidboss(c.lapTwo, 5);
        ToAttackFrame(121);
        const int32_t bells = Plays("BELL");
        int32_t last = gBoss.phaseFrame;
        for (int32_t i = 0; i < 1000 && gBoss.phaseFrame >= last; ++i) {
            last = gBoss.phaseFrame;
            gBoss.hp = 100000;
            Step();
        }
        EXPECT_EQ(gBoss.phaseFrame, c.restart) << c.lapTwo;
        EXPECT_EQ(gBoss.vars[4], 1.0);
        EXPECT_EQ(gBoss.moving, 0);
        gBoss.hp = 100000;
        ToAttackFrame(241);
        EXPECT_EQ(Plays("BELL"), bells) << c.lapTwo;
    }
}

// The mines at t 120 leave from the player's bearing: LAP 1 a fan of eight,
// LAP 2 two fans of four that curl opposite ways. At 180 she marks where
// the player is (one draw) and flies there behind her fans; at 360 the
// cycle and its charge start again.
TEST_F(Stage15MidbossTest, MineCardLaysMinesThenDashesToWhereThePlayerWas)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        StartMidboss(lapTwo, 4);
        ToAttackFrame(120);
        ClearBullets();
        const double aim = AimAtPlayer(gBoss.x, gBoss.y);
        Hook();
        const std::vector<Bullet*> mines = Behaving("MINE1");
        ASSERT_EQ(mines.size(), 8u) << lapTwo;
        for (size_t i = 0; i < mines.size(); ++i) {
            const double heading = lapTwo ? aim + (i < 4 ? 0.0 : 45.0) + 90.0 * (i % 4) : aim + 45.0 * i;
            EXPECT_NEAR(std::fmod(mines[i]->angle * kRadToDeg - heading + 720.0, 360.0), 0.0, 1e-3) << i;
            EXPECT_EQ(mines[i]->speed, lapTwo ? 2.0 : 1.0);
            EXPECT_EQ(mines[i]->hitRadius, 22.5);
        }
        if (lapTwo) {
            EXPECT_NEAR(mines[0]->turnRate, 0.5 * kDegToRad, 1e-9);
            EXPECT_NEAR(mines[4]->turnRate, -0.5 * kDegToRad, 1e-9);
        }
        gBoss.phaseFrame = 180;
        gPlayer.x = 100.0;
        gPlayer.y = 300.0;
        EXPECT_EQ(RandomDrawsMadeBy([this] { Hook(); }), 1);
        EXPECT_EQ(gBoss.vars[0], 100.0);
        EXPECT_EQ(gBoss.vars[1], 300.0);
        ClearBullets();
        Hook(4);
        EXPECT_EQ(gBoss.moving, 1);
        EXPECT_EQ(gBoss.moveTarget[0], 100.0);
        EXPECT_EQ(gBulletManager.bulletCount, lapTwo ? 6 : 3) << lapTwo;
        gBoss.phaseFrame = 360;
        Hook();
        EXPECT_EQ(gBoss.moving, 0);
        EXPECT_EQ(gBoss.phaseFrame, 1);
        EXPECT_EQ(gBoss.vars[3], 0.0);
        const int32_t charges = Plays("CONB");
        Hook();
        EXPECT_EQ(Plays("CONB"), charges + 1);
    }
}

// Phase 3: shielded until t 120, then a ring every 40 frames, 300 pixels
// out and heading in, one draw each.
TEST_F(Stage15MidbossTest, RingsCloseInFromThreeHundredPixels)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        StartMidboss(lapTwo, 3);
        ToAttackFrame(119);
        EXPECT_EQ(gBoss.invulnerable, 1);
        ClearBullets();
        Hook();
        EXPECT_EQ(gBoss.invulnerable, 1);
        EXPECT_EQ(RandomDrawsMadeBy([this] { Hook(); }), 1);
        EXPECT_EQ(gBoss.invulnerable, 0);
        const std::vector<Bullet*> ring = Behaving("WAVE2");
        ASSERT_EQ(ring.size(), lapTwo ? 36u : 20u);
        for (const Bullet* b : ring) {
            EXPECT_NEAR(std::hypot(b->x - gBoss.x, b->y - gBoss.y), 300.0, 1e-3);
            const double back = std::atan2(gBoss.y - b->y, gBoss.x - b->x);
            EXPECT_NEAR(std::remainder(b->angle - back, 2 * M_PI), 0.0, 1e-4);
        }
        Hook(39);
        EXPECT_EQ(Behaving("WAVE2").size(), ring.size());
        Hook();
        EXPECT_EQ(Behaving("WAVE2").size(), 2 * ring.size());
    }
}

// Phase 2 at t 120: LAP 1 the mosaic, LAP 2 sixty pillars and the dive
// (with 26 charges down the sides when the attack begins); one draw. The
// pillars never move. Each volley has more fans as her hit points fall.
TEST_F(Stage15MidbossTest, CloudedScreenPillarsStandAndFansGrowAsSheWeakens)
{
    struct Case {
        bool lapTwo;
        const char* effect;
        int32_t pillars;
        int32_t second, third;  // hit points that add the second and third fan
        int32_t volleys[3];
    };
    const Case cases[] = {{false, "MOSAIC", 0, 700, 350, {30, 45, 53}}, {true, "DIVE", 60, 600, 300, {30, 54, 69}}};
    for (const Case& c : cases) {
        ResetFight();
        StartMidboss(c.lapTwo, 2);
        ToAttackFrame(2);
        EXPECT_EQ(static_cast<int32_t>(EffectsOfKind("POWER").size()), c.lapTwo ? 26 : 0);
        ToAttackFrame(120);
        ClearBullets();
        EXPECT_EQ(RandomDrawsMadeBy([this] { Hook(); }), 1);
        EXPECT_EQ(EffectsOfKind(c.effect).size(), 1u) << c.effect;
        const std::vector<Bullet*> pillars = Behaving("TOROI");
        ASSERT_EQ(static_cast<int32_t>(pillars.size()), c.pillars);
        std::vector<std::pair<double, double>> places;
        for (const Bullet* b : pillars)
            places.emplace_back(b->x, b->y);
        int32_t i = 0;
        for (const int32_t hp : {1050, c.second, c.third}) {
            ToAttackFrame(240 + 60 * i);
            gBoss.hp = hp;
            const int32_t before = gBulletManager.bulletCount;
            Hook();
            EXPECT_EQ(gBulletManager.bulletCount - before, c.volleys[i]) << c.lapTwo << " " << hp;
            ++i;
        }
        const std::vector<Bullet*> still = Behaving("TOROI");
        ASSERT_EQ(static_cast<int32_t>(still.size()), c.pillars);
        for (size_t j = 0; j < still.size(); ++j) {
            EXPECT_EQ(still[j]->x, places[j].first);
            EXPECT_EQ(still[j]->y, places[j].second);
        }
    }
}

// The last card waits 180 frames with 750 hit points and 70 seconds
// shown, declares with 1000 in the next, and attacks 179 frames later. At
// t 120 nine standing mines on the grid, indexed column by column; at 240
// two marks opposite each other (one draw). A mine that is gone is marked
// at 510 and comes back at the next 240 with the other cancellability.
TEST_F(Stage15MidbossTest, LastCardWaitsThenLaysItsGridAndRefillsLostMines)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        StartMidboss(lapTwo, 1);
        Steps(180);
        EXPECT_EQ(gBoss.phaseStarted, 0);
        EXPECT_EQ(gBoss.hp, 750);
        EXPECT_EQ(gBoss.time, 70);
        EXPECT_EQ(gBoss.gaugeLength2, 317.0);
        Step();
        EXPECT_EQ(gBoss.maxHp, 1000);
        EXPECT_EQ(gBoss.moving, 1);
        const int32_t k = lapTwo ? kStage15TargetCardLapTwo : kStage15TargetCard;
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2 * k), 1);
        Steps(178);
        EXPECT_EQ(gBoss.phaseStep, 1);
        Step();
        EXPECT_EQ(gBoss.phaseStep, 3);
        EXPECT_EQ(gBoss.phaseFrame, 1);

        ToAttackFrame(120);
        ClearBullets();
        Hook();
        const std::vector<Bullet*> mines = Behaving("MINE2");
        ASSERT_EQ(mines.size(), 9u);
        for (int32_t i = 0; i < 9; ++i) {
            EXPECT_EQ(mines[i]->x, (i / 3) * 192 + 32) << i;
            EXPECT_EQ(mines[i]->y, (i % 3) * 192 + 46) << i;
            EXPECT_EQ(mines[i]->param, i);
            EXPECT_EQ(mines[i]->uncancellable, lapTwo ? 0 : 1);
        }
        gBoss.phaseFrame = 240;
        EXPECT_EQ(RandomDrawsMadeBy([this] { Hook(); }), 1);
        const std::vector<const Effect*> marks = EffectsOfKind("TARGET");
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_EQ(marks[0]->param, gBoss.vars[2]);
        EXPECT_EQ(marks[1]->param, gBoss.vars[2] + 180.0);

        // The mines take their index as id on their first update.
        for (Bullet* b : Behaving("MINE2"))
            b->id = b->param;
        for (Bullet* b : Behaving("MINE2"))
            if (b->param == 4)
                b->dead = 1;
        gBulletManager.bullets.RemoveIf([](Bullet& b) { return b.dead != 0; });
        gEffectManager.Clear();
        gBoss.phaseFrame = 509;
        Hook();
        EXPECT_EQ(gBoss.phaseFrame, 180);
        EXPECT_EQ(gBoss.vars[6], 1.0);
        const std::vector<const Effect*> charges = EffectsOfKind("POWER");
        ASSERT_EQ(charges.size(), 1u);
        EXPECT_EQ(charges[0]->x, 224.0);
        EXPECT_EQ(charges[0]->y, 238.0);
        gBoss.phaseFrame = 240;
        Hook();
        const std::vector<Bullet*> refilled = Behaving("MINE2");
        ASSERT_EQ(refilled.size(), 9u);
        EXPECT_EQ(refilled.back()->param, 4);
        EXPECT_EQ(refilled.back()->uncancellable, lapTwo ? 1 : 0);
    }
}

// In spell practice her last card has no fly-in: the practice start puts
// her where it would have left her, and she sways across the field at
// y 166, in reach of the shots. The card waits 30 frames and declares in
// the 31st.
TEST_F(Stage15MidbossTest, PracticedLastCardStandsWhereItsFlyInEnds)
{
    for (const bool lapTwo : {false, true}) {
        ResetFight();
        gGameStatus.practice = 1;
        gStageState.lapTwo = lapTwo ? 1 : 0;
        gFrontEnd.practiceSpell = 2;
        gFrontEnd.practiceMode = lapTwo ? 1 : 0;
        gStageState.stageClock = 60;
        Step();  // the practice script starts her
        ASSERT_EQ(gBoss.present, 1) << lapTwo;
        EXPECT_EQ(gBoss.phasesLeft, 1) << lapTwo;
        EXPECT_EQ(gBoss.x, 224) << lapTwo;
        EXPECT_EQ(gBoss.y, 166) << lapTwo;
        Steps(30);
        EXPECT_EQ(gBoss.phaseStarted, 0) << lapTwo;
        Step();
        EXPECT_EQ(gBoss.phaseStarted, 1) << lapTwo;
        const int32_t k = lapTwo ? kStage15TargetCardLapTwo : kStage15TargetCard;
        EXPECT_EQ(gSaveFile.ReadInt(kSpellsPracticeFile, 2 * k), 1) << lapTwo;
        ToAttackFrame(400);
        EXPECT_EQ(gBoss.y, 166) << lapTwo;
        EXPECT_NE(gBoss.x, 224) << lapTwo;
    }
}

}  // namespace
