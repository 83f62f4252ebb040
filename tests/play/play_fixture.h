// A started kit on the headless backend with the layers' hooks installed as
// the game's entry installs them, every play object back in its
// process-start state, and the stage hook table restored after each test.
#pragma once

#include "play/play_scene.h"
#include "play/stage_hooks.h"
#include "tests/support/kit_fixture.h"

class PlayTest : public KitTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // One play frame: the update, then the drawing pass.
    static void Frame()
    {
        PlayScene::Update();
        DrawPlayScreen();
    }

private:
    StageHooks savedHooks_[kStageCount] = {};
};

// Every play object, the input, the sound manager, the registries and the
// calendar clock as at process start.
void ResetPlayObjects();
