// The player-shot manager.
#include "play/player_shot.h"

PlayerShotManager gPlayerShotManager;

void PlayerShotManager::Clear()
{
    shots.Clear();
}
