// A stage's script tests: the stage's number set on a fresh play, and its
// script at hand for running one clock entry at a time.
#pragma once

#include "tests/stages/stage_fixture.h"

#include <cstddef>
#include <cstdint>
#include <string>

template <int32_t Stage, void (*Script)(StageState&)>
class StageScriptTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = Stage;
    }

    // The script alone while the clock stands at `clock`: the frames it
    // stood there.
    static int32_t RunEntry(int32_t clock) { return RunScriptEntry(Script, clock); }

    // The same, taking the enemies off after every frame: the spawns by
    // pattern and param1, and the places of one pattern.
    static ScriptSpawns RunCollecting(int32_t clock, const std::string& placesOf = "")
    {
        return RunScriptCollecting(Script, clock, placesOf);
    }

    static int32_t RunVisiting(int32_t clock, const EnemySeen& each) { return RunScriptVisiting(Script, clock, each); }

    // Where the first `limit` enemies of a pattern stand.
    static std::string Positions(const char* pattern, size_t limit = 100)
    {
        std::string out;
        size_t n = 0;
        for (const Enemy* e : Enemies())
            if (e->pattern == pattern && n++ < limit)
                out += std::to_string(e->x) + "," + std::to_string(e->y) + " ";
        return out;
    }
};
