// Ends of plain phases that some fights vary.
#pragma once

// A plain phase whose item drop comes after the field's bullets have become
// items, before the phase is reset: otherwise as EndPlainPhase.
void EndPlainPhaseDroppingAfterClear(void (*drop)());

// The end test of a phase that does not wait for its last second to run
// out: over as soon as no hit points or no seconds are left.
bool BossPhaseOverAtOnce();
