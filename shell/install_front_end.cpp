// The front end's steps, handed down to the layers below it. A file of its
// own: the spine's tests over a stand-in play take these without the stages.
#include "shell/layer_hooks.h"

#include "services/front_end.h"

void InstallFrontEndHooks()
{
    gFrontEndSteps.loadScoreTotals = [] { gFrontEnd.LoadScoreTotals(); };
    gFrontEndSteps.playTitleMusic = [] { gFrontEnd.PlayTitleMusic(); };
}
