// The lights of the stage-1 boss: three circles closing on a marked point
// (LIGHT1), a warning flash (LIGHT2) and the two search lights circling the
// field whose touch the boss reads (LIGHT3).
#include "play/boss.h"
#include "play/effect_draw.h"
#include "play/effect_groups.h"
#include "play/player.h"
#include "play/stage_state.h"

#include <cmath>

namespace {

// 200 on LAP 2 outside the overdrive mode, else 100.
int32_t LightRadius()
{
    return gStageState.lapTwo == 1 && gStageState.overdrive == 0 ? 200 : 100;
}

void DrawLight(int32_t x, int32_t y, int32_t radius, double alpha)
{
    BlendAdd(Trunc(alpha));
    GfxDrawCircle(x, y, radius, GfxColor(255, 255, 0), 1);
    BlendOff();
}

// param: the lifetime. scratch[0] turn in degrees, scratch[1] distance,
// scratch[2] alpha (in over the first 31 frames, out over the last 30).
void RunClosingLights(Effect& e)
{
    if (e.frame == 0) {
        e.scratch[0] = 0;
        e.scratch[1] = 100;
        e.scratch[2] = 0;
    }
    BlendAdd(Trunc(e.scratch[2]));
    for (int32_t k = 0; k < 360; k += 120) {
        const double a = (k + e.scratch[0]) * kEffectDeg;
        const int32_t cx = Trunc(std::cos(a) * e.scratch[1] + e.x);
        const int32_t cy = Trunc(std::sin(a) * e.scratch[1] + e.y);
        GfxDrawCircle(cx, cy, LightRadius(), GfxColor(255, 255, 0), 1);
    }
    BlendOff();
    if (!PlayPaused()) {
        if (e.scratch[1] > 0)
            e.scratch[1] -= 3.33;
        e.scratch[0] += 2;
        if (e.frame < 31)
            e.scratch[2] += 2.25;
        else if (e.frame >= e.param - 30)
            e.scratch[2] -= 2.25;
        ++e.frame;
    }
    if (e.frame >= e.param || gBoss.spellActive == 0)
        e.dead = true;
}

// 31 runs; its brightness rises and falls 17 a run also while paused.
void RunWarningFlash(Effect& e)
{
    if (e.frame == 0)
        e.scratch[0] = 0;
    DrawLight(Trunc(e.x), Trunc(e.y), LightRadius(), e.scratch[0]);
    e.scratch[0] += e.frame < 15 ? 17 : -17;
    if (e.frame == 30)
        e.dead = true;
    e.AdvanceFrame();
}

constexpr int32_t kSearchDelay = 31;
constexpr double kSearchReach = 100;

// param 0 or 1: which light, and boss variable 6 or 7 that says whether the
// player is inside it (from frame 31, also while paused). scratch[0] drawn
// radius, scratch[2] alpha. Lives through the spell card.
void RunSearchLight(Effect& e)
{
    if (e.frame == 0) {
        e.scratch[0] = 0;
        e.scratch[1] = 100;
        e.scratch[2] = 0;
    }
    const double angle = (e.param == 0 ? -0.8 * e.frame : 0.8 * e.frame + 180) * kEffectDeg;
    e.x = Trunc(std::cos(angle) * 150 + 224);
    e.y = Trunc(std::sin(angle) * 150 + 240);
    DrawLight(Trunc(e.x), Trunc(e.y), Trunc(e.scratch[0]), e.scratch[2]);
    if (e.frame >= kSearchDelay) {
        const double dx = e.x - gPlayer.x;
        const double dy = e.y - gPlayer.y;
        const double reach = gPlayer.hitRadius + kSearchReach;
        const double inside = dx * dx + dy * dy < reach * reach ? 1.0 : 0.0;
        if (e.param == 0)
            gBoss.SetVar(6, inside);
        else if (e.param == 1)
            gBoss.SetVar(7, inside);
    }
    if (!PlayPaused()) {
        if (e.scratch[0] <= 100)
            e.scratch[0] += 3.33;
        if (e.frame < kSearchDelay)
            e.scratch[2] += 5;
        ++e.frame;
    }
    if (gBoss.spellActive == 0)
        e.dead = true;
}

}  // namespace

void RegisterLightEffects(EffectKindTable& table)
{
    table.Register("LIGHT1", RunClosingLights);
    table.Register("LIGHT2", RunWarningFlash);
    table.Register("LIGHT3", RunSearchLight);
}
