// Stage 1's row for tests that start its fights directly: the boss hook and
// the fights' bullet and laser kinds (with "NORMAL" bullets), and no script,
// backgrounds or small enemies.
#pragma once

void InstallStage01FightHooks();
