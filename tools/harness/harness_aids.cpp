#include "tools/harness/harness_aids.h"

#include "platform/null/null_backend.h"
#include "services/game.h"
#include "tools/harness/invulnerability.h"

#include <cstdlib>
#include <cstring>

namespace {

bool EnvIs(const char* name, const char* value)
{
    const char* v = std::getenv(name);
    return v && std::strcmp(v, value) == 0;
}

// Hits that the drawing pass dealt are dropped before the next pass's
// update counts them.
void DropHitsBeforePlayUpdate()
{
    if (gGame.sceneState == SceneState::Play)
        DropPlayerHits();
}

}  // namespace

void InstallHarnessAids()
{
    if (!EnvIs("KIT_BACKEND", "null"))
        return;
    if (EnvIs("VELMORIA_HARNESS_INVULNERABLE", "1")) {
        for (int32_t stage = 1; stage <= kStageCount; ++stage)
            WrapScriptDroppingHits(stage);
        TheNullBackend().SetPumpHook(DropHitsBeforePlayUpdate);
    }
}
