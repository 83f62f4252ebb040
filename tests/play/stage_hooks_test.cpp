#include "services/sound_manager.h"
#include "stages/common/stage_common.h"
#include "tests/play/play_fixture.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> gLog;

void Log(const std::string& entry)
{
    gLog.push_back(entry);
}

// A row whose hooks only log: the record they were given and, for the
// bodies, whether the player was already hit when the hook ran.
const StageHooks kLoggingRow = {
    [](Bullet& b) { Log("B" + std::to_string(b.id)); },
    [](Laser& l) { Log("L" + std::to_string(l.param)); },
    [](StageState&) { Log("S"); },
    [](StageState&) { Log("BG"); },
    [](Boss&) { Log("SB"); },
    [](Enemy& e) { Log("E" + std::to_string(e.param[0]) + ":" + std::to_string(gPlayer.hit)); },
    [](Boss&) { Log("Boss:" + std::to_string(gPlayer.hit)); },
};

constexpr double kPlayerX = 200.0;
constexpr double kPlayerY = 300.0;

class StageHooksTest : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        gLog.clear();
        gPlayer.x = kPlayerX;
        gPlayer.y = kPlayerY;
        gPlayer.SetTeam(0);
    }

    static void AddBullet(int32_t id) { gBulletManager.bullets.Add()->id = id; }
    static void AddLaser(int32_t param) { gBulletManager.lasers.Add()->param = param; }
    static Enemy& AddEnemy(int32_t tag, int32_t dx, int32_t dy, double radius)
    {
        Enemy& e = *gEnemyManager.enemies.Add();
        e.param[0] = tag;
        e.x = static_cast<int32_t>(kPlayerX) + dx;
        e.y = static_cast<int32_t>(kPlayerY) + dy;
        e.playerRadius = radius;
        return e;
    }
    static void PresentBoss(int32_t dx, int32_t dy, double radius)
    {
        gBoss.present = 1;
        gBoss.x = static_cast<int32_t>(kPlayerX) + dx;
        gBoss.y = static_cast<int32_t>(kPlayerY) + dy;
        gBoss.bodyRadius = radius;
    }
};

}  // namespace

// Bullet hooks, laser hooks, enemy hooks each followed by its contact test
// (the first enemy touches the player, so the second hook already sees the
// hit), the boss hook and its contact, the script; then the two drawing
// hooks. Every other stage row runs empty.
TEST_F(StageHooksTest, OneFrameRunsTheHooksInTheirOrder)
{
    gStageHooks[4] = kLoggingRow;
    gStageState.stage = 5;
    AddBullet(1);
    AddBullet(2);
    AddLaser(7);
    AddEnemy(1, 0, 0, 5.0);
    AddEnemy(2, 100, 0, 5.0);
    PresentBoss(0, -150, 10.0);
    gBoss.spellActive = 1;
    Frame();
    EXPECT_EQ(gLog, (std::vector<std::string>{"B1", "B2", "L7", "E1:0", "E2:1", "Boss:1", "S", "BG", "SB"}));

    for (int32_t stage = 1; stage <= kStageCount; ++stage) {
        if (stage == 5)
            continue;
        gLog.clear();
        gStageState.stage = stage;
        Frame();
        EXPECT_TRUE(gLog.empty()) << "stage " << stage;
    }
}

// A stage number outside 1..16 runs no hook, and the contact tests still run.
TEST_F(StageHooksTest, AStageOutsideTheTableRunsNoHookButTheContactTests)
{
    for (StageHooks& row : gStageHooks)
        row = kLoggingRow;
    AddBullet(1);
    for (int32_t stage : {0, 17, -1}) {
        gLog.clear();
        gStageState.stage = stage;
        gPlayer.hit = 0;
        gEnemyManager.Clear();
        AddEnemy(1, 1, 1, 2.0);
        Frame();
        EXPECT_TRUE(gLog.empty()) << stage;
        EXPECT_EQ(gPlayer.hit, 1) << stage;
    }
    gEnemyManager.Clear();
    gPlayer.hit = 0;
    PresentBoss(-1, 1, 2.0);
    Frame();
    EXPECT_EQ(gPlayer.hit, 1);
}

// In spell practice the practice script replaces the stage's, whatever the
// stage number; the stage's other hooks still run.
TEST_F(StageHooksTest, PracticeRunsThePracticeScriptAtEveryStage)
{
    for (StageHooks& row : gStageHooks)
        row = kLoggingRow;
    gGameStatus.practice = 1;
    AddBullet(3);
    for (int32_t stage : {0, 3, 16, 17}) {
        gLog.clear();
        gStageState.stage = stage;
        gStageState.stageClock = 0;
        PlayScene::Update();
        const bool inTable = stage >= 1 && stage <= 16;
        EXPECT_EQ(gLog, inTable ? std::vector<std::string>{"B3"} : std::vector<std::string>{}) << stage;
        EXPECT_EQ(gStageState.stageClock, 1) << stage;
    }
}

// While a menu is up only the two drawing hooks run; in the ending of stages
// 15 and 16 the script runs on but nothing else is updated.
TEST_F(StageHooksTest, MenusAndTheEndingsStopTheUpdateHooks)
{
    for (StageHooks& row : gStageHooks)
        row = kLoggingRow;
    AddBullet(1);
    AddLaser(2);
    AddEnemy(3, 100, 0, 1.0);
    PresentBoss(0, -150, 1.0);
    gBoss.spellActive = 1;

    struct Case {
        int32_t stage;
        int32_t clock;
        uint8_t paused;
        uint8_t gameOver;
        std::vector<std::string> log;
    };
    const std::vector<std::string> all = {"B1", "L2", "E3:0", "Boss:0", "S", "BG", "SB"};
    const Case cases[] = {
        {4, 100, 1, 0, {"BG", "SB"}},
        {4, 100, 0, 1, {"BG", "SB"}},
        {15, 3400, 0, 0, all},
        {15, 3401, 0, 0, {"S", "BG", "SB"}},
        {16, 3401, 0, 0, {"S", "BG", "SB"}},
        {14, 3401, 0, 0, all},
    };
    for (const Case& c : cases) {
        gLog.clear();
        gStageState.stage = c.stage;
        gStageState.stageClock = c.clock;
        gPauseMenu.paused = c.paused;
        gPauseMenu.gameOver = c.gameOver;
        Frame();
        EXPECT_EQ(gLog, c.log) << c.stage << " " << c.clock;
    }
}

// The contact bounds: the 64-pixel box and the radius, both exclusive, with
// the team radii 0.3 and 0.75 and single-precision sums (30.7 + 0.3 is 31).
TEST_F(StageHooksTest, BodyContactBounds)
{
    struct Case {
        int32_t team;
        int32_t dx;
        int32_t dy;
        double radius;
        bool hit;
    };
    const Case cases[] = {
        {0, 32, 0, 100.0, false},  {0, -32, 0, 100.0, false}, {0, 0, 32, 100.0, false},
        {0, 0, -32, 100.0, false}, {0, 31, 0, 30.7, false},   {0, 31, 0, 30.75, true},
        {1, 3, 4, 4.25, false},    {1, 3, 4, 4.3, true},      {1, -31, -31, 43.0, false},
        {1, -31, -31, 44.0, true}, {0, 0, 0, 0.0, true},
    };
    for (const Case& c : cases) {
        gPlayer.SetTeam(c.team);
        for (bool boss : {false, true}) {
            gPlayer.hit = 0;
            if (boss) {
                PresentBoss(c.dx, c.dy, c.radius);
                gBoss.UpdateForStage();
            } else {
                AddEnemy(0, c.dx, c.dy, c.radius).UpdateForStage();
                gEnemyManager.Clear();
            }
            EXPECT_EQ(gPlayer.hit != 0, c.hit)
                << "team " << c.team << " at " << c.dx << "," << c.dy << " r " << c.radius << (boss ? " boss" : " enemy");
        }
    }
}

// The sums and squares round to single precision: 18.5 + 0.3 is
// 18.799999237..., so an enemy exactly that far away is not touched (in
// full double precision it would be).
TEST_F(StageHooksTest, BodyContactRoundsToSinglePrecision)
{
    gPlayer.x = 219.0 - 18.799999237060547;
    AddEnemy(0, 19, 0, 18.5);  // at x 219
    gEnemyManager.enemies[0].UpdateForStage();
    EXPECT_EQ(gPlayer.hit, 0);
    gEnemyManager.enemies[0].playerRadius = 18.500002;
    gEnemyManager.enemies[0].UpdateForStage();
    EXPECT_EQ(gPlayer.hit, 1);
}

// A body never touches a player who is dying, bombing or invincible, nor
// through an intangible enemy or a hidden or intangible boss. A touch plays
// "MISS".
TEST_F(StageHooksTest, ContactIsSkipped)
{
    gSoundManager.effects.Register("MISS", 77);
    uint8_t Player::*states[] = {&Player::dying, &Player::bombing, &Player::invincible};
    for (uint8_t Player::*state : states) {
        gPlayer.*state = 1;
        AddEnemy(0, 0, 0, 5.0).UpdateForStage();
        EXPECT_EQ(gPlayer.hit, 0);
        gPlayer.*state = 0;
        gEnemyManager.Clear();
    }

    Enemy& ghost = AddEnemy(0, 0, 0, 5.0);
    ghost.intangible = 1;
    ghost.UpdateForStage();
    EXPECT_EQ(gPlayer.hit, 0);

    PresentBoss(0, 0, 5.0);
    gBoss.hidden = 1;
    gBoss.UpdateForStage();
    gBoss.hidden = 0;
    gBoss.intangible = 1;
    gBoss.UpdateForStage();
    EXPECT_EQ(gPlayer.hit, 0);

    gBoss.intangible = 0;
    gBoss.UpdateForStage();
    EXPECT_EQ(gPlayer.hit, 1);
    EXPECT_EQ(gSoundManager.lastEffect, 77);
}

// A dead enemy is removed after its hook and contact test; one killed (hit
// points below 1) leaves its break effect, one that merely left does not.
TEST_F(StageHooksTest, DeadEnemiesLeaveTheirBreakEffectOnlyWhenKilled)
{
    gStageHooks[0].updateZako = [](Enemy& e) { e.dead = e.param[1]; };
    gStageState.stage = 1;
    Enemy& killed = AddEnemy(1, 100, 0, 1.0);
    killed.param[1] = 1;
    killed.breakKind = EnemyBreakBlue;
    Enemy& left = AddEnemy(2, 100, 50, 1.0);
    left.param[1] = 1;
    left.hp = 5;
    AddEnemy(3, 100, 80, 1.0);
    gEnemyManager.Update();
    ASSERT_EQ(gEnemyManager.enemyCount, 1);
    EXPECT_EQ(gEnemyManager.enemies[0].param[0], 3);
    ASSERT_EQ(gEffectManager.effects.Size(), 1);
    EXPECT_EQ(gEffectManager.effects[0].kind, "ZAKOBREAK");
    EXPECT_EQ(gEffectManager.effects[0].x, kPlayerX + 100);
    EXPECT_EQ(gEffectManager.layerCount[8], 1);
}

// Dead bullets and lasers leave their lists in the pass, the lasers with
// their strips released.
TEST_F(StageHooksTest, DeadBulletsAndLasersAreRemovedInTheirPass)
{
    gStageHooks[0].updateBullet = [](Bullet& b) { b.dead = b.id % 2; };
    gStageHooks[0].updateLaser = [](Laser& l) { l.dead = 1; };
    gStageState.stage = 1;
    for (int32_t id = 0; id < 5; ++id)
        AddBullet(id);
    Laser& laser = *gBulletManager.lasers.Add();
    laser.nodes.resize(2);
    for (LaserNode& node : laser.nodes)
        node.image = GfxCreateImage(16, 16, 0);
    const int32_t strip = laser.nodes[0].image;
    gBulletManager.UpdateBullets();
    gBulletManager.UpdateLasers();
    EXPECT_EQ(gBulletManager.bulletCount, 3);
    EXPECT_EQ(gBulletManager.FindById(1), nullptr);
    EXPECT_EQ(gBulletManager.FindById(4)->id, 4);
    EXPECT_EQ(gBulletManager.laserCount, 0);
    EXPECT_EQ(KitFindImage(strip), nullptr);
}
