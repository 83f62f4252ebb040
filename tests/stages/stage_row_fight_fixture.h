// A stage's fights run by the stage's own row of the hook table: the row is
// kept and put back, its script stands empty, and the boss hook can run on
// its own (no bullet moves).
#pragma once

#include "play/stage_hooks.h"
#include "stages/common/stage_common.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"

#include <cstdint>

class StageRowFightTest : public Stage01FightTest {
protected:
    // The row is kept before SetUp empties its script.
    explicit StageRowFightTest(int32_t stage) : stage_(stage), savedRow_(gStageHooks[stage - 1]) {}

    void SetUp() override
    {
        Stage01FightTest::SetUp();
        ResetFight();
    }

    void TearDown() override
    {
        gStageHooks[stage_ - 1] = savedRow_;
        Stage01FightTest::TearDown();
    }

    void ResetFight() override
    {
        Stage01FightTest::ResetFight();
        gStageState.stage = stage_;
        gStageHooks[stage_ - 1].script = EmptyStageHook;
    }

    // The stage's boss hook alone for n frames.
    void Hook(int32_t n = 1) const
    {
        for (int32_t i = 0; i < n; ++i)
            gStageHooks[stage_ - 1].updateBoss(gBoss);
    }

    // One frame of the hook with the phase's hit points, seconds left and
    // fraction of the current second set first: the end test's inputs.
    void HookWithTimeLeft(int32_t hp, int32_t time, double fraction) const
    {
        gBoss.hp = hp;
        gBoss.time = time;
        gBoss.timerFraction = fraction;
        Hook(1);
    }

private:
    int32_t stage_;
    StageHooks savedRow_;
};
