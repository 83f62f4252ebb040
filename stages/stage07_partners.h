// The boss's partner in stage 7: the small enemy that stands for whichever
// of the pair the Boss record is not fighting as, run by the small-enemy
// hook.
#pragma once

#include "play/enemy.h"

// The partner figure of the opening dialogue: walks to its place while the
// dialogue runs, then flies off the top of the field as the boss's pilot.
void Stage07RunTovinFigure(Enemy& e);
