// The application object and the pacing tick. Their steps are the spine's
// (shell/); every layer reads and switches the scene through them.
#include "services/game.h"

Game gGame;
int32_t gLastFrameTick = 0;
