// Ends of plain phases that some fights vary.
#pragma once

// A plain phase whose item drop comes after the field's bullets have become
// items, before the phase is reset: otherwise as EndPlainPhase.
void EndPlainPhaseDroppingAfterClear(void (*drop)());
