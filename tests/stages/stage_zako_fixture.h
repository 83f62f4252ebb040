// The small enemies' tests of a stage: an enemy spawned by pattern, place
// and param1, its name in a case's messages, and the two tables each stage
// checks its patterns against (the first frame's setup, a whole life
// without a kill).
#pragma once

#include "tests/stages/stage_fixture.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

struct ZakoSpawn {
    const char* pattern;
    int32_t x, y, p1;
};

class StageZakoTest : public StageTest {
protected:
    // The enemy spawned with the given break, no image and no param2 or
    // param3.
    static Enemy* SpawnZako(const ZakoSpawn& s, int32_t breakKind);
    // "PATTERN param1 LAP n".
    static std::string Name(const ZakoSpawn& s, uint8_t lapTwo);

    // How the stage's test clears the field for a case, and spawns its enemy.
    using FieldReset = void (*)(uint8_t lapTwo);
    using Spawner = Enemy* (*)(const ZakoSpawn& s);

    struct SetUpCase {
        ZakoSpawn spawn;
        ZakoSetup want;
    };
    // Each pattern on LAP 1 after its first update, as ExpectSetUp checks.
    static void ExpectSetUps(std::span<const SetUpCase> cases, FieldReset reset, Spawner spawn);

    struct LifeCase {
        ZakoSpawn spawn;
        uint8_t lapTwo;
        int32_t bullets, volleys, draws;
        const char* sound;  // played once a volley
    };
    // Each enemy alone for `frames` updates: it has left, fired its bullets
    // in its volleys, made its random draws and dropped nothing (gone by
    // time). `more` checks what the stage adds, given the case's name.
    static void ExpectWholeLives(std::span<const LifeCase> cases, int32_t frames, FieldReset reset, Spawner spawn,
                                 const std::function<void(const std::string& name)>& more = {});
};
