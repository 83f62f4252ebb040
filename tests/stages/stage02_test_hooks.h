// Stage 2's row for tests that start its fights directly: the boss hook,
// "NORMAL" bullets moving plainly, and nothing else (the stage's own bullet
// kinds stand where they spawn).
#pragma once

void InstallStage02FightHooks();
