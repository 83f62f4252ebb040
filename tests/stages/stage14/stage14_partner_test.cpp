// Ostria beside the boss of stage 14: the entry of each pattern of her
// chain, the changes from one pattern to the next as the boss's cards start
// and end, and the hit points she passes on to the boss.
#include "play/boss.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/talk.h"
#include "services/rng.h"
#include "stages/stage14/stage14.h"
#include "stages/stage14/stage14_partner.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class Stage14PartnerTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 14;
        RegisterTestSounds();
        ClearField(0);
        gEffectManager.Clear();
        gTalk.active = 0;
        gTalk.lineIndex = 0;
        gBoss.spellActive = 0;
        gBoss.hp = 10000;
        gGameStatus.practice = 0;
    }

    static void Step(Enemy* e, int32_t frames)
    {
        for (int32_t i = 0; i < frames && e->dead == 0; ++i)
            Stage14UpdateZako(*e);
    }

    // The live enemies of the given pattern.
    static std::vector<Enemy*> OfPattern(const std::string& pattern)
    {
        std::vector<Enemy*> found;
        for (Enemy* e : Enemies())
            if (e->pattern == pattern && e->dead == 0)
                found.push_back(e);
        return found;
    }

    static int32_t MarkedBullets()
    {
        int32_t n = 0;
        for (const Bullet* b : Bullets())
            n += b->hitRadius == 77.0 ? 1 : 0;
        return n;
    }
};

// Each pattern sets her hit points and radii on its first frame, clears the
// field into items where it should, and moves into place for its entry.
TEST_F(Stage14PartnerTest, EachPatternEntersWithItsRadiiClearAndMove)
{
    struct Case {
        const char* pattern;
        double playerRadius, shotRadius;
        bool clears;
        int32_t entryUpdates;
        int32_t x, y;  // where the entry leaves her
    };
    const Case cases[] = {
        {"OSTRIATALK", 0.0, 0.0, false, 1, 100, 300},  {"OSTRIA3", 45.0, 25.0, false, 61, 100, 300},
        {"OSTRIA3S", 75.0, 25.0, true, 181, 224, 240}, {"OSTRIAOD", 75.0, 25.0, true, 181, 224, 240},
        {"OSTRIA4", 45.0, 25.0, true, 61, 320, 136},   {"OSTRIA4S", 75.0, 25.0, true, 181, 128, 136},
    };
    gTalk.active = 1;  // the dialogue figure stays herself
    for (const Case& c : cases) {
        ClearField(0);
        gBoss.spellActive = std::string(c.pattern).back() == 'S' || std::string(c.pattern) == "OSTRIAOD";
        SpawnBullet(BulletArgs());
        Enemy* e = Stage14::SpawnPartner(100, 300, c.pattern);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->drawStyle, 8);
        Step(e, 1);
        EXPECT_EQ(e->hp, Stage14::kPartnerHp) << c.pattern;
        EXPECT_EQ(e->maxHp, Stage14::kPartnerHp) << c.pattern;
        EXPECT_EQ(e->playerRadius, c.playerRadius) << c.pattern;
        EXPECT_EQ(e->shotRadius, c.shotRadius) << c.pattern;
        EXPECT_EQ(gBulletManager.bulletCount, c.clears ? 0 : 1) << c.pattern;
        if (c.entryUpdates > 1) {
            Step(e, c.entryUpdates - 2);
            EXPECT_EQ(e->state, 0) << c.pattern;
            Step(e, 1);
        }
        EXPECT_EQ(e->state, 3) << c.pattern;
        EXPECT_EQ(e->stateTimer, 0) << c.pattern;
        EXPECT_EQ(e->moving, 0) << c.pattern;
        EXPECT_NEAR(e->x, c.x, 1) << c.pattern;  // the mover stops a step short
        EXPECT_NEAR(e->y, c.y, 1) << c.pattern;
    }
}

// Shots take nothing from her: the boss loses it a frame later, and what
// she took during her entry is passed on in one lump when her attack starts.
TEST_F(Stage14PartnerTest, HerLostHitPointsComeOffTheBoss)
{
    Enemy* e = Stage14::SpawnPartner(224, 128, "OSTRIA3");
    Step(e, 30);
    e->hp -= 120;
    Step(e, 31);
    EXPECT_EQ(e->state, 3);
    EXPECT_EQ(e->hp, Stage14::kPartnerHp - 120);
    EXPECT_EQ(gBoss.hp, 10000);
    Step(e, 1);
    EXPECT_EQ(e->hp, Stage14::kPartnerHp);
    EXPECT_EQ(gBoss.hp, 10000 - 120);
    for (const int32_t hit : {7, 0, 5000, 13}) {
        e->hp -= hit;
        Step(e, 1);
        EXPECT_EQ(e->hp, Stage14::kPartnerHp);
        EXPECT_EQ(e->dead, 0);
    }
    EXPECT_EQ(gBoss.hp, 10000 - 120 - 7 - 5000 - 13);
}

// The chain: each change kills her and brings her back at her place as the
// next pattern in the same frame; a card's end in spell practice, and the
// end of her last card, break her instead.
TEST_F(Stage14PartnerTest, SheChangesPatternAsTheBossCardsStartAndEnd)
{
    struct Case {
        const char* pattern;
        uint8_t talkActive, spellActive, practice;
        const char* next;  // nullptr: she breaks
        bool clears;       // the break clears the field into items
    };
    const Case cases[] = {
        {"OSTRIATALK", 0, 0, 0, "OSTRIA3", false}, {"OSTRIA3", 0, 1, 0, "OSTRIA3S", false},
        {"OSTRIA3S", 0, 0, 0, "OSTRIA4", false},   {"OSTRIA3S", 0, 0, 1, nullptr, false},
        {"OSTRIA4", 0, 1, 0, "OSTRIA4S", false},   {"OSTRIA4S", 0, 0, 0, nullptr, true},
        {"OSTRIAOD", 0, 0, 1, nullptr, false},
    };
    for (const Case& c : cases) {
        ClearField(0);
        gEffectManager.Clear();
        gTalk.active = 1;
        gBoss.spellActive = std::string(c.pattern) == "OSTRIA3S" || std::string(c.pattern) == "OSTRIA4S" ||
                            std::string(c.pattern) == "OSTRIAOD";
        Enemy* e = Stage14::SpawnPartner(150, 200, c.pattern);
        Step(e, 200);
        ASSERT_EQ(e->dead, 0) << c.pattern;
        ASSERT_EQ(e->state, 3) << c.pattern;
        const int32_t x = e->x, y = e->y;
        BulletArgs marked;
        marked.hitRadius = 77.0;
        SpawnBullet(marked);
        gTalk.active = c.talkActive;
        gBoss.spellActive = c.spellActive;
        gGameStatus.practice = c.practice;
        Step(e, 1);
        EXPECT_EQ(e->dead, 1) << c.pattern;
        const std::vector<Enemy*> after = Enemies();
        if (c.next) {
            ASSERT_EQ(after.size(), 2u) << c.pattern;
            EXPECT_EQ(after[1]->pattern, c.next);
            EXPECT_EQ(after[1]->x, x) << c.pattern;
            EXPECT_EQ(after[1]->y, y) << c.pattern;
            EXPECT_EQ(after[1]->state, 0) << c.pattern;
            EXPECT_TRUE(EffectsOfKind("BOSSBREAKB").empty()) << c.pattern;
        } else {
            EXPECT_EQ(after.size(), 1u) << c.pattern;
            EXPECT_EQ(EffectsOfKind("BOSSBREAKB").size(), 1u) << c.pattern;
        }
        EXPECT_EQ(MarkedBullets(), c.clears ? 0 : 1) << c.pattern;
    }
}

// The dialogue figure steps toward (224, 128) once the scene is past its first
// line, and only then counts.
TEST_F(Stage14PartnerTest, TheDialogueFigureStepsInAfterTheFirstLine)
{
    gTalk.active = 1;
    gTalk.lineIndex = 1;
    Enemy* e = Stage14::SpawnPartner(616, 0, "OSTRIATALK");
    Step(e, 30);
    EXPECT_EQ(e->x, 616);
    EXPECT_EQ(e->stateTimer, 0);
    gTalk.lineIndex = 2;
    Step(e, 61);
    EXPECT_EQ(e->x, 230);  // 59/60 of the way to (224, 128): the mover's last step
    EXPECT_EQ(e->y, 125);
    EXPECT_EQ(e->moving, 0);
    EXPECT_EQ(e->stateTimer, 61);
    EXPECT_TRUE(OfPattern("OSTRIA3").empty());
}

// Her first standing rings: ten of 120, radius 56 to 120 and then 232 to
// 296, the lane between left open.
TEST_F(Stage14PartnerTest, StandingRingsLeaveALane)
{
    gBoss.spellActive = 1;
    Enemy* e = Stage14::SpawnPartner(224, 240, "OSTRIA3S");
    Step(e, 181 + 240);
    const std::vector<Bullet*> rings = Bullets();
    ASSERT_EQ(rings.size(), 1200u);
    std::vector<int32_t> radii;
    for (size_t i = 0; i < rings.size(); i += 120) {
        radii.push_back(static_cast<int32_t>(std::lround(std::hypot(rings[i]->x - 224.0, rings[i]->y - 240.0))));
        EXPECT_EQ(rings[i]->speed, 0.0);
        EXPECT_EQ(rings[i]->uncancellable, 1);
    }
    EXPECT_EQ(radii, (std::vector<int32_t>{56, 72, 88, 104, 120, 232, 248, 264, 280, 296}));
}

// The miasma spiral draws one number a cycle of 731 frames, at its 180th
// frame; her wandering draws only when it starts a move.
TEST_F(Stage14PartnerTest, MiasmaSpiralDrawsOnceACycle)
{
    gBoss.spellActive = 1;
    Enemy* e = Stage14::SpawnPartner(224, 240, "OSTRIA4S");
    Step(e, 181);
    Step(e, 180);
    EXPECT_EQ(e->stateTimer, 180);
    const int32_t first = RandomDrawsMadeBy([&] { Step(e, 1); });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(e->facing, 3);
    const int32_t rest = RandomDrawsMadeBy([&] { Step(e, 730); });
    EXPECT_EQ(e->stateTimer, 180);
    EXPECT_EQ(rest, 2);  // the wander's 31 calls: a move of 30 frames, and one more begun
    EXPECT_EQ(e->work[6], 1.0);
    EXPECT_EQ(gBulletManager.bulletCount, 359 * 1);
}

// Her sweeping fans from the hand, by lap: the two shots take turns and the
// sweep moves on between volleys.
TEST_F(Stage14PartnerTest, SweepingFansAlternateTheirShotsByLap)
{
    struct Case {
        const char* pattern;
        uint8_t lapTwo;
        int32_t secondVolley;  // updates from her spawn to her second volley
        size_t count;
        const char* first;
        const char* second;
        double sweep, secondSpeed;
    };
    const Case cases[] = {
        {"OSTRIA3", 0, 61 + 71, 4, "NORMAL", "SPIDER2", 12.5, 5.0},
        {"OSTRIA3", 1, 61 + 67, 5, "DEATH", "SPIDER2", 7.5, 5.0},
        {"OSTRIA4", 0, 61 + 131, 8, "NORMAL", "SPIDER1", 12.5, 2.125},
        {"OSTRIA4", 1, 61 + 131, 12, "DEATH", "SPIDER1", 12.5, 2.125},
    };
    for (const Case& c : cases) {
        ClearField(c.lapTwo);
        Enemy* e = Stage14::SpawnPartner(200, 150, c.pattern);
        Step(e, c.secondVolley);
        const std::vector<Bullet*> b = Bullets();
        ASSERT_EQ(b.size(), 2 * c.count) << c.pattern;
        EXPECT_EQ(b[0]->behaviour, c.first) << c.pattern;
        EXPECT_EQ(b[c.count]->behaviour, c.second) << c.pattern;
        EXPECT_EQ(b[0]->x, e->x - 15.0);
        EXPECT_EQ(b[0]->y, e->y - 30.0);
        EXPECT_EQ(b[0]->angle, 0.0) << c.pattern;
        EXPECT_DOUBLE_EQ(b[c.count]->angle, Radians(c.sweep)) << c.pattern;
        EXPECT_EQ(b[c.count]->speed, c.secondSpeed) << c.pattern;
        EXPECT_EQ(b[c.count]->killOffscreen, 0) << c.pattern;
    }
}

// In the OVERDRIVE card her rope shots come every sixth frame at speed 2
// while the boss keeps more than 966 hit points, then every fifth at 3;
// from her 540th frame she circles the field's centre at the distance she
// had at her 360th.
TEST_F(Stage14PartnerTest, OverdriveRopesQuickenAndSheCirclesTheCentre)
{
    struct Case {
        int32_t t, bossHp;
        size_t ropes;
        double speed;
    };
    const Case cases[] = {{426, 967, 1, 2.0}, {425, 967, 0, 0.0}, {425, 966, 1, 3.0}, {426, 966, 0, 0.0}};
    for (const Case& c : cases) {
        ClearField(0);
        gBoss.spellActive = 1;
        Enemy* e = Stage14::SpawnPartner(224, 240, "OSTRIAOD");
        Step(e, 181 + c.t);
        gBulletManager.ClearAll();
        gBoss.hp = c.bossHp;
        Step(e, 1);
        const std::vector<Bullet*> ropes = Bullets();
        ASSERT_EQ(ropes.size(), c.ropes) << c.t << " " << c.bossHp;
        if (c.ropes == 1) {
            EXPECT_EQ(ropes[0]->behaviour, "ROPE");
            EXPECT_EQ(ropes[0]->speed, c.speed);
        }
    }
    Enemy* e = OfPattern("OSTRIAOD").front();
    const double radius = e->work[3];
    EXPECT_GT(radius, 100.0);
    Step(e, 540 - 427 + 200);
    EXPECT_NEAR(std::hypot(e->x - 224.0, e->y - 240.0), radius, 1.5);
    EXPECT_NEAR(e->work[4], 0.25 * 200, 1e-9);  // frames 540 to 739
}

// A full enemy list: the old pattern still dies, and she is gone.
TEST_F(Stage14PartnerTest, AFullEnemyListLosesHer)
{
    Enemy* e = Stage14::SpawnPartner(224, 128, "OSTRIA3");
    Step(e, 62);
    while (SpawnEnemy(0, 0, "NONE", "OSTRIADOT", 8, 0, 0, 0, 0) != nullptr) {
    }
    gBoss.spellActive = 1;
    Step(e, 1);
    EXPECT_EQ(e->dead, 1);
    EXPECT_TRUE(OfPattern("OSTRIA3S").empty());
}

}  // namespace
