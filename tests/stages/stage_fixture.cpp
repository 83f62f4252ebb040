#include "tests/stages/stage_fixture.h"

#include "shell/numeric.h"
#include "shell/rng.h"
#include "shell/sound_manager.h"

void StageTest::SetUp()
{
    PlayerTest::SetUp();
    gStageState.stage = 1;
    int32_t sound = 9300;
    for (const char* key : {"SHOT", "BELL", "LVUN"})
        gSoundManager.effects.Register(key, sound++);
    UseTeam(0, 224.0, 400.0);
    dir->MakeDir("SAVEDATA");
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
    RngSeed(seed);
    std::vector<int32_t> draws;
    for (int32_t i = 0; i < n; ++i)
        draws.push_back(RngNextInt(range));
    RngSeed(seed);
    return draws;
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
