// The main loop: one pass per displayed frame.
#include "services/game.h"

#include "platform/kit.h"
#include "play/game_status.h"
#include "play/pause_menu.h"
#include "play/play_scene.h"
#include "services/input_state.h"

void Game::RunMainLoop()
{
    while (RunPass()) {
    }
}

bool Game::RunPass()
{
    if (SysProcessMessages() != 0)
        return false;
    if (GfxClearScreen() != 0)
        return false;
    gInputState.UpdateKeys();
    gInputState.UpdatePad();
    // Only the passes that run the play are recorded (the game-over menu's
    // passes too): a playback never pauses.
    if (sceneState == SceneState::Play && gGameStatus.replaying == 0 && PlayScene::RunsPlayThisPass())
        gInputState.RecordReplayFrame();
    UpdateScene();
    WaitNextFrame();
    if (quitRequested)
        return false;
    // The pass that asks for a new play is never shown.
    if (sceneState != SceneState::StartPlay)
        GfxPresent();
    return true;
}
