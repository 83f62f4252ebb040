// Stand-ins for the play engine, which is not built yet: a play starts and
// runs without doing anything, and no screen effect exists. Each definition
// moves to its own file when the engine lands.
#include "play/game_status.h"
#include "play/pause_menu.h"
#include "play/player.h"
#include "play/talk.h"
#include "play/play_scene.h"
#include "play/screen_effects.h"
#include "shell/game.h"

GameStatus gGameStatus;
PauseMenu gPauseMenu;
Player gPlayer;
Talk gTalk;
ScreenEffectList gScreenEffectList;

void PlayScene::Start() {}
void PlayScene::Update() {}
void DrawPlayScreen() {}
void Game::SetupTeamSprites() {}
void ScreenEffectList::RunLayer(int32_t) {}
