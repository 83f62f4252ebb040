// The fights' screenshots: a play frame by frame on the stand-in data,
// drawn by the real backend, with the stage-1 fight hooks installed and the
// hook table put back afterwards.
#pragma once

#include "play/fighter_names.h"
#include "play/play_scene.h"
#include "play/stage_hooks.h"
#include "services/game.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/common/stage_common.h"
#include "tests/gl/data_screen_fixture.h"
#include "tests/stages/stage01/stage01_test_hooks.h"

#include <algorithm>

// A fighter of the given kind ("MIDDLE" or "BOSS") on the field, drawn with
// its sprite, at its first phase.
inline void StartFighter(const char* kind, int32_t phases, int32_t spells, const char* sprite,
                         const char* displayName)
{
    gBoss.Start(phases, spells, gImageRegistry.Get(sprite), kind, displayName);
    gBoss.present = 1;
}

class FightScreenTest : public DataScreenTest {
protected:
    void SetUp() override
    {
        DataScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        std::copy(std::begin(gStageHooks), std::end(gStageHooks), savedHooks_);
        InstallStage01FightHooks();
        dir->WriteFile("SAVEDATA/Spells.svd", "");
        dir->WriteFile("SAVEDATA/SpellsSP.svd", "");
        gStageState.stage = 1;
        gPlayer.SetTeam(0);
        gGame.SetupTeamSprites();
        gPlayer.x = 224.0;
        gPlayer.y = 400.0;
        gGameStatus.lives = 3;
        RngSeed(1);  // the same patterns whatever ran before
    }

    void TearDown() override
    {
        std::copy(std::begin(savedHooks_), std::end(savedHooks_), gStageHooks);
        DataScreenTest::TearDown();
    }

    // The stage's row runs only its fight, bullets, lasers and spell
    // background: no script, no small enemies, no background.
    static void KeepOnlyTheFight(int32_t stage)
    {
        gStageState.stage = stage;
        StageHooks& row = gStageHooks[stage - 1];
        row.script = EmptyStageHook;
        row.drawBackground = EmptyStageHook;
        row.updateZako = EmptyStageHook;
    }

    static void StartFight(int32_t phases, int32_t spells)
    {
        // In spell practice the practice script waits for the fight.
        if (gGameStatus.practice != 0)
            gStageState.stageClock = 61;
        StartFighter("BOSS", phases, spells, "FAYLINDOT", FighterName(Fighter::Faylin));
    }

    // Play frames on a cleared screen; a hit on the player is forgotten.
    static void Play(int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i) {
            gPlayer.hit = 0;
            GfxClearScreen();
            PlayScene::Update();
            DrawPlayScreen();
        }
    }

    int CountOnField(bool (*test)(const Rgb&)) const { return Count({32, 16, 416, 464}, test); }

private:
    StageHooks savedHooks_[kStageCount] = {};
};

