// Whole-screen fades and flashes. While one runs it holds the fade lock, so
// the pause menu cannot open; the lock is taken in the second run, not the
// first, and given back in the last.
#include "play/effect_draw.h"
#include "play/effect_groups.h"

namespace {

void FillScreen(uint32_t colour)
{
    GfxDrawBox(0, 0, KitScreenWidth, KitScreenHeight, colour, 1);
}

void TakeFadeLock(const Effect& e)
{
    if (e.frame == 1)
        gFadeLock = 1;
}

// The last run (frame = param, also when paused) gives the lock back.
void EndAtParam(Effect& e)
{
    if (e.frame == e.param) {
        e.dead = true;
        gFadeLock = 0;
    }
    e.AdvanceFrame();
}

// param: the duration. param + 1 runs: FADEIN from black to clear, FADEOUT
// from clear to black.
void RunFade(Effect& e, bool toBlack)
{
    TakeFadeLock(e);
    const int32_t fade = FadeValue(255, Trunc(e.param), e.frame);
    BlendAlpha(toBlack ? 255 - fade : fade);
    FillScreen(GfxColor(0, 0, 0));
    BlendOff();
    EndAtParam(e);
}

void RunFadeIn(Effect& e)
{
    RunFade(e, false);
}

void RunFadeOut(Effect& e)
{
    RunFade(e, true);
}

// param: the duration; opaque until its last 30 frames, which fade out
// (that fade goes on while paused).
void RunFlash(Effect& e, uint32_t colour)
{
    TakeFadeLock(e);
    if (e.frame < e.param - 30) {
        BlendAlpha(255);
    } else {
        BlendAlpha(Trunc(255 - e.scratch[0] * 8.5));
        e.scratch[0] += 1;
    }
    FillScreen(colour);
    BlendOff();
    EndAtParam(e);
}

void RunWhiteFlash(Effect& e)
{
    RunFlash(e, GfxColor(255, 255, 255));
}

void RunBlackOut(Effect& e)
{
    RunFlash(e, GfxColor(0, 0, 0));
}

}  // namespace

void RegisterFadeEffects(EffectKindTable& table)
{
    table.Register("FADEIN", RunFadeIn);
    table.Register("FADEOUT", RunFadeOut);
    table.Register("FLUSH", RunWhiteFlash);
    table.Register("BOUT", RunBlackOut);
}
