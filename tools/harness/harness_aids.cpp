#include "tools/harness/harness_aids.h"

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

}  // namespace

void InstallHarnessAids()
{
    if (!EnvIs("KIT_BACKEND", "null"))
        return;
    if (EnvIs("VELMORIA_HARNESS_INVULNERABLE", "1")) {
        for (int32_t stage = 1; stage <= kStageCount; ++stage)
            WrapScriptDroppingHits(stage);
        // Hits that a frame's drawing dealt are dropped before the next
        // frame's update counts them, also between the frames of a fast-forward.
        gGame.afterPlayRound = DropPlayerHits;
    }
}
