/*
 * Fake play-engine hooks for the shell and front end tests. Each hook writes a "@name" debug-print
 * record into the kit trace, then runs the action a test stored in gFakePlay. Screen effects are
 * only recorded, never run. The file also defines the play globals, resets every game object the
 * loop touches, and renders the trace as short names.
 */
#include "tests/shell/fake_play.h"

#include "platform/core/trace.h"
#include "play/game_status.h"
#include "play/pause_menu.h"
#include "play/play_scene.h"
#include "play/player.h"
#include "play/screen_effects.h"
#include "play/spell_name_fonts.h"
#include "play/stage_state.h"
#include "play/talk.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/sound_manager.h"
#include "shell/layer_hooks.h"

GameStatus gGameStatus;
PauseMenu gPauseMenu;
StageState gStageState;
Talk gTalk;
ScreenEffectList gScreenEffectList;
FakePlay gFakePlay;

namespace {

void Mark(const char* name, const std::function<void()>& action)
{
    // The marker goes in before the action runs, so any kit calls the action makes follow it in
    // the trace.
    KitTraceAdd(KitOp::SysDebugPrintf, 0, {}, name);
    if (action)
        action();
}

}  // namespace

void PlayScene::Start() { Mark("@PlayScene::Start", gFakePlay.onStart); }
void PlayScene::Update() { Mark("@PlayScene::Update", gFakePlay.onUpdate); }
// Play runs a pass only while the pause menu's paused flag is exactly 0.
bool PlayScene::RunsPlayThisPass() { return gPauseMenu.paused == 0; }
void DrawPlayScreen() { Mark("@DrawPlayScreen", gFakePlay.onDraw); }
void Game::SetupTeamSprites() { Mark("@Game::SetupTeamSprites", nullptr); }
void PrepareSpellNameFonts() {}

void ScreenEffectList::Spawn(int32_t, int32_t, const char* name, int32_t image, int32_t layer, int32_t param)
{
    gFakePlay.screenEffects.push_back({name, image, layer, param});
}

void ScreenEffectList::RunLayer(int32_t layer)
{
    // Any layer other than 0 or 1 shares the "@RunLayer?" marker.
    Mark(layer == 0 ? "@RunLayer0" : layer == 1 ? "@RunLayer1" : "@RunLayer?", nullptr);
}

void ResetGameObjects()
{
    gGame = Game();
    gLastFrameTick = 0;
    gFrontEnd = FrontEnd();
    gInputState = InputState();
    gSoundManager = SoundManager();
    gGameStatus = GameStatus();
    gPauseMenu = PauseMenu();
    gPlayer = Player();
    gStageState = StageState();
    gFakePlay = FakePlay();
    // Called only after every object has been replaced, so the front end's steps are handed down
    // to fresh state.
    InstallFrontEndHooks();
}

std::vector<std::string> TraceLog()
{
    std::vector<std::string> log;
    for (const TraceRecord& r : KitTrace()) {
        switch (r.op) {
        case KitOp::GfxClearScreen: log.push_back("Clear"); break;
        case KitOp::GfxPresent: log.push_back("Present"); break;
        // Hook markers and debug lines both arrive here and keep their text unchanged.
        case KitOp::SysDebugPrintf: log.push_back(r.text); break;
        case KitOp::FntDrawString:
        case KitOp::FntDrawFormat: log.push_back("Text:" + r.text); break;
        case KitOp::GfxDrawImage: log.push_back("Image"); break;
        default: log.push_back(KitOpName(r.op)); break;
        }
    }
    return log;
}
