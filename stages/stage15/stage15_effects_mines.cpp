// Stage 15's mine flash and the midboss's target marks: a yellow flash
// that swells and fades where a mine pulses or bursts, and a mark that
// circles the midboss 96 pixels out, turned by the fight's aim.
//
// A paused run draws and, for the mark, takes its offset at frame 0 and
// dies when its card is over; the flash stands still until the play goes on.
#include "play/boss.h"
#include "play/effect_draw.h"
#include "stages/stage_effect_groups.h"

#include <cmath>

namespace {

// ---- The mine flash ------------------------------------------------------------
// scratch[0] the radius, scratch[1] the fade.

constexpr double kFlashGrow = 2.5;
constexpr double kFlashFade = 8.5;
constexpr double kFlashGone = 255.0;

void RunMineFlash(Effect& e)
{
    BlendAlpha(Trunc(255.0 - e.scratch[1]));
    GfxDrawCircle(Trunc(e.x), Trunc(e.y), Trunc(e.scratch[0]), GfxColor(255, 255, 0), 1);
    BlendOff();
    if (PlayPaused())
        return;
    e.scratch[1] += kFlashFade;
    e.scratch[0] += kFlashGrow;
    if (e.scratch[1] == kFlashGone)
        e.dead = true;
}

// ---- The target mark -------------------------------------------------------------
// scratch[0] its heading from the midboss in degrees, scratch[1] its offset.

constexpr double kMarkDistance = 96.0;
constexpr double kMarkScale = 0.5;
constexpr int32_t kCardOverVar = 3;

void RunTargetMark(Effect& e)
{
    if (e.frame == 0)
        e.scratch[1] = e.param;
    e.scratch[0] = gBoss.GetVar(1) + gBoss.GetVar(0) + e.scratch[1];
    const double a = e.scratch[0] * kEffectDeg;
    Bilinear();
    DrawRotated(Trunc(std::cos(a) * kMarkDistance + gBoss.x), Trunc(std::sin(a) * kMarkDistance + gBoss.y),
                kMarkScale, 0.0, e.image);
    Nearest();
    e.AdvanceFrame();
    if (gBoss.spellActive != 1 || gBoss.GetVar(kCardOverVar) == 1.0)
        e.dead = true;
}

}  // namespace

void RegisterStage15MineEffects(EffectKindTable& table)
{
    table.Register("MINEC", RunMineFlash);
    table.Register("TARGET", RunTargetMark);
}
