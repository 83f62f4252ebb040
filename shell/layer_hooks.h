// The layers call nothing above themselves: what the save data, the play and
// the stages need of the front end and the stages, the spine hands down
// here, once, at process start and before anything runs. Programs that play
// without the spine (the tests' fixtures, the play checker, the benchmarks)
// make the same call.
#pragma once

// The front end's steps that the layers below it take (services/front_end.h):
// its reset with the score copies, and its title music.
void InstallFrontEndHooks();
// The stages' rows of the play engine's hook table, their own effect kinds,
// and the front end's spell-practice script in place of a stage's script.
void InstallStageHooks();

// Both: everything the game's layers need from above.
inline void InstallLayerHooks()
{
    InstallFrontEndHooks();
    InstallStageHooks();
}
