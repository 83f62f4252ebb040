/*
 * Provides the helpers behind StageTest. SetUp starts a play on stage 1 with four sound effects
 * registered and empty save files. Other helpers step the bullet, laser and enemy lists, take
 * seeded draws, clear the field, run a stage script one clock entry at a time, and play a whole
 * stage with the boss hook swapped. The script runners use gStageState.stageClock as both input
 * and stop test: they set it, then call the script until the script moves it or 5000 frames pass.
 * RunScriptCollecting is built on RunScriptVisiting, which clears the enemies after every frame.
 */
#include "tests/stages/stage_fixture.h"

#include "play/play_scene.h"
#include "services/calendar_clock.h"
#include "services/game.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <ctime>
#include <string>

void StageTest::SetUp()
{
    PlayerTest::SetUp();
    gStageState.stage = 1;
    // Effects are numbered upward in list order, so SHOT gets 9300, BELL 9301, LVUN 9302 and
    // SLASER 9303.
    int32_t sound = 9300;
    for (const char* key : {"SHOT", "BELL", "LVUN", "SLASER"})
        gSoundManager.effects.Register(key, sound++);
    UseTeam(0, 224.0, 400.0);
    dir->MakeDir("SAVEDATA");
    // Each save file exists but holds nothing, so every run starts from the same blank saves.
    for (const char* name : {"Score", "Flags", "System", "Music", "Spells"})
        dir->WriteFile(std::string("SAVEDATA/") + name + ".svd", "");
}

void StageTest::UpdateBullets(int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        gBulletManager.UpdateBullets();
}

void StageTest::UpdateLasers(int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        gBulletManager.UpdateLasers();
}

void StageTest::UpdateEnemies(int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        gEnemyManager.Update();
}

std::vector<int32_t> StageTest::Draws(int32_t seed, int32_t range, int32_t n)
{
    return SeededDraws(seed, range, n);
}

std::vector<int32_t> SeededDraws(int32_t seed, int32_t range, int32_t n)
{
    RngSeed(seed);
    std::vector<int32_t> draws;
    for (int32_t i = 0; i < n; ++i)
        draws.push_back(RngNextInt(range));
    // Reseeding puts the generator back where the draws began, so the code under test makes the
    // very draws returned here.
    RngSeed(seed);
    return draws;
}

void StageTest::ClearField(uint8_t lapTwo)
{
    gEnemyManager.Clear();
    gBulletManager.ClearAll();
    // Ids restart from 0 so a test can compare nextId with the number of bullets fired since the
    // clear.
    gBulletManager.nextId = 0;
    gItemManager.Clear();
    KitTraceClear();
    gStageState.lapTwo = lapTwo;
}

bool StageTest::WriteSpellBackPictures(int32_t stage, int32_t overlayWidth, int32_t overlayHeight) const
{
    dir->MakeDir("GAMEDATA/img/back/spell");
    const std::string base = dir->Path() + "/GAMEDATA/img/back/spell/back" + std::to_string(stage);
    return WriteTestPng(base + "-1.png", 384, 448) && WriteTestPng(base + "-2.png", overlayWidth, overlayHeight);
}

int32_t StageTest::RunScriptEntry(void (*script)(StageState&), int32_t clock)
{
    gStageState.stageClock = clock;
    int32_t frames = 0;
    // The loop ends when the script moves the clock on. The 5000 cap stops an entry that never
    // advances from hanging the test; such an entry returns 5000.
    while (gStageState.stageClock == clock && frames < 5000) {
        script(gStageState);
        ++frames;
    }
    return frames;
}

StageTest::ScriptSpawns StageTest::RunScriptCollecting(void (*script)(StageState&), int32_t clock,
                                                       const std::string& placesOf)
{
    ScriptSpawns out;
    // The wave timer is ignored here. Every enemy seen is counted; only those of the placesOf
    // pattern also record their place and param2.
    out.frames = RunScriptVisiting(script, clock, [&](const Enemy& e, int32_t) {
        // The key is the pattern followed by param[0] in decimal, e.g. "LROBO" with 242 gives
        // "LROBO242".
        ++out.counts[e.pattern + std::to_string(e.param[0])];
        if (e.pattern == placesOf) {
            out.places.emplace_back(e.x, e.y);
            out.param2.push_back(e.param[1]);
        }
    });
    return out;
}

int32_t StageTest::RunScriptVisiting(void (*script)(StageState&), int32_t clock, const EnemySeen& each)
{
    gStageState.stageClock = clock;
    int32_t frames = 0;
    while (gStageState.stageClock == clock && frames < 5000) {
        // Read before the call, so the visitor sees the timer the entry started that frame with,
        // not the one it left.
        const int32_t waveTimer = gStageState.waveTimer;
        script(gStageState);
        ++frames;
        for (const Enemy* e : Enemies())
            each(*e, waveTimer);
        // Clearing after each frame means the enemy cap never limits a wave, and each enemy is
        // visited in only the frame it spawned.
        gEnemyManager.Clear();
    }
    return frames;
}

std::map<std::string, int32_t> StageTest::CountsByPatternAndParam1()
{
    std::map<std::string, int32_t> out;
    for (const Enemy* e : Enemies())
        ++out[e->pattern + std::to_string(e->param[0])];
    return out;
}

int32_t StageTest::UpdatesToMainState(void (*hook)(Enemy&), Enemy* enemy)
{
    int32_t updates = 0;
    // State 3 ends the loop; after 1000 updates it stops anyway and returns 1000.
    while (enemy->state != 3 && updates < 1000) {
        hook(*enemy);
        ++updates;
    }
    return updates;
}

Bullet* StageTest::SpawnBehaviour(BulletSpawn look, const char* behaviour, double x, double y, double speed,
                                  double angle, int32_t param)
{
    look.behaviour = behaviour;
    look.speed = speed;
    look.angle = angle;
    look.param = param;
    look.killOffscreen = 0;
    return SpawnShot(x, y, look);
}

void StageTest::StepBullet(void (*hook)(Bullet&), Bullet* bullet, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        hook(*bullet);
}

namespace {

std::time_t FixedNow()
{
    // A fixed time, so every run reads the same calendar clock.
    return 0x5EED;
}

std::tm FixedLocal(std::time_t)
{
    // A zero-filled local time, whatever the time passed in.
    return std::tm{};
}

// A stand-in fight: won on its first frame.
void WinAtOnce(Boss& boss)
{
    // Marking the boss gone and beaten on the first call ends each fight at once.
    boss.present = 0;
    boss.defeated = 1;
}

}  // namespace

StageTest::RunResult StageTest::PlayWholeStage(uint8_t lapTwo, int32_t clearClock, int32_t frameLimit)
{
    KitTraceEnable(false);  // thousands of frames of draw calls
    gCalendarClock = CalendarClock{FixedNow, FixedLocal};
    gStageState.lapTwo = lapTwo;
    gGame.sceneState = SceneState::Play;
    PlayScene::Start();
    // A reference into the current stage's row (stages are 1-based), so assigning to it swaps the
    // hook the play scene calls.
    BossHook& fight = gStageHooks[gStageState.stage - 1].updateBoss;
    // Kept so the stage's own fight can be restored after the play.
    const BossHook ownFight = fight;
    fight = WinAtOnce;
    RunResult r;
    std::string kind;
    while (gGame.sceneState == SceneState::Play && r.frames < frameLimit) {
        // Reset every frame so no hit or death state can end the play before the clear.
        gPlayer.vulnerable = 0;
        gPlayer.invincible = 1;
        gPlayer.stateTimer = 0;
        // Clock and score are taken before the frame, so a fighter's clock is the entry it
        // appeared in, and the clear bonus is that one frame's score change.
        const int32_t clock = gStageState.stageClock;
        const int64_t score = gGameStatus.score;
        Hold({InputAction::Shot, InputAction::Skip});
        Frame();
        ++r.frames;
        // A change to "MIDDLE" records midbossClock and any other change records bossClock; a
        // later change overwrites an earlier one.
        if (gBoss.kind != kind) {
            kind = gBoss.kind;
            (kind == "MIDDLE" ? r.midbossClock : r.bossClock) = clock;
        }
        if (clock == clearClock)
            r.clearBonus = gGameStatus.score - score;
    }
    r.score = gGameStatus.score;
    // The hook table is shared, so the stage's fight is put back before returning.
    fight = ownFight;
    return r;
}

void StageTest::ExpectSetUp(const Enemy& e, const ZakoSetup& want, const std::string& name)
{
    EXPECT_EQ(e.hp, want.hp) << name;
    // Both hp and maxHp are compared with the one wanted hp.
    EXPECT_EQ(e.maxHp, want.hp) << name;
    EXPECT_EQ(e.playerRadius, want.playerRadius) << name;
    EXPECT_EQ(e.shotRadius, want.shotRadius) << name;
    EXPECT_EQ(e.initialised, 1) << name;
    EXPECT_EQ(e.state, want.state) << name;
    EXPECT_EQ(e.facing, want.facing) << name;
}

double Radians(double degrees)
{
    volatile double d = degrees;
    return d * kDegToRad;
}

std::vector<Bullet*> Bullets()
{
    std::vector<Bullet*> out;
    for (Bullet& b : gBulletManager.bullets)
        out.push_back(&b);
    return out;
}

std::vector<Enemy*> Enemies()
{
    std::vector<Enemy*> out;
    for (Enemy& e : gEnemyManager.enemies)
        out.push_back(&e);
    return out;
}

std::vector<Item*> Items()
{
    std::vector<Item*> out;
    for (Item& i : gItemManager.items)
        out.push_back(&i);
    return out;
}
