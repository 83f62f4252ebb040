// Ends of plain phases that some fights vary.
#pragma once

#include <cstdint>

struct Boss;

// The end test of a phase that ends as soon as its hit points or its time
// run out, without waiting for the last second's fraction.
bool PhaseOverWithoutFraction(const Boss& boss);

// Every bullet and laser cleared, the bullets turned into items.
void ClearFieldToItems(Boss& boss);

// A plain phase whose item drop comes after the field's bullets have become
// items, before the phase is reset: otherwise as EndPlainPhase.
void EndPlainPhaseDroppingAfterClear(void (*drop)());

// A robot midboss blown up: the blast's sound, one phase fewer, the
// robot's drop when it has one before the field's bullets become items,
// the blast where it stood, the carried connect bonus, and the robot gone
// and defeated.
void ExplodeMidboss(Boss& boss, void (*dropBeforeClear)() = nullptr);

// The end of a last card that only its time ends: the capture unless the
// bonus was lost, the ring of score items and an Extend at the field's
// centre, the field's bullets turned into items, the result, and in spell
// practice the end of the fight.
void EndTimedLastCard(Boss& boss, int32_t cardIndex);

// After a card's end: the field's bullets become items once more, a second
// result shows, and the phase is reset with the carried connect bonus paid
// again.
void ClearAndShowResultAgain();
