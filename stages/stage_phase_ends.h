// Ends of plain phases that some fights vary.
#pragma once

struct Boss;

// The end test of a phase that ends as soon as its hit points or its time
// run out, without waiting for the last second's fraction.
bool PhaseOverWithoutFraction(const Boss& boss);

// A plain phase whose item drop comes after the field's bullets have become
// items, before the phase is reset: otherwise as EndPlainPhase.
void EndPlainPhaseDroppingAfterClear(void (*drop)());

// After a card's end: the field's bullets become items once more, a second
// result shows, and the phase is reset with the carried connect bonus paid
// again.
void ClearAndShowResultAgain();
