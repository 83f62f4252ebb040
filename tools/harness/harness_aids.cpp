#include "tools/harness/harness_aids.h"

#include "services/game.h"
#include "tools/harness/invulnerability.h"
#include "tools/harness/play_digest_log.h"

#include <cstdlib>
#include <cstring>

namespace {

bool gDropHits = false;
PlayDigestLog gDigests;

bool EnvIs(const char* name, const char* value)
{
    const char* v = std::getenv(name);
    return v && std::strcmp(v, value) == 0;
}

// After each play frame's drawing: the hits it dealt are dropped before the
// next frame's update counts them (also between the frames of a
// fast-forward), and then the frame's digests are written.
void AfterPlayRound()
{
    if (gDropHits)
        DropPlayerHits();
    gDigests.Write();
}

// The log's last lines and its close are checked at exit, before the
// statics the saying of a failure uses are gone.
void CloseDigests()
{
    gDigests.Close();
}

}  // namespace

void InstallHarnessAids()
{
    if (!EnvIs("KIT_BACKEND", "null"))
        return;
    gDropHits = EnvIs("VELMORIA_HARNESS_INVULNERABLE", "1");
    if (gDropHits) {
        for (int32_t stage = 1; stage <= kStageCount; ++stage)
            WrapScriptDroppingHits(stage);
    }
    const char* digests = std::getenv("VELMORIA_HARNESS_DIGESTS");
    const bool logging = digests && *digests && gDigests.Open(digests);
    if (logging)
        std::atexit(CloseDigests);
    if (gDropHits || logging)
        gGame.afterPlayRound = AfterPlayRound;
}
