// The fading imprint a thrown anchor of stage 2 leaves behind.
#include "play/effect_draw.h"
#include "play/effect_groups.h"

namespace {

// param: the anchor's heading in degrees + 180. 32 runs; it fades 8.5 a
// run also while paused.
void RunAnchorTrail(Effect& e)
{
    BlendAdd(Trunc(255 - e.scratch[2]));
    DrawRotated(Trunc(e.x), Trunc(e.y), 1, (e.param - 90) * kEffectDeg, e.image);
    BlendOff();
    e.scratch[2] += 8.5;
    if (e.frame >= 31)
        e.dead = true;
    e.AdvanceFrame();
}

}  // namespace

void RegisterAnchorEffects(EffectKindTable& table)
{
    table.Register("ANCHOR", RunAnchorTrail);
}
