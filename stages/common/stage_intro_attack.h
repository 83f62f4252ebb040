// The middle of a phase's frame: its intro, then its attack.
#pragma once

struct Boss;
struct IntroStep;

// In the intro step the intro runs, and in the frame it ends `introEnd`
// (when given) sets the attack's start values; in the attack step the
// attack runs.
void RunIntroThenAttack(Boss& boss, const IntroStep& intro, void (*introEnd)(Boss&), void (*attack)(Boss&));
