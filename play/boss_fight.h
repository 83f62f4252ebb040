// The steps every boss hook shares: the start of a fight, the declaration
// of a spell card, the end test of a phase and the end of a plain phase.
#pragma once

#include <cstdint>

// From the stage script: the field's bullets become items, then the boss
// starts and is present.
void StartBossFight(int32_t phases, int32_t spells, int32_t sprite, const char* kind, const char* displayName);

// Right after BeginPhase of a spell card: its name, sound and effects, the
// start tick, and its history from cells 2k and 2k + 1; the attempt is
// counted outside playback.
void DeclareSpell(const char* name, int32_t cardIndex, int32_t portrait);

// The phase is over: no hit points left, or the last frame of the last second.
bool BossPhaseOver();

// A spell card ends through EndPhase with its capture cell.
void EndSpell(int32_t lastPhase, int32_t cardIndex, int32_t bigBreak);

// A plain phase ends without a spell result but pays the connect bonus.
void EndPlainPhase();
