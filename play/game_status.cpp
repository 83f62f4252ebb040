// The figures of the running play.
#include "play/game_status.h"

GameStatus gGameStatus;
