// What the game does on the pass whose menu choice starts a play.
#include "shell/play_choice.h"

#include "platform/kit.h"
#include "play/game_status.h"
#include "play/stage_state.h"
#include "stages/common/stage_movies.h"

void PrefetchChosenStageMovie()
{
    if (gGameStatus.replaying == 0)
        GfxPrefetchMovie(StageStartMovie(gStageState.stage));
}
