// The resource loader of the Load scene.
#include "shell/game.h"

void Game::LoadResources()
{
}
