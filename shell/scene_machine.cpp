// The scene machine: one step per main-loop pass.
#include "services/game.h"

#include "platform/kit.h"
#include "play/game_status.h"
#include "play/play_scene.h"
#include "play/stage_state.h"
#include "services/front_end.h"
#include "services/input_state.h"
#include "services/save_file.h"
#include "shell/play_choice.h"
#include "stages/common/stage_movies.h"

namespace {

constexpr int32_t kFastForwardRounds = 4;

void RunLoadScene()
{
    LoadSaveData();
    gGame.LoadResources();
    gGame.sceneState = SceneState::FrontEnd;
}

// Once the front end has been up a second, the movie libraries load on a
// worker: well before the menus can lead to a play, after the first frames
// (which they would slow), and not at all in a run too short to play.
constexpr int32_t kPassesBeforeMovies = 60;

void RunFrontEndScene()
{
    static int32_t frontEndPasses = 0;
    if (frontEndPasses < kPassesBeforeMovies && ++frontEndPasses == kPassesBeforeMovies)
        GfxPrepareMovies(0);
    gFrontEnd.Update();
    gFrontEnd.Draw();
}

// A playback that cannot start sends the scene back to the front end. The
// stage's movie opens on a worker from the pass that asked for the play
// (see Game::UpdateScene), so that the play's first pass finds it open. A
// replay's stage is known only once Start has read its header: its movie is
// asked for here, which for a chosen stage asks again for the movie already
// opening and does nothing.
void RunStartPlayScene()
{
    PlayScene::Start();
    if (gGame.sceneState != SceneState::StartPlay)
        return;
    GfxPrefetchMovie(StageStartMovie(gStageState.stage));
    gGame.SetupTeamSprites();
    gGame.sceneState = SceneState::Play;
}

// While a replay plays, holding Skip (live input) runs four play frames per
// pass, each update followed by exactly one drawing pass (drawing draws
// random numbers too). The count is fixed first; the rounds stop once one
// has left the play (a playback ended by Pause or by its end marker), so
// that no frame runs on an emptied field as if it were a play of its own.
// A harness aid hooked in runs after every round.
void RunPlayScene()
{
    int32_t rounds = 1;
    if (gGameStatus.replaying != 0 &&
        gInputState.GetHeldFrames(static_cast<int32_t>(InputAction::Skip)) > 0)
        rounds = kFastForwardRounds;
    for (int32_t i = 0; i < rounds && gGame.sceneState == SceneState::Play; ++i) {
        PlayScene::Update();
        DrawPlayScreen();
        gGame.DrawFps(580, 470);
        if (gGame.afterPlayRound)
            gGame.afterPlayRound();
    }
}

}  // namespace

void Game::UpdateScene()
{
    const SceneState before = sceneState;
    switch (sceneState) {
    case SceneState::Load:
        RunLoadScene();
        break;
    case SceneState::FrontEnd:
        RunFrontEndScene();
        break;
    case SceneState::StartPlay:
        RunStartPlayScene();
        break;
    case SceneState::Play:
        RunPlayScene();
        break;
    default:
        SysDebugPrintf("シーケンスエラー\n");
        break;
    }
    // A menu's choice or a restart asks for a play: its movie starts opening.
    if (before != SceneState::StartPlay && sceneState == SceneState::StartPlay)
        PrefetchChosenStageMovie();
}
