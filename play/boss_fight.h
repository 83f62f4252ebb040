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

// The index k of the card DeclareSpell declared last, -1 before any; for
// tools that watch a play (the game itself does not read it).
int32_t LastDeclaredSpellCard();

// The phase is over: no hit points left, or the last frame of the last second.
bool BossPhaseOver();

// A spell card ends through EndPhase with its capture cell, and the ring of
// score items drops around the boss.
void EndSpell(int32_t lastPhase, int32_t cardIndex, int32_t bigBreak);

// The OVERDRIVE card (reached only in spell practice, so its end ends the
// fight): the focus is no longer inverted, and no items drop.
void EndOverdriveSpell(int32_t cardIndex);

// 16 score items on a circle of radius 50 around (x, y), at 22.5, 45, ...,
// 360 degrees in that order.
void DropScoreRing(int32_t x, int32_t y);

// A plain phase ends without a spell result but pays the connect bonus.
void EndPlainPhase();
