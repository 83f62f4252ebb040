// Stage 8's small enemies: their setup, fire over a life, paths and drops,
// and the boss's partner TORBOD, who hands the damage it takes to the boss
// and lives only while her spell card does.
#include "services/registries.h"
#include "stages/stage08/stage08.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_zako_fixture.h"

#include <string>

namespace {

using Spawn = ZakoSpawn;

class Stage08EnemyTest : public StageZakoTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 8;
        RegisterTestSounds();
        Reset(0);
    }

    static void Reset(uint8_t lapTwo)
    {
        gEnemyManager.Clear();
        gBulletManager.ClearAll();
        gBulletManager.nextId = 0;
        gItemManager.Clear();
        gEffectManager.Clear();
        gStageState.lapTwo = lapTwo;
        gBoss.spellActive = 1;
        gBoss.hp = 3000;
    }

    static Enemy* SpawnAt(const Spawn& s) { return SpawnZako(s, EnemyBreakBlue); }

    // A partner past its entry, at cycle frame t.
    static Enemy* PartnerAt(int32_t t)
    {
        Enemy* e = SpawnAt({"TORBOD", 224, -100, 0});
        UpdateEnemies(181 + t);
        return e;
    }
};

TEST_F(Stage08EnemyTest, EachPatternSetsItselfUpOnItsFirstFrame)
{
    const SetUpCase cases[] = {
        {{"SETSHOT", 224, -44, 0}, {10, 8.0, 24.0, 0, 1}}, {{"SETSHOT", 224, -44, 1}, {10, 8.0, 24.0, 0, 2}},
        {{"RING", 0, 210, 0}, {20, 8.0, 24.0, 3, 1}},      {{"HOKAN", -57, 240, 0}, {125, 16.0, 48.0, 0, 1}},
        {{"KEDAMA", 48, -34, 0}, {6, 8.0, 24.0, 3, 0}},    {{"LITTLE", 480, 180, 1}, {25, 8.0, 24.0, 0, 2}},
        {{"TORBOD", 224, -100, 0}, {5000, 75.0, 25.0, 0, 0}},
    };
    ExpectSetUps(cases, Reset, SpawnAt);
}

// Bullets, volleys and random draws over a whole life without a kill.
TEST_F(Stage08EnemyTest, FireAndDrawsOverAWholeLife)
{
    const LifeCase cases[] = {
        // Two shots, each drawing heading and speed, at t 0, 20 .. 240.
        {{"SETSHOT", 224, -44, 0}, 0, 13 * 2, 13, 13 * 4, "SHOT"},
        {{"SETSHOT", 224, -44, 1}, 1, 25 * 2, 25, 25 * 4, "SHOT"},
        // Five flowers and three rings of five at t 89 and 179.
        {{"RING", 0, 210, 0}, 0, 2 * 20, 2, 0, "BELL"},
        {{"RING", 0, 210, 1}, 1, 2 * 20, 2, 0, "BELL"},
        // Four rings of 15 from one drawn heading, t 0, 120 .. 480.
        {{"HOKAN", -57, 240, 0}, 0, 5 * 30, 5, 5, "SHOT"},
        {{"HOKAN", 512, 240, 1}, 1, 9 * 30, 9, 9, "SHOT"},
        // Boomerangs at t 30, 90 .. 270.
        {{"KEDAMA", 48, -34, 0}, 0, 5, 5, 0, "SHOT"},
        {{"KEDAMA", 400, 504, 1}, 1, 10, 5, 0, "SHOT"},
        // Rings of 10 (LAP 2: 20) every 45 (30) to 360.
        {{"LITTLE", -32, 120, 0}, 0, 9 * 10, 9, 0, "SHOT"},
        {{"LITTLE", 480, 180, 1}, 1, 13 * 20, 13, 0, "SHOT"},
    };
    ExpectWholeLives(cases, 800, Reset, SpawnAt);
}

// How long each lives, and where the ring fairy and the fur ball are.
TEST_F(Stage08EnemyTest, LifetimesAndPaths)
{
    struct Case {
        Spawn spawn;
        int32_t frames;     // updates that leave it alive; one more removes it
        int32_t x, y;       // where it stands after `frames`
    };
    const Case cases[] = {
        {{"SETSHOT", 224, -44, 0}, 61 + 240, -1, -1},
        {{"RING", 0, 210, 0}, 45, 90, 158},  // t 0..44 from the first frame: 210 - 90 sin 35.2 degrees, cut
        {{"HOKAN", -57, 240, 0}, 56 + 560, -1, -1},
        {{"KEDAMA", 48, -34, 0}, 1 + 300, 48, 566},
        {{"KEDAMA", 400, 504, 1}, 1 + 300, 400, -96},
        {{"LITTLE", -32, 120, 0}, 61 + 660, -1, -1},
    };
    for (const Case& c : cases) {
        Reset(0);
        Enemy* e = SpawnAt(c.spawn);
        UpdateEnemies(c.frames);
        const std::string name = Name(c.spawn, 0);
        ASSERT_EQ(gEnemyManager.enemyCount, 1) << name;
        if (c.x >= 0) {
            EXPECT_EQ(e->x, c.x) << name;
            EXPECT_EQ(e->y, c.y) << name;
        }
        if (std::string(c.spawn.pattern) == "RING")
            continue;
        UpdateEnemies(1);
        EXPECT_EQ(gEnemyManager.enemyCount, 0) << name;
    }
}

TEST_F(Stage08EnemyTest, DropsWhenShotDown)
{
    struct Case {
        Spawn spawn;
        uint8_t lapTwo;
        int32_t scoreItems, connectItems, fountains, bullets;
    };
    const Case cases[] = {
        {{"SETSHOT", 224, 100, 0}, 0, 16, 0, 1, 0}, {{"RING", 0, 210, 0}, 0, 31, 0, 0, 0},
        {{"HOKAN", 100, 240, 0}, 0, 0, 1, 0, 0},    {{"KEDAMA", 48, 100, 0}, 0, 15, 0, 0, 0},
        {{"KEDAMA", 48, 100, 0}, 1, 15, 0, 0, 2},   {{"LITTLE", 100, 120, 0}, 0, 31, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Reset(c.lapTwo);
        Enemy* e = SpawnAt(c.spawn);
        UpdateEnemies(1);
        e->hp = 0;
        UpdateEnemies(1);
        int32_t score = 0, connect = 0;
        for (const Item* i : Items()) {
            score += i->kind == ItemKindScore;
            connect += i->kind == ItemKindConnect;
        }
        const std::string name = Name(c.spawn, c.lapTwo);
        EXPECT_EQ(gEnemyManager.enemyCount, 0) << name;
        EXPECT_EQ(score, c.scoreItems) << name;
        EXPECT_EQ(connect, c.connectItems) << name;
        EXPECT_EQ(EffectsOfKind("SETSHOT").size(), static_cast<size_t>(c.fountains)) << name;
        EXPECT_EQ(gBulletManager.bulletCount, c.bullets) << name;
    }
}

// The partner's first update turns the field's bullets into items; it comes
// to the centre shielded over 180 frames (the mover stops a step short).
TEST_F(Stage08EnemyTest, PartnerClearsTheFieldAndComesInShielded)
{
    SpawnShot(100.0, 100.0, BulletSpawn{});
    Enemy* e = SpawnAt({"TORBOD", 224, -100, 0});
    UpdateEnemies(1);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_EQ(Items().size(), 1u);
    EXPECT_EQ(e->shielded, 1);
    UpdateEnemies(180);
    EXPECT_EQ(e->state, 3);
    EXPECT_EQ(e->x, 224);
    EXPECT_EQ(e->y, 238);
}

// Damage passes to the boss once the shield is down (cycle frame 120 on);
// the partner is back at full strength every frame and never dies of it.
TEST_F(Stage08EnemyTest, PartnerHandsItsDamageToTheBoss)
{
    struct Case {
        int32_t t;
        int32_t bossHp;
    };
    for (const Case c : {Case{60, 3000}, Case{119, 3000}, Case{121, 2000}, Case{400, 2000}}) {
        Reset(0);
        Enemy* e = PartnerAt(c.t);
        e->hp = 4000;
        UpdateEnemies(1);
        EXPECT_EQ(gBoss.hp, c.bossHp) << c.t;
        EXPECT_EQ(e->hp, 5000) << c.t;
        EXPECT_EQ(e->dead, 0) << c.t;
    }
}

// A cycle: 29 scale fans of six while it spirals out and back (t 120 ..
// 344), then two bursts of six crosses at the centre; the next cycle turns
// the other way.
TEST_F(Stage08EnemyTest, PartnerCycleFiresSpiralsAndBursts)
{
    Enemy* e = PartnerAt(0);
    const int32_t shots = Plays("SHOT");
    const int32_t bells = Plays("BELL");
    UpdateEnemies(300);
    EXPECT_NE(e->x, 224);
    EXPECT_EQ(e->facing, 2);
    UpdateEnemies(46);  // t 300 .. 345
    EXPECT_EQ(e->x, 224);
    EXPECT_EQ(e->y, 240);
    UpdateEnemies(176);  // to the end of the cycle
    EXPECT_EQ(gBulletManager.nextId, 29 * 6 + 2 * 6 * 4);
    EXPECT_EQ(Plays("SHOT") - shots, 29);
    EXPECT_EQ(Plays("BELL") - bells, 2);
    EXPECT_EQ(e->stateTimer, 0);
    EXPECT_EQ(e->work[0], 1.0);
    UpdateEnemies(130);
    EXPECT_EQ(e->facing, 1);
}

// It lives exactly as long as the card: the card's end (or no card at its
// first update) breaks it and turns the field's bullets into items.
TEST_F(Stage08EnemyTest, PartnerBreaksWhenTheCardEnds)
{
    for (const int32_t frames : {0, 200}) {
        Reset(0);
        Enemy* e = frames == 0 ? SpawnAt({"TORBOD", 224, -100, 0}) : PartnerAt(frames - 181);
        SpawnShot(100.0, 100.0, BulletSpawn{});
        gBoss.spellActive = 0;
        UpdateEnemies(1);
        EXPECT_EQ(gEnemyManager.enemyCount, 0) << frames;
        EXPECT_EQ(gBulletManager.bulletCount, 0) << frames;
        EXPECT_EQ(EffectsOfKind("BOSSBREAKB").size(), 1u) << frames;
        EXPECT_EQ(gBoss.hp, 3000) << frames;
        (void)e;
    }
}

}  // namespace
