// Stage 2's row for tests that start its fights directly: the stage's
// bullets and the boss hook, and nothing else.
#pragma once

void InstallStage02FightHooks();
