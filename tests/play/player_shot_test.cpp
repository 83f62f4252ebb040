#include "services/registries.h"
#include "tests/play/player_fixture.h"

#include <cmath>
#include <vector>

namespace {

using A = InputAction;

constexpr double kUp = 4.71238899230957;
constexpr double kHalfTurn = 3.1415927410125732;

class PlayerShotTest : public PlayerTest {
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        int32_t handle = 7100;
        for (const char* key : {"KESUTORBSHOTR", "KESUTORBSHOTO", "KESUTORBSHOTY", "TOVINS", "POMTREG", "POMTREY",
                                "POMTREA", "POMTRET", "SHOTEFFECT", "LEFFECT"})
            gImageRegistry.Register(key, handle++);
    }

    static Enemy& AddEnemy(int32_t x, int32_t y, int32_t hp, double shotRadius)
    {
        Enemy& e = *gEnemyManager.Spawn(x, y, "TEST", 0, 0, 0, 0, 0, 0);
        e.SetHitPoints(hp, 8.0, shotRadius);
        return e;
    }

    static void PlaceBoss(int32_t x, int32_t y, int32_t hp, double shotRadius)
    {
        gBoss.present = 1;
        gBoss.x = x;
        gBoss.y = y;
        gBoss.hp = gBoss.maxHp = hp;
        gBoss.shotRadius = shotRadius;
        gBoss.phasesLeft = 1;
    }

    // A still shot at (x, y): it hits whatever overlaps it on its next step.
    static PlayerShot& StillShot(double x, double y, const char* kind = "NORMAL", int32_t damage = 1)
    {
        ShotArgs a;
        a.x = x;
        a.y = y;
        a.kind = kind;
        a.damage = damage;
        return *SpawnShot(a);
    }
};

}  // namespace

// Volleys leave on the first frame of a hold and then every 4th (team 0),
// 8th (team 1) or 6th (team 1 focused) frame, each with "PSANDTALK"; none
// before stage clock 10, during a bomb or a dialogue.
TEST_F(PlayerShotTest, VolleysWhileShotIsHeld)
{
    struct Case {
        const char* name;
        int32_t team;
        bool focused;
        int32_t frames;
        int32_t shots, volleys;
        int32_t clock = 100;
        uint8_t bombing = 0, talk = 0;
    };
    const Case cases[] = {
        {"team 0, 8 frames", 0, false, 8, 22, 2},
        {"team 0, 9 frames", 0, false, 9, 33, 3},
        {"team 0 focused", 0, true, 8, 8, 2},
        {"team 1", 1, false, 8, 1, 1},
        {"team 1, 9 frames", 1, false, 9, 2, 2},
        {"team 1 focused", 1, true, 7, 8, 2},
        {"stage clock 9", 0, false, 1, 0, 0, 9},
        {"stage clock 10", 0, false, 1, 11, 1, 10},
        {"bombing", 0, false, 8, 0, 0, 100, 1},
        {"dialogue", 0, false, 8, 0, 0, 100, 0, 1},
    };
    for (const Case& c : cases) {
        UseTeam(c.team);
        ClearField();
        gStageState.stageClock = c.clock;
        gTalk.active = c.talk;
        const int32_t before = Plays("PSANDTALK");
        for (int32_t i = 0; i < c.frames; ++i) {
            gPlayer.bombing = c.bombing;
            gPlayer.bombTimer = 1;  // a frame without rings
            if (c.focused)
                Hold({A::Shot, A::Slow});
            else
                Hold({A::Shot});
            PlayScene::Update();
        }
        EXPECT_EQ(gPlayerShotManager.shotCount, c.shots) << c.name;
        EXPECT_EQ(Plays("PSANDTALK") - before, c.volleys) << c.name;
        EXPECT_EQ(gPlayer.shotTimer == 0, c.volleys == 0) << c.name;
        Release();
        gPlayerShotManager.Clear();
    }
}

// Letting go restarts the count: a new press fires at once.
TEST_F(PlayerShotTest, ANewPressFiresAtOnce)
{
    RunFrames(2, {A::Shot});
    RunFrames(1);
    RunFrames(1, {A::Shot});
    EXPECT_EQ(Plays("PSANDTALK"), 2);
}

// Team 0's spread: three fans of 45 degrees from the sides, two of 90 from
// the inner points, one straight up, all "NORMAL" with damage 1.
TEST_F(PlayerShotTest, TheSpreadOfTeamZero)
{
    RunFrames(1, {A::Shot});
    struct Want {
        double x, y, angle;
    };
    const double a225 = 3.9269907474517822;
    const double a315 = 5.497786998748779;
    const Want want[] = {{240, 400, a225}, {240, 400, kUp}, {240, 400, a315}, {160, 400, a225},
                         {160, 400, kUp},  {160, 400, a315}, {220, 370, a225}, {220, 370, a315},
                         {180, 370, a225}, {180, 370, a315}, {200, 380, kUp}};
    ASSERT_EQ(gPlayerShotManager.shotCount, 11);
    for (int32_t i = 0; i < 11; ++i) {
        const PlayerShot& s = gPlayerShotManager.shots[i];
        EXPECT_EQ(s.x, want[i].x) << i;
        EXPECT_EQ(s.y, want[i].y) << i;
        EXPECT_EQ(s.angle, want[i].angle) << i;
        EXPECT_EQ(s.speed, 20.0);
        EXPECT_EQ(s.damage, 1);
        EXPECT_EQ(s.kind, "NORMAL");
        EXPECT_EQ(s.image, gImageRegistry.Get("KESUTORBSHOTR"));
        EXPECT_EQ(s.spare[0], 1.0);
        EXPECT_EQ(s.colour, 0xFFFFFF);
    }
}

// At 195 shots a spread adds only its first five: the right-hand fan and
// two of the left-hand one.
TEST_F(PlayerShotTest, TheCapRefusesShotByShot)
{
    for (int32_t i = 0; i < 195; ++i)
        StillShot(300.0, 100.0);
    gPlayer.FireShots();
    ASSERT_EQ(gPlayerShotManager.shotCount, 200);
    const double xs[] = {240, 240, 240, 160, 160};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(gPlayerShotManager.shots[195 + i].x, xs[i]);
    EXPECT_EQ(SpawnShot(ShotArgs()), nullptr);
}

// Team 1's single shot cycles its image and damage with the shot phase,
// which starts again at every new hold.
TEST_F(PlayerShotTest, TheLightShotFollowsThePhase)
{
    UseTeam(1);
    RunFrames(41, {A::Shot});
    const char* images[] = {"POMTREG", "POMTREY", "POMTREA", "POMTRET", "POMTREA", "POMTREG"};
    const int32_t damage[] = {11, 12, 13, 14, 13, 11};
    ASSERT_EQ(gPlayerShotManager.shotCount, 6);
    for (int32_t i = 0; i < 6; ++i) {
        const PlayerShot& s = gPlayerShotManager.shots[i];
        EXPECT_EQ(s.image, gImageRegistry.Get(images[i])) << i;
        EXPECT_EQ(s.damage, damage[i]) << i;
        EXPECT_EQ(s.kind, "LIGHT");
        EXPECT_EQ(s.additive, 1);
    }
    EXPECT_EQ(gPlayer.shotPhase, 1.0);
    RunFrames(1);
    RunFrames(1, {A::Shot});
    EXPECT_EQ(gPlayerShotManager.shots[6].image, gImageRegistry.Get("POMTREG"));
}

// Without a boss a homing shot turns to the first enemy only on ages 0, 15,
// 30, ...; with a boss it aims at it every frame; alone it flies straight.
TEST_F(PlayerShotTest, HomingReAims)
{
    ShotArgs a;
    a.x = 200.0;
    a.y = 400.0;
    a.speed = 1.0;
    a.angle = kUp;
    a.kind = "HOMING";
    PlayerShot& alone = *SpawnShot(a);
    for (int32_t i = 0; i < 20; ++i)
        gPlayerShotManager.Update();
    EXPECT_EQ(alone.angle, kUp);
    EXPECT_EQ(alone.x, 200.0);
    EXPECT_EQ(alone.y, 380.0);
    gPlayerShotManager.Clear();

    PlayerShot& shot = *SpawnShot(a);
    Enemy& first = AddEnemy(100, 100, 10, 0.0);
    AddEnemy(300, 100, 10, 0.0);
    for (int32_t age = 0; age < 40; ++age) {
        const double before = shot.angle;
        const double aim = std::atan2(first.y - shot.y, first.x - shot.x);
        gPlayerShotManager.Update();
        if (age % 15 == 0)
            EXPECT_EQ(shot.angle, aim) << age;
        else
            EXPECT_EQ(shot.angle, before) << age;
        first.x += 3;
    }
    PlaceBoss(250, 50, 100, 0.0);
    gBoss.intangible = 1;
    for (int32_t i = 0; i < 3; ++i) {
        const double aim = std::atan2(50 - shot.y, 250 - shot.x);
        gPlayerShotManager.Update();
        EXPECT_EQ(shot.angle, aim) << i;
    }
}

// A hit on the boss: the damage sound by the hit points before the damage,
// no damage while invulnerable, the break sound whenever hp is below 1
// afterwards, 10 points, a spark and the end of the shot. A hidden boss is
// hit; a defeated or intangible one is not.
TEST_F(PlayerShotTest, HitsOnTheBoss)
{
    struct Case {
        const char* name;
        int32_t hp;
        uint8_t invulnerable = 0, hidden = 0, defeated = 0, intangible = 0;
        int32_t phasesLeft = 1;
        bool hit = true;
        int32_t wantHp = 0;
        const char* damageSound = "DAMAGEB";
        const char* breakSound = nullptr;
    };
    const Case cases[] = {
        {"plain", 100, 0, 0, 0, 0, 1, true, 99},
        {"low", 19, 0, 0, 0, 0, 1, true, 18, "DAMAGEA"},
        {"at a fifth", 20, 0, 0, 0, 0, 1, true, 19},
        {"invulnerable", 100, 1, 0, 0, 0, 1, true, 100},
        {"invulnerable at 0", 0, 1, 0, 0, 0, 1, true, 0, "DAMAGEA", "BBREAK"},
        {"break", 1, 0, 0, 0, 0, 1, true, 0, "DAMAGEA", "BBREAK"},
        {"final break", 1, 0, 0, 0, 0, 0, true, 0, "DAMAGEA", "BFBREAK"},
        {"hidden", 100, 0, 1, 0, 0, 1, true, 99},
        {"defeated", 100, 0, 0, 1, 0, 1, false, 100},
        {"intangible", 100, 0, 0, 0, 1, 1, false, 100},
    };
    for (const Case& c : cases) {
        ClearField();
        PlaceBoss(200, 200, 100, 16.0);
        gBoss.hp = c.hp;
        gBoss.invulnerable = c.invulnerable;
        gBoss.hidden = c.hidden;
        gBoss.defeated = c.defeated;
        gBoss.intangible = c.intangible;
        gBoss.phasesLeft = c.phasesLeft;
        StillShot(210.0, 210.0);
        const int32_t damageA = Plays("DAMAGEA");
        const int32_t damageB = Plays("DAMAGEB");
        const int32_t breaks = Plays("BBREAK") + Plays("BFBREAK");
        const int32_t ownBreaks = c.breakSound ? Plays(c.breakSound) : 0;
        gPlayerShotManager.Update();
        EXPECT_EQ(gBoss.hp, c.wantHp) << c.name;
        EXPECT_EQ(gPlayerShotManager.shotCount, c.hit ? 0 : 1) << c.name;
        EXPECT_EQ(gGameStatus.score, c.hit ? 10 : 0) << c.name;
        EXPECT_EQ(EffectsOfKind("SHOTEFFECT").size(), c.hit ? 1u : 0u) << c.name;
        const bool lowSound = c.damageSound[6] == 'A';
        EXPECT_EQ(Plays("DAMAGEA") - damageA, c.hit && lowSound ? 1 : 0) << c.name;
        EXPECT_EQ(Plays("DAMAGEB") - damageB, c.hit && !lowSound ? 1 : 0) << c.name;
        EXPECT_EQ(Plays("BBREAK") + Plays("BFBREAK") - breaks, c.breakSound ? 1 : 0) << c.name;
        if (c.breakSound) {
            EXPECT_EQ(Plays(c.breakSound) - ownBreaks, 1) << c.name;
        }
    }
}

// The pre-test box is strict (32 around the boss, 64 around an enemy), the
// distance test is not.
TEST_F(PlayerShotTest, HitBounds)
{
    struct Case {
        double x, y, targetRadius;
        bool boss, hit;
    };
    const Case cases[] = {
        {232.0, 200.0, 40.0, true, false}, {231.5, 200.0, 40.0, true, true}, {210.0, 200.0, 5.0, true, true},
        {210.5, 200.0, 5.0, true, false},  {264.0, 200.0, 90.0, false, false}, {263.0, 200.0, 90.0, false, true},
        {200.0, 210.0, 5.0, false, true},  {200.0, 210.5, 5.0, false, false},
    };
    for (const Case& c : cases) {
        ClearField();
        if (c.boss)
            PlaceBoss(200, 200, 100, c.targetRadius);
        else
            AddEnemy(200, 200, 100, c.targetRadius);
        StillShot(c.x, c.y);
        gPlayerShotManager.Update();
        EXPECT_EQ(gPlayerShotManager.shotCount, c.hit ? 0 : 1) << c.x << "," << c.y << " boss " << c.boss;
    }
}

// One shot overlapping the boss and two enemies damages all three (and
// scores each hit); an intangible enemy and one with shot radius 0 are
// passed through.
TEST_F(PlayerShotTest, OneShotHitsEverythingItOverlaps)
{
    PlaceBoss(200, 200, 100, 16.0);
    Enemy& left = AddEnemy(195, 200, 10, 10.0);
    Enemy& right = AddEnemy(205, 200, 10, 10.0);
    Enemy& ghost = AddEnemy(200, 200, 10, 10.0);
    ghost.intangible = 1;
    Enemy& open = AddEnemy(200, 200, 10, 0.0);
    ShotArgs a;
    a.x = 200.0;
    a.y = 220.0;
    a.speed = 20.0;
    a.angle = kUp;
    a.damage = 2;
    SpawnShot(a);
    gPlayerShotManager.Update();
    EXPECT_EQ(gBoss.hp, 98);
    EXPECT_EQ(left.hp, 8);
    EXPECT_EQ(right.hp, 8);
    EXPECT_EQ(ghost.hp, 10);
    EXPECT_EQ(open.hp, 10);
    EXPECT_EQ(gGameStatus.score, 30);
    EXPECT_EQ(Plays("DAMAGEB"), 3);
    EXPECT_EQ(EffectsOfKind("SHOTEFFECT").size(), 3u);
    EXPECT_EQ(gPlayerShotManager.shotCount, 0);
}

// Every hit on a target already below 1 hit point replays its break: the
// sound and the connect factor, which rounds the whole pot to single
// precision (pots above 2^24 lose their low digits).
TEST_F(PlayerShotTest, BreaksRepeatAndGrowTheConnectBonus)
{
    struct Case {
        bool boss;
        int32_t breakKind;
        int64_t bonus;
        int32_t shots;
        int64_t want;
        const char* sound;
    };
    const Case cases[] = {
        {false, 0, 1000, 2, 1040, "ZBREAK"},
        {false, 4, 20000001, 1, 20400002, "SEXPLODE"},
        {true, 0, 1000, 1, 1100, "BBREAK"},
        {true, 0, 123456789, 1, 135802464, "BBREAK"},
        {true, 0, 16777217, 1, 18454938, "BBREAK"},
    };
    for (const Case& c : cases) {
        ClearField();
        gGameStatus.connectActive = 1;
        gGameStatus.connectBonus = c.bonus;
        if (c.boss)
            PlaceBoss(200, 200, 1, 10.0);
        else
            AddEnemy(200, 200, 1, 10.0).breakKind = c.breakKind;
        const int32_t before = Plays(c.sound);
        for (int32_t i = 0; i < c.shots; ++i)
            StillShot(200.0, 200.0);
        gPlayerShotManager.Update();
        EXPECT_EQ(gGameStatus.connectBonus, c.want) << c.bonus;
        EXPECT_EQ(Plays(c.sound) - before, c.shots) << c.bonus;
    }
    // Without a running bonus the pot stays.
    ClearField();
    gGameStatus.connectBonus = 1000;
    AddEnemy(200, 200, 1, 10.0);
    StillShot(200.0, 200.0);
    gPlayerShotManager.Update();
    EXPECT_EQ(gGameStatus.connectBonus, 1000);
}

// Light shots leave 20 "SHOTLIGHT" sparks at the whole-pixel position.
TEST_F(PlayerShotTest, LightShotsSparkTwentyTimes)
{
    AddEnemy(200, 200, 100, 10.0);
    StillShot(200.7, 199.6, "LIGHTH");
    gPlayerShotManager.Update();
    const std::vector<const Effect*> sparks = EffectsOfKind("SHOTLIGHT");
    ASSERT_EQ(sparks.size(), 20u);
    EXPECT_EQ(sparks[0]->x, 200.0);
    EXPECT_EQ(sparks[0]->y, 199.0);
    EXPECT_EQ(sparks[0]->image, gImageRegistry.Get("LEFFECT"));
    EXPECT_EQ(sparks[0]->layer, 0);
}

// Shots die off the kill rectangle (bounds kept); a bomb shot lives 181
// frames wherever it is and dies in its 182nd step.
TEST_F(PlayerShotTest, Lifetimes)
{
    struct Case {
        const char* kind;
        double x, y;
        int32_t steps;
        bool alive;
    };
    const Case cases[] = {
        {"NORMAL", 100.0, -16.0, 1, true},  {"NORMAL", 100.0, -16.5, 1, false}, {"NORMAL", 100.0, 496.0, 1, true},
        {"NORMAL", 100.0, 496.5, 1, false}, {"NORMAL", 0.0, 100.0, 1, true},    {"NORMAL", -0.5, 100.0, 1, false},
        {"NORMAL", 448.0, 100.0, 1, true},  {"HOMING", 448.5, 100.0, 1, false}, {"LIGHT", 100.0, -17.0, 1, false},
        {"LIGHTH", -500.0, -500.0, 181, true}, {"LIGHTH", -500.0, -500.0, 182, false},
    };
    for (const Case& c : cases) {
        ClearField();
        StillShot(c.x, c.y, c.kind);
        for (int32_t i = 0; i < c.steps; ++i)
            gPlayerShotManager.Update();
        EXPECT_EQ(gPlayerShotManager.shotCount, c.alive ? 1 : 0) << c.kind << " " << c.x << "," << c.y;
    }
    ClearField();
    PlayerShot& old = StillShot(100.0, 100.0);
    old.age = 199999;
    gPlayerShotManager.Update();
    EXPECT_EQ(old.age, 200000);
    gPlayerShotManager.Update();
    EXPECT_EQ(old.age, 0);
}

// While a bomb runs a bomb shot is mirrored back into the bomb box, 16
// pixels inside its walls (strict tests); otherwise it flies on.
TEST_F(PlayerShotTest, BombShotsBounceInTheBox)
{
    struct Case {
        double x, y, angle;
        uint8_t bombing;
        double wantX, wantY, wantAngle;
    };
    const Case cases[] = {
        {110.0, 200.0, kHalfTurn, 1, 122.0, 200.0, 0.0},
        {116.0, 200.0, kHalfTurn, 1, 116.0, 200.0, kHalfTurn},
        {290.0, 200.0, 0.0, 1, 278.0, 200.0, kHalfTurn},
        {200.0, 110.0, kUp, 1, 200.0, 122.0, 1.5707964897155762},
        {200.0, 290.0, 1.0, 1, 200.0, 278.0, 5.2831854820251465},
        {110.0, 110.0, 0.0, 1, 122.0, 122.0, kHalfTurn},
        {110.0, 200.0, kHalfTurn, 0, 110.0, 200.0, kHalfTurn},
    };
    const double box[8] = {100.0, 100.0, 300.0, 100.0, 100.0, 300.0, 300.0, 300.0};
    for (const Case& c : cases) {
        ClearField();
        gPlayer.bombing = c.bombing;
        std::copy(box, box + 8, gPlayer.bombBox);
        PlayerShot& s = StillShot(c.x, c.y, "LIGHTH");
        s.angle = c.angle;
        gPlayerShotManager.Update();
        EXPECT_EQ(s.x, c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(s.y, c.wantY) << c.x << "," << c.y;
        EXPECT_EQ(s.angle, c.wantAngle) << c.x << "," << c.y;
    }
}
