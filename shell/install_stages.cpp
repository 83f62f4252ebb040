// The stages plugged into the play engine.
#include "shell/layer_hooks.h"

#include "frontend/spell_practice.h"
#include "play/effect_kinds.h"
#include "play/stage_hooks.h"
#include "stages/stage_effect_kinds.h"
#include "stages/stage_hooks_table.h"

// Must run before InstallHarnessAids in main, which wraps the hooks FillStageHooks puts into
// gStageHooks here.
void InstallStageHooks()
{
    FillStageHooks(gStageHooks);
    gPracticeScript = SpellPracticeScript;
    RegisterStageEffectKinds(gEffectKinds);
}
