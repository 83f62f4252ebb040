/*
 * Spawns a small enemy from a pattern, place and param1, names it in failure messages, and runs a
 * stage's two case tables. ExpectSetUps runs one update of each case on lap 1. ExpectWholeLives
 * lets each enemy live for a set number of frames, counting the sounds, random draws and bullets
 * it made. Each stage supplies the field reset and spawner used for every case.
 */
#include "tests/stages/stage_zako_fixture.h"

#include "tests/play/object_helpers.h"

Enemy* StageZakoTest::SpawnZako(const ZakoSpawn& s, int32_t breakKind)
{
    // Image, param2 and param3 are passed as zero; only the break kind and param1 vary.
    return gEnemyManager.Spawn(s.x, s.y, s.pattern, 0, 0, breakKind, s.p1, 0, 0);
}

std::string StageZakoTest::Name(const ZakoSpawn& s, uint8_t lapTwo)
{
    return std::string(s.pattern) + " " + std::to_string(s.p1) + " LAP " + std::to_string(lapTwo + 1);
}

void StageZakoTest::ExpectSetUps(std::span<const SetUpCase> cases, FieldReset reset, Spawner spawn)
{
    for (const SetUpCase& c : cases) {
        // Set-up cases always run on lap 1.
        reset(0);
        Enemy* e = spawn(c.spawn);
        UpdateEnemies(1);
        ExpectSetUp(*e, c.want, Name(c.spawn, 0));
    }
}

void StageZakoTest::ExpectWholeLives(std::span<const LifeCase> cases, int32_t frames, FieldReset reset,
                                     Spawner spawn, const std::function<void(const std::string& name)>& more)
{
    for (const LifeCase& c : cases) {
        reset(c.lapTwo);
        // Plays are counted before the spawn so that only this enemy's volleys are in the
        // difference.
        const int32_t plays = Plays(c.sound);
        spawn(c.spawn);
        // The draws made while the enemy updates are counted, not their values.
        const int32_t draws = RandomDrawsMadeBy([frames] { UpdateEnemies(frames); });
        const std::string name = Name(c.spawn, c.lapTwo);
        EXPECT_EQ(gEnemyManager.enemyCount, 0) << name;
        // nextId counts bullets fired only if reset started ids at 0, as ClearField does.
        EXPECT_EQ(gBulletManager.nextId, c.bullets) << name;
        EXPECT_EQ(Plays(c.sound) - plays, c.volleys) << name;
        EXPECT_EQ(draws, c.draws) << name;
        EXPECT_TRUE(Items().empty()) << name;
        if (more)
            more(name);
    }
}
