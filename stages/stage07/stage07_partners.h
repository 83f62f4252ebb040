// The boss's partners in stage 7: the small enemies that stand for whichever
// of the pair the Boss record is not fighting as (and, in the OVERDRIVE
// card, the midboss), run by the small-enemy hook. They signal the boss
// through its vars: a broken partner sets var 0 to 1; the boss answers with
// var 3 at 1 (drift up) and finally var 0 back at 0 (revive).
#pragma once

#include "play/enemy.h"

// The partner figure of the opening dialogue: walks to its place while the
// dialogue runs, then flies off the top of the field as the boss's pilot.
void Stage07RunTovinFigure(Enemy& e);

// Dorwen in phase 5: follows the boss (LAP 2: hovers over the player);
// cannot be destroyed while the card runs.
void Stage07RunDorwenFollower(Enemy& e);
// Dorwen in phase 3: mirrors the player and fires; breaks below 3000
// (LAP 2: 3200) and revives when the boss says so. Becomes DORWEN3 when
// the card ends.
void Stage07RunDorwenMirror(Enemy& e);
// Dorwen in phase 2: paces across the field firing until broken for good;
// becomes DORWEN4 when the last phase begins.
void Stage07RunDorwenPacer(Enemy& e);
// Dorwen in phase 1: circles the centre opposite the boss with laser fans;
// cannot be destroyed while the card runs.
void Stage07RunDorwenCircler(Enemy& e);
// The OVERDRIVE card's two partners: Dorwen as in phase 3 with heavier
// fire, and Tamsu throwing echoing rings.
void Stage07RunDorwenOverdrive(Enemy& e);
void Stage07RunTamsuOverdrive(Enemy& e);
