// Grazes and hits of bullets and laser nodes.
#include "play/graze.h"

#include "play/effect.h"
#include "play/game_status.h"
#include "play/player.h"
#include "services/registries.h"
#include "services/sound_manager.h"

namespace {

constexpr int32_t kGrazeConnectFrames = 6;
constexpr int32_t kGrazeFireLayer = 0;

}  // namespace

void GrazeAt(double x, double y, int32_t colour, int32_t pointGain)
{
    gSoundManager.PlayEffect("GRAZE", 1.0);
    ++gGameStatus.graze;
    gGameStatus.RaisePointValue(pointGain);
    // Only a running connect bonus is fed; with none running, a graze leaves the connect state
    // alone.
    if (gGameStatus.connectActive != 0)
        gGameStatus.ExtendConnectTimer(kGrazeConnectFrames);
    gEffectManager.Spawn(x, y, "GRAZEFIRE", gImageRegistry.Get("GRAZEFIRE"), kGrazeFireLayer, colour, 0);
}

void HitPlayer()
{
    gSoundManager.PlayEffect("MISS", 1.0);
    // The flag is only ever set here, so several hits in one frame play "MISS" each time but leave
    // the same flag.
    gPlayer.hit = 1;
}
